// Files compiled into the program from translations/ and assets/ (see
// cmake/embed.cmake and the list in CMakeLists.txt).
#pragma once

#include <string_view>

namespace pm {

// The bytes of an embedded file by its file name ("ui_messages.tsv"); empty
// when absent.
std::string_view embedded_file(std::string_view name);

}  // namespace pm
