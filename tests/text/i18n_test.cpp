#include "text/i18n.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "test_support.h"

namespace pm {
namespace {

TEST(LanguageTags, ReduceToASupportedCode) {
    const struct {
        const char* tag;
        const char* code;
    } cases[] = {
        {"EN", "en"},     {" de\t", "de"}, {"en_US.UTF-8", "en"}, {"pt-BR", "pt"}, {"english", "en"},
        {"he", "he"},     {"ja_JP", "ja"}, {"zh", "fr"},          {"iw", "fr"},    {"e", "fr"},
        {"", "fr"},       {"  ", "fr"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_lang(c.tag), c.code) << "[" << c.tag << "]";
}

// The region of the first locale variable that has one; a value that is not
// UTF-8 (overlong forms and surrogates included) is passed over.
TEST(SystemLocale, FirstTwoLetterRegionOfTheFirstVariableThatHasOne) {
    using Env = std::optional<std::string>;
    const struct {
        Env lc_all, lc_messages, lang;
        const char* region;
    } cases[] = {
        {{}, {"C"}, {"pt_BR.UTF-8"}, "BR"},
        {{"fr_FR.UTF-8"}, {"de_DE"}, {}, "FR"},
        {{"de_AT.UTF-8@euro"}, {}, {}, "AT"},
        {{"sr_Latn_rs"}, {}, {}, "RS"},
        {{"POSIX"}, {"C.UTF-8"}, {"en-gb"}, "GB"},
        {{""}, {}, {"es_ES"}, "ES"},
        {{"fr_FR.caf\xC3\xA9"}, {}, {"it_IT"}, "FR"},
        {{"fr_FR.\xC0\x80"}, {}, {"it_IT"}, "IT"},
        {{"fr_FR@\xED\xA0\x80"}, {}, {"it_IT"}, "IT"},
        {{"fr_FR.\xFF"}, {}, {"it_IT"}, "IT"},
        {{}, {}, {}, ""},
    };
    for (const auto& c : cases) {
        test::ScopedEnv all("LC_ALL", c.lc_all), messages("LC_MESSAGES", c.lc_messages), lang("LANG", c.lang);
        EXPECT_EQ(system_locale(), c.region) << c.lc_all.value_or("-") << " " << c.lang.value_or("-");
    }
}

TEST(LocalizedTexts, PickTheLanguageOrFrench) {
    const LocalizedTexts record{"Bonjour", "Hello", "Hola", "Hallo", "Ciao", "Olá", "", "שלום"};
    EXPECT_EQ(pick_localized_text(record, "de"), "Hallo");
    EXPECT_EQ(pick_localized_text(record, "he"), "שלום");
    EXPECT_EQ(pick_localized_text(record, "ja"), "Bonjour");
    EXPECT_EQ(pick_localized_text(record, "zh"), "Bonjour");
}

TEST(GroupedIntegers, GroupByThreeWithTheLanguagesSeparator) {
    const struct {
        std::int64_t value;
        const char* lang;
        const char* text;
    } cases[] = {
        {999, "en", "999"},
        {1000, "de", "1.000"},
        {-1000, "en", "-1,000"},
        {1234567, "en", "1,234,567"},
        {1234567, "fr", "1\u202F234\u202F567"},
        {1234567, "xx", "1\u202F234\u202F567"},
        {0, "ja", "0"},
        {std::numeric_limits<std::int64_t>::min(), "he", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_grouped_integer(c.value, c.lang), c.text) << c.value << " " << c.lang;
}

}  // namespace
}  // namespace pm
