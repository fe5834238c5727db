// Text helpers of the e-mail viewer's HTML rewriting: values escaped for an
// attribute, links made absolute and pictures encoded for data URLs.
#pragma once

#include <string>
#include <string_view>

namespace pm {

// "&", '"', "<" and ">" escaped for a value written between double quotes.
std::string escape_attribute(std::string_view text);

// http, https, mailto and data links (any case) unchanged; "//host/..."
// made https; anything else put under the web site's root.
std::string absolute_mail_url(std::string_view link);

// Standard Base64 with "=" padding and no line breaks.
std::string base64_encode(std::string_view bytes);

}  // namespace pm
