// Text helpers of the e-mail viewer's HTML rewriting: an attribute's value
// read from a match of the attribute pattern, values un-escaped and escaped
// again, links made absolute and pictures encoded for data URLs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// One attribute: group 2 its name, group 4 a double-quoted value, group 5
// a single-quoted one, group 6 a bare one.
inline constexpr std::string_view ATTRIBUTE_PATTERN =
    R"re((?is)(\s)([a-z][a-z0-9_:-]*)\s*=\s*("([^"]*)"|'([^']*)'|([^\s"'>]+)))re";

// The value of a matched attribute from its three value groups; a group
// that took no part in the match has a null data() (as RE2 reports it).
// Nothing when none did.
std::optional<std::string> attribute_value(std::string_view double_quoted, std::string_view single_quoted,
                                           std::string_view bare);

// "&amp;", then "&quot;", "&#39;" and "&#x27;" replaced, each over the
// whole text; other references kept.
std::string unescape_attribute(std::string_view text);

// "&", '"', "<" and ">" escaped for a value written between double quotes.
std::string escape_attribute(std::string_view text);

// http, https, mailto and data links (any case) unchanged; "//host/..."
// made https; anything else put under the web site's root.
std::string absolute_mail_url(std::string_view link);

// Standard Base64 with "=" padding and no line breaks.
std::string base64_encode(std::string_view bytes);

}  // namespace pm
