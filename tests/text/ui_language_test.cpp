#include <gtest/gtest.h>

#include <string_view>

#include "l10n_support.h"
#include "text/ui_language.h"

namespace pm {
namespace {

using test::BrandPlaces;
using test::ScopedLang;

TEST(UiLanguage, DirectionAndBrandFollowTheLanguage) {
    BrandPlaces places;
    struct Case {
        const char* code;
        bool rtl;
        const char* brand;
    };
    const Case cases[] = {
        {"he", true, "Quillstone"}, {"fr", false, "Pivomark"}, {"en", false, "Quillstone"},
        {"de", false, "Quillstone"}, {"ja", false, "Quillstone"}, {"heb", false, "Quillstone"},
    };
    for (const auto& c : cases) {
        ScopedLang lang(c.code);
        UiLanguage ui = ui_language_for(c.code);
        EXPECT_EQ(ui.lang_code, c.code);
        EXPECT_EQ(ui.right_to_left, c.rtl) << c.code;
        EXPECT_EQ(ui.brand_name, c.brand) << c.code;
        EXPECT_EQ(ui.brand_short_name, c.brand) << c.code;
    }
}

TEST(UiLanguage, BrandFileNamesAreShown) {
    BrandPlaces places;
    places.in_config_folder(R"({"fr": {"short": "PM"}, "default": {"name": "Plume", "short": "PL"}})");
    {
        ScopedLang lang("fr");
        UiLanguage fr = ui_language_for("fr");
        EXPECT_EQ(fr.brand_name, "Pivomark");
        EXPECT_EQ(fr.brand_short_name, "PM");
    }
    ScopedLang lang("it");
    UiLanguage it = ui_language_for("it");
    EXPECT_EQ(it.brand_name, "Plume");
    EXPECT_EQ(it.brand_short_name, "PL");
}

// A brand's names are proper names: a file's name that happens to be a
// catalogue text, or the French brand's own name given to the other
// languages, is shown as the file gives it, in every language.
TEST(UiLanguage, BrandFileNamesAreNeverTranslated) {
    BrandPlaces places;
    places.in_config_folder(R"({"fr": {"short": "Support"}, "default": {"name": "Pivomark", "short": "Support"}})");
    for (const char* code : {"fr", "es", "de", "en"}) {
        ScopedLang lang(code);
        UiLanguage ui = ui_language_for(code);
        EXPECT_EQ(ui.brand_short_name, "Support") << code;
        if (std::string_view(code) != "fr") EXPECT_EQ(ui.brand_name, "Pivomark") << code;
    }
}

}  // namespace
}  // namespace pm
