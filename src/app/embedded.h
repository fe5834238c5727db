// Files compiled into the program from translations/ (see cmake/embed.cmake).
#pragma once

#include <string_view>

namespace pm {

// The bytes of an embedded file by its file name ("en.tsv"); empty when absent.
std::string_view embedded_file(std::string_view name);

}  // namespace pm
