// The typefaces the program draws its texts with, on screen and in its PDF
// reports, named by family so that every UI language finds its letters:
// Inter for Latin, Greek and Cyrillic, Noto for Hebrew, Noto CJK for
// Japanese. Any script none of them covers is left to the system's fallback.
#pragma once

#include <array>
#include <string_view>

namespace pm {

inline constexpr std::array<std::string_view, 3> TEXT_FONT_FAMILIES = {"Inter", "Noto Sans Hebrew",
                                                                       "Noto Sans CJK JP"};
inline constexpr std::array<std::string_view, 3> MONO_FONT_FAMILIES = {"DejaVu Sans Mono", "Noto Sans Hebrew",
                                                                       "Noto Sans Mono CJK JP"};

}  // namespace pm
