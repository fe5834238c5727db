// What a link or picture address found in a message really is: the
// service's tracking addresses are unwrapped or refused, code and data
// addresses refused, relative ones put under the web site's root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The real address behind a click redirect ("/go.php" with the target in
// URL-safe Base64 in its first "r" or "u" parameter), the address itself
// when it is no tracking address, nothing for an open-tracking address
// ("track_email.php", "/s.php") or a redirect that does not decode to an
// http or https address.
std::optional<std::string> unwrap_tracking_link(std::string_view address);

// True for an address of the service's tracking machinery: a path ending
// in "/s.php" (or exactly "s.php"), holding "track_email.php", or ending in
// "/go.php".
bool is_tracking_link(std::string_view address);

// The address to show and open for a link of a message: trimmed, unwrapped,
// http, https and mailto kept, "//host" made https, other addresses put
// under the web site's root; blanks, parentheses and angle brackets
// percent-encoded. Nothing for a blank address, an in-page anchor, a
// data, javascript or vbscript address or a refused tracking address.
std::optional<std::string> normalize_message_link(std::string_view address);

}  // namespace pm
