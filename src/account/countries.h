// The built-in table of countries and territories of the billing form: its
// dialling codes, example numbers and French names, the dialling-code
// choices offered when the account brings none, and the billing-country
// list. A country's position in the table is also its cell in the flag
// sheet.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_account.h"

namespace pm {

// A country of the table: its ISO 3166-1 alpha-2 code in capitals, its
// calling code as digits without "+", an example national number as the
// country writes it, and its French name (the text stored as the billing
// country, translated for display).
struct DiallingCountry {
    std::string_view code;
    std::string_view dial;
    std::string_view example;
    std::string_view name;
};

// The 238 rows: the countries the service's customers live in most first,
// then the others by code.
std::span<const DiallingCountry> dialling_countries();

// The position of a country code in the table (ASCII letters compared
// without case), or nothing.
std::optional<int> dialling_country_index(std::string_view code);
const DiallingCountry& dialling_country(int index);

// One dialling-code choice per table row, in table order: value "FR|+33",
// label "+33 · FR".
std::vector<PhoneCodeDto> build_phone_prefix_lists();

// The text by which country names are sorted: the accented Latin-1 letters
// made plain and small, every other character lower-cased.
std::string folded_sort_key(std::string_view name);

// The billing country of an account: its stored country, or "France" when
// it is empty or the placeholder "N/C".
std::string account_billing_country(std::string_view stored);

// One entry of the billing-country list: the value stored when it is chosen
// (the French name), the name shown in the UI language, "-" as tag for the
// separator entry, and the flag cell (-1 for none).
struct CountryChoice {
    std::string value;
    std::string label;
    std::string tag;
    int flag = -1;
    bool operator==(const CountryChoice&) const = default;
};

// The billing-country list in the current UI language: the favourite
// countries, a separator, then every country sorted by its shown name. A
// country the account holds that the table does not name comes first, so
// the picker shows what is stored rather than another country.
std::vector<CountryChoice> billing_country_choices(std::string_view account_country);

// The position of the first entry whose value is `country`, 0 when none.
int billing_country_index(const std::vector<CountryChoice>& choices, std::string_view country);

}  // namespace pm
