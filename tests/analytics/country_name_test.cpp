#include <gtest/gtest.h>

#include "analytics/analytics_data.h"
#include "test_support.h"

namespace pm {
namespace {

TEST(CountryName, TheCountriesOfTheStatisticsAreNamedInTheUiLanguage) {
    const struct {
        const char* lang;
        const char* code;
        const char* name;
    } cases[] = {
        {"fr", "FR", "France"},
        {"fr", "fr", "France"},  // any case
        {"de", "de", "Deutschland"},
        {"ja", "KR", "韓国"},
        // Countries beyond the statistics' own, and unknown codes, stay as given.
        {"fr", "nc", "nc"},
        {"fr", "ZW", "ZW"},
        {"he", "NC", "NC"},
        {"fr", "ZZ", "ZZ"},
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
