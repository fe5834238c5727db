#include <gtest/gtest.h>

#include "analytics/analytics_data.h"
#include "test_support.h"

namespace pm {
namespace {

TEST(CountryName, EveryCountryOfTheTableIsNamedInTheUiLanguage) {
    const struct {
        const char* lang;
        const char* code;
        const char* name;
    } cases[] = {
        {"fr", "FR", "France"},
        {"fr", "nc", "Nouvelle-Calédonie"},  // any case
        {"fr", "ZW", "Zimbabwe"},           // the last row of the table
        {"de", "de", "Deutschland"},
        {"ja", "KR", "韓国"},
        {"he", "NC", "קלדוניה החדשה"},
        {"fr", "ZZ", "ZZ"},  // unknown codes stay as given
        {"fr", "uk", "uk"},
        {"fr", "", ""},
        {"fr", "FRA", "FRA"},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang{c.lang};
        EXPECT_EQ(country_name(c.code), c.name) << c.lang << " " << c.code;
    }
}

}  // namespace
}  // namespace pm
