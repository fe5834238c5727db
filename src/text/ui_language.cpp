#include "text/ui_language.h"

#include "text/brand.h"

namespace pm {

bool is_right_to_left_lang(std::string_view code) { return code == "he"; }

UiLanguage ui_language_for(std::string_view code) {
    BrandEntry brand = brand_for_lang(code);
    UiLanguage out;
    out.lang_code = std::string(code);
    out.right_to_left = is_right_to_left_lang(code);
    // The brand of each language already carries that language's names (the
    // built-in ones or a brand file's): they are shown as they are.
    out.brand_name = brand.name;
    out.brand_short_name = brand.short_name;
    return out;
}

}  // namespace pm
