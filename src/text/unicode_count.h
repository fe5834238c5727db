// How long a UTF-8 text is in code points, the unit in which the site form,
// the search palette and the SEO audit measure texts.
#pragma once

#include <cstddef>
#include <string_view>

namespace pm {

// The number of code points of s, each ill-formed byte counted as one.
std::size_t code_point_count(std::string_view s);

}  // namespace pm
