#include "text/ui_language.h"

#include "text/brand.h"
#include "text/translate.h"

namespace pm {

bool is_right_to_left_lang(std::string_view code) { return code == "he"; }

UiLanguage ui_language_for(std::string_view code) {
    BrandEntry brand = brand_for_lang(code);
    UiLanguage out;
    out.lang_code = std::string(code);
    out.right_to_left = is_right_to_left_lang(code);
    out.brand_name = translate(brand.name);
    out.brand_short_name = translate(brand.short_name);
    return out;
}

}  // namespace pm
