// The self-contained page that shows an e-mail's original: the sanitised
// HTML with its pictures and web fonts inlined, under a security policy
// that lets the page load nothing from the network and run no script.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/mail_sanitize.h"

namespace pm {

inline constexpr std::string_view MAIL_PAGE_CSP =
    "<meta charset=\"utf-8\"><meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "img-src data:; style-src 'unsafe-inline'; font-src data:; script-src 'none'; form-action 'none'\">";

// `image_data` holds one data address per entry of `mail.image_urls`
// (nothing for a picture that could not be used), `font_css` one style
// sheet per entry of `mail.font_css_urls`; they replace the placeholders
// where `mail.placeholders` puts them and nowhere else. The policy opens the
// page, so that nothing the e-mail wrote can come before it; an e-mail with
// no html or head element of its own goes into a body without margins.
std::string original_mail_page(const SanitizedMail& mail, const std::vector<std::optional<std::string>>& image_data,
                               const std::vector<std::string>& font_css);

}  // namespace pm
