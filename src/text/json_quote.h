// JSON strings written by hand: the preferences file, and the texts quoted
// in the failures of replies.
#pragma once

#include <string>
#include <string_view>

namespace pm {

// The text as a JSON string: in double quotes, with the double quote, the
// backslash and the control characters (below 0x20) escaped, every other
// byte as it is.
std::string json_quoted(std::string_view text);

}  // namespace pm
