// An e-mail's HTML made safe for a browser engine: only known harmless
// elements and attributes are written back, every tag rebuilt from what a
// browser would read, links kept only to web and mail addresses, picture
// addresses (data addresses included) and web-font addresses collected for
// inlining. Anything not understood is dropped or written as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

// Distinct picture addresses collected per e-mail.
inline constexpr std::size_t MAIL_IMAGE_LIMIT = 60;
// Web-font style sheets collected per e-mail.
inline constexpr std::size_t MAIL_FONT_SHEET_LIMIT = 4;
// The addresses of the web-font service's style sheets start with this.
inline constexpr std::string_view MAIL_FONT_SHEET_PREFIX = "https://fonts.googleapis.com/";

// Where the sanitiser wrote a placeholder in its html: the page is made by
// replacing exactly these stretches, so that text the e-mail wrote to look
// like one is never taken for one.
struct MailPlaceholder {
    enum class Kind { picture, font_sheet };
    Kind kind = Kind::picture;
    std::size_t offset = 0;  // in SanitizedMail::html
    std::size_t length = 0;
    std::size_t index = 0;   // in image_urls or font_css_urls
    bool operator==(const MailPlaceholder&) const = default;
};

struct SanitizedMail {
    // Picture n is written as the attribute value "pmimg:n" in double
    // quotes (the stretch from quote to quote), web-font style sheet n as the
    // comment "<!--pmfont:n-->"; `placeholders` says where, in order.
    std::string html;
    std::vector<MailPlaceholder> placeholders;
    // https, or the e-mail's own "data:image/" addresses; distinct, at most MAIL_IMAGE_LIMIT
    std::vector<std::string> image_urls;
    std::vector<std::string> font_css_urls;  // at most MAIL_FONT_SHEET_LIMIT
};

SanitizedMail sanitize_mail_html(std::string_view html);

// A style sheet or style attribute with nothing that could load a
// resource: url() becomes none, @import rules go, and a text holding CSS
// escapes or image-set() is dropped whole. "<!--" becomes a blank, so no
// sheet can hold a comment of the page. One pass over the text: what is
// taken out leaves a blank or "none", so it never forms a new rule.
std::string sanitize_mail_css(std::string_view css);

}  // namespace pm
