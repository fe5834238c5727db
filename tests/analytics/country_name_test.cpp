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

TEST(CountryName, TheCountriesOfTheStatisticsHaveTheirFrenchNames) {
    test::ScopedLang fr("fr");
    const std::pair<const char*, const char*> names[] = {
        {"FR", "France"},       {"BE", "Belgique"},        {"CH", "Suisse"},         {"CA", "Canada"},
        {"US", "États-Unis"},   {"ES", "Espagne"},         {"IT", "Italie"},         {"DE", "Allemagne"},
        {"GB", "Royaume-Uni"},  {"NL", "Pays-Bas"},        {"PT", "Portugal"},       {"LU", "Luxembourg"},
        {"MC", "Monaco"},       {"IE", "Irlande"},         {"MA", "Maroc"},          {"DZ", "Algérie"},
        {"TN", "Tunisie"},      {"SN", "Sénégal"},         {"CI", "Côte d'Ivoire"},  {"CM", "Cameroun"},
        {"BR", "Brésil"},       {"CN", "Chine"},           {"JP", "Japon"},          {"IN", "Inde"},
        {"RU", "Russie"},       {"TR", "Turquie"},         {"AU", "Australie"},      {"PL", "Pologne"},
        {"AT", "Autriche"},     {"SE", "Suède"},           {"NO", "Norvège"},        {"DK", "Danemark"},
        {"FI", "Finlande"},     {"GR", "Grèce"},           {"RO", "Roumanie"},       {"MX", "Mexique"},
        {"AR", "Argentine"},    {"ZA", "Afrique du Sud"},  {"KR", "Corée du Sud"},   {"NZ", "Nouvelle-Zélande"},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(country_name(code), name) << code;
}

}  // namespace
}  // namespace pm
