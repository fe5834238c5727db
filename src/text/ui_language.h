// What the window shows for a UI language: the language code, the reading
// direction and the brand names.
#pragma once

#include <string>
#include <string_view>

namespace pm {

struct UiLanguage {
    std::string lang_code;
    bool right_to_left = false;
    std::string brand_name;
    std::string brand_short_name;
};

// True for a language read right to left.
bool is_right_to_left_lang(std::string_view code);

// The values to apply for `code` (as set_current_lang returned it). The
// code itself is kept as it is: a two-letter code can also be a French word.
UiLanguage ui_language_for(std::string_view code);

}  // namespace pm
