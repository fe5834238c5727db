// The built-in country table of the billing form: its order, its rows, the
// dialling-code choices made from it and the billing-country list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "account/account_forms.h"
#include "account/countries.h"
#include "text/i18n.h"
#include "text/translate.h"
#include "text/ui_messages.h"

namespace pm {
namespace {

// Switches the UI language for one test and puts the previous one back.
class LanguageFor {
public:
    explicit LanguageFor(std::string_view lang) : previous_(current_lang()) { set_current_lang(lang); }
    ~LanguageFor() { set_current_lang(previous_); }

private:
    std::string previous_;
};

std::vector<std::string_view> codes_of(std::span<const DiallingCountry> rows) {
    std::vector<std::string_view> codes;
    for (const DiallingCountry& c : rows) codes.push_back(c.code);
    return codes;
}

TEST(CountryTable, FavouritesFirstThenEveryOtherCountryByCode) {
    const std::span<const DiallingCountry> rows = dialling_countries();
    ASSERT_EQ(rows.size(), 238u);
    const std::vector<std::string_view> favourites = {"FR", "BE", "CH", "LU", "MC", "CA", "GP", "MQ", "GF",
                                                      "RE", "YT", "NC", "PF", "US", "GB", "ES", "DE", "PT",
                                                      "IT", "JP", "IL", "MA", "DZ", "TN", "SN", "CI", "BJ"};
    const std::vector<std::string_view> codes = codes_of(rows);
    EXPECT_EQ(std::vector<std::string_view>(codes.begin(), codes.begin() + 27), favourites);
    EXPECT_TRUE(std::is_sorted(codes.begin() + 27, codes.end()));
    EXPECT_EQ(codes[27], "AD");
    EXPECT_EQ(codes.back(), "ZW");
    EXPECT_EQ(std::set<std::string_view>(codes.begin(), codes.end()).size(), codes.size()) << "a code given twice";
}

TEST(CountryTable, EveryRowIsWellFormed) {
    std::set<std::string_view> names;
    for (const DiallingCountry& c : dialling_countries()) {
        EXPECT_TRUE(c.code.size() == 2 && std::all_of(c.code.begin(), c.code.end(), [](char ch) {
                        return ch >= 'A' && ch <= 'Z';
                    })) << c.code;
        EXPECT_TRUE(!c.dial.empty() && c.dial.size() <= 3 && c.dial[0] != '0' &&
                    std::all_of(c.dial.begin(), c.dial.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            << c.code << " " << c.dial;
        const auto digits = std::count_if(c.example.begin(), c.example.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        EXPECT_GE(digits, 4) << c.code << " " << c.example;
        EXPECT_TRUE(std::all_of(c.example.begin(), c.example.end(),
                                [](char ch) { return (ch >= '0' && ch <= '9') || std::string_view(" ()-").find(ch) != std::string_view::npos; }))
            << c.code << " " << c.example;
        EXPECT_FALSE(c.name.empty()) << c.code;
        EXPECT_TRUE(names.insert(c.name).second) << c.code << ": name given twice, " << c.name;
    }
}

TEST(CountryTable, KnownRowsAndSharedCallingCodes) {
    const struct {
        const char* code;
        const char* dial;
        const char* example;  // nullptr: not checked
        const char* name;
    } rows[] = {
        {"FR", "33", "06 12 34 56 78", "France"},     {"BE", "32", "0450 00 12 34", "Belgique"},
        {"CH", "41", "078 123 45 67", "Suisse"},      {"LU", "352", "628 123 456", "Luxembourg"},
        {"MC", "377", "06 12 34 56 78", "Monaco"},    {"CA", "1", "(506) 234-5678", "Canada"},
        {"US", "1", "(201) 555-0123", "États-Unis"},  {"GB", "44", "07400 123456", "Royaume-Uni"},
        {"JP", "81", "090-1234-5678", "Japon"},       {"NC", "687", "751234", "Nouvelle-Calédonie"},
        {"AD", "376", "312 345", "Andorre"},          {"ZW", "263", "071 234 5678", "Zimbabwe"},
        {"XK", "383", nullptr, "Kosovo"},             {"LR", "231", nullptr, "Liberia"},
        {"RU", "7", nullptr, "Russie"},               {"KZ", "7", nullptr, nullptr},
        {"GG", "44", nullptr, nullptr},               {"IM", "44", nullptr, nullptr},
        {"JE", "44", nullptr, nullptr},               {"VA", "39", nullptr, nullptr},
        {"YT", "262", nullptr, nullptr},              {"AX", "358", nullptr, nullptr},
        {"BL", "590", nullptr, nullptr},              {"MF", "590", nullptr, nullptr},
        {"BQ", "599", nullptr, nullptr},              {"CW", "599", nullptr, nullptr},
        {"PR", "1", nullptr, nullptr},                {"SX", "1", nullptr, nullptr},
    };
    for (const auto& r : rows) {
        const std::optional<int> at = dialling_country_index(r.code);
        ASSERT_TRUE(at) << r.code;
        const DiallingCountry& c = dialling_country(*at);
        EXPECT_EQ(c.dial, r.dial) << r.code;
        if (r.example) EXPECT_EQ(c.example, r.example) << r.code;
        if (r.name) EXPECT_EQ(c.name, r.name) << r.code;
    }
    // Exactly the North American numbering plan shares the calling code 1.
    std::set<std::string_view> one;
    for (const DiallingCountry& c : dialling_countries())
        if (c.dial == "1") one.insert(c.code);
    EXPECT_EQ(one, (std::set<std::string_view>{"AG", "AI", "AS", "BB", "BM", "BS", "CA", "DM", "DO",
                                                "GD", "GU", "JM", "KN", "KY", "LC", "MP", "MS", "PR",
                                                "SX", "TC", "TT", "US", "VC", "VG", "VI"}));
}

TEST(BuiltInPhoneCodes, OneChoicePerRowThatLeadsBackToItsRow) {
    const std::vector<PhoneCodeDto> choices = build_phone_prefix_lists();
    ASSERT_EQ(choices.size(), 238u);
    EXPECT_EQ(choices[0], (PhoneCodeDto{"FR|+33", "+33 \u00B7 FR"}));
    EXPECT_EQ(choices[5], (PhoneCodeDto{"CA|+1", "+1 \u00B7 CA"}));
    EXPECT_EQ(choices[237], (PhoneCodeDto{"ZW|+263", "+263 \u00B7 ZW"}));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(dialling_country_index(phone_code_country(choices[i].v)), static_cast<int>(i)) << choices[i].v;
        EXPECT_EQ(phone_code_dial(choices[i].v), "+" + std::string(dialling_country(static_cast<int>(i)).dial));
        EXPECT_EQ(phone_code_label(choices[i].l), choices[i].l);  // shown as built
    }
}

// The first choice offered, among the built-in ones, for the account's
// stored choice, its stored dialling code, the system's region and the UI
// language, in that order of precedence.
TEST(BuiltInPhoneCodes, DefaultSelectionFindsTheRightRow) {
    std::vector<std::string> values;
    for (const PhoneCodeDto& c : build_phone_prefix_lists()) values.push_back(c.v);
    const struct {
        const char* phone_code;
        const char* dialling_code;
        const char* region;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"BE|+32", "+41", "FR", "fr", "BE"},  // the stored choice first
        {"ZW|+263", "", "", "fr", "ZW"},      // even the last row
        {"", " +41 ", "FR", "fr", "CH"},      // then the stored dialling code
        {"", "+1", "", "fr", "CA"},           // the first row with that code
        {"", "+44", "", "fr", "GB"},
        {"", "+262", "", "fr", "RE"},
        {"", "+590", "", "fr", "GP"},
        {"", "+383", "", "fr", "XK"},
        {"XX|+9", "", "CH", "fr", "CH"},      // then the system's region
        {"", "+999", "NZ", "fr", "NZ"},
        {"", "", "DE", "ja", "DE"},
        {"", "", "", "ja", "JP"},             // then the language's country
        {"", "", "", "he", "IL"},
        {"", "", "", "en", "GB"},
        {"", "", "", "zh", "FR"},
        {"", "", "QQ", "pt", "PT"},
    };
    for (const auto& c : cases) {
        const int index = default_phone_code_index(values, c.phone_code, c.dialling_code, c.region, c.lang);
        EXPECT_EQ(dialling_country(index).code, c.expected)
            << c.phone_code << "/" << c.dialling_code << "/" << c.region << "/" << c.lang;
    }
}

TEST(CountryNames, FoldedForSorting) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"États-Unis", "etats-unis"},
        {"Bénin", "benin"},
        {"Îles Åland", "iles aland"},
        {"ÀÁÂÃÄÅàáâãäå Çç ÈÉÊËèéêë ÌÍÎÏìíîï Ññ ÒÓÔÕÖòóôõö ÙÚÛÜùúûü Ýýÿ",
         "aaaaaaaaaaaa cc eeeeeeee iiiiiiii nn oooooooooo uuuuuuuu yyy"},
        {"Æ Ð Ø Þ ß × ÷", "æ ð ø þ ß × ÷"},   // only lower-cased, or kept
        {"ΕΛΛΆΔΑ Россия", "ελλάδα россия"},    // capitals outside Latin-1 too
        {"Œuvre", "œuvre"},
        {"İzmir", "izmir"},                     // the first code point of a longer lower case
        {"日本", "日本"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(folded_sort_key(c.name), c.key) << c.name;
    EXPECT_LT(folded_sort_key("Zimbabwe"), folded_sort_key("Østland"));
    EXPECT_LT(folded_sort_key("Zimbabwe"), folded_sort_key("Æble"));
}

TEST(BillingCountry, StoredCountryOrFrance) {
    const struct {
        const char* stored;
        const char* country;
    } cases[] = {
        {"", "France"}, {"N/C", "France"}, {"  ", "  "}, {" N/C ", " N/C "},
        {"Belgique", "Belgique"}, {" Suisse ", " Suisse "}, {"n/c", "n/c"}, {"Belgium", "Belgium"},
    };
    for (const auto& c : cases) EXPECT_EQ(account_billing_country(c.stored), c.country) << c.stored;
}

// Checks the parts of a list that do not depend on the UI language: the
// favourites, the separator, every country once below it, sorted by the
// folded shown name, with its flag cell.
void expect_well_formed_list(const std::vector<CountryChoice>& choices, std::size_t first) {
    ASSERT_EQ(choices.size(), first + 6 + 1 + 238);
    const char* favourites[] = {"France", "Belgique", "Suisse", "Luxembourg", "Monaco", "Canada"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(choices[first + i].value, favourites[i]);
        EXPECT_EQ(choices[first + i].flag, i);
        EXPECT_EQ(choices[first + i].tag, "");
    }
    EXPECT_EQ(choices[first + 6], (CountryChoice{"", "", "-", -1}));
    std::set<int> flags;
    for (std::size_t i = first + 7; i < choices.size(); ++i) {
        const CountryChoice& c = choices[i];
        ASSERT_GE(c.flag, 0) << c.value;
        EXPECT_EQ(c.value, dialling_country(c.flag).name);
        EXPECT_EQ(c.label, translate(c.value));
        EXPECT_EQ(c.tag, "");
        flags.insert(c.flag);
        if (i > first + 7) EXPECT_LE(folded_sort_key(choices[i - 1].label), folded_sort_key(c.label)) << c.label;
    }
    EXPECT_EQ(flags.size(), 238u);
}

std::size_t position_of(const std::vector<CountryChoice>& choices, std::string_view value, std::size_t from) {
    for (std::size_t i = from; i < choices.size(); ++i)
        if (choices[i].value == value) return i;
    return choices.size();
}

TEST(BillingCountry, ListInFrenchSortedWithoutAccents) {
    LanguageFor lang("fr");
    const std::vector<CountryChoice> choices = billing_country_choices("Belgique");
    expect_well_formed_list(choices, 0);
    EXPECT_EQ(choices[7].value, "Afghanistan");
    EXPECT_EQ(choices.back().value, "Zimbabwe");
    EXPECT_EQ(choices[0].label, "France");
    // États-Unis among the names in e, Bénin among those in b.
    EXPECT_LT(position_of(choices, "Estonie", 7), position_of(choices, "États-Unis", 7));
    EXPECT_LT(position_of(choices, "États-Unis", 7), position_of(choices, "Éthiopie", 7));
    EXPECT_LT(position_of(choices, "Belize", 7), position_of(choices, "Bénin", 7));
    EXPECT_LT(position_of(choices, "Bénin", 7), position_of(choices, "Bermudes", 7));
    EXPECT_EQ(billing_country_index(choices, "Belgique"), 1);   // the favourite, above the separator
    EXPECT_EQ(billing_country_index(choices, "Bermudes"), static_cast<int>(position_of(choices, "Bermudes", 7)));
    EXPECT_EQ(billing_country_index(choices, "Atlantide"), 0);
}

TEST(BillingCountry, ListInAnotherLanguageKeepsFrenchValues) {
    LanguageFor lang("en");
    const std::vector<CountryChoice> choices = billing_country_choices("France");
    expect_well_formed_list(choices, 0);
    EXPECT_EQ(choices[2].label, "Switzerland");
    const std::size_t germany = position_of(choices, "Allemagne", 7);
    ASSERT_LT(germany, choices.size());
    EXPECT_EQ(choices[germany].label, "Germany");
    EXPECT_LT(position_of(choices, "Géorgie", 7), germany);   // Georgia before Germany
    EXPECT_LT(germany, position_of(choices, "Ghana", 7));
}

TEST(BillingCountry, AStoredCountryOutsideTheTableIsOfferedFirst) {
    LanguageFor lang("fr");
    for (const char* stored : {"Belgium", "belgique", "Atlantide"}) {
        const std::vector<CountryChoice> choices = billing_country_choices(stored);
        ASSERT_FALSE(choices.empty());
        EXPECT_EQ(choices[0], (CountryChoice{stored, stored, "", -1}));
        expect_well_formed_list(choices, 1);
        EXPECT_EQ(billing_country_index(choices, stored), 0);
    }
    EXPECT_EQ(billing_country_choices(account_billing_country("N/C")).size(), 245u);
}

// Every country name shown in the picker has its row in the catalogue, with
// a text in each language (one the same as the French one included), so
// none is left in French by accident.
TEST(BillingCountry, EveryNameIsTranslated) {
    const UiMessages catalogue = load_ui_messages();
    for (const DiallingCountry& c : dialling_countries()) {
        const auto row = catalogue.find(std::string(c.name));
        ASSERT_NE(row, catalogue.end()) << c.name;
        for (size_t k = 1; k < UI_MESSAGE_LANGS.size(); ++k)
            EXPECT_FALSE(row->second[k].empty()) << UI_MESSAGE_LANGS[k] << ": " << c.name;
    }
    EXPECT_EQ(translate_for_language("Allemagne", "de"), "Deutschland");
    EXPECT_EQ(translate_for_language("États-Unis", "ja"), "アメリカ合衆国");
    EXPECT_EQ(translate_for_language("Suisse", "he"), "שווייץ");
}

}  // namespace
}  // namespace pm
