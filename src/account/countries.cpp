#include "account/countries.h"

#include <algorithm>
#include <array>

#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

// France and the countries and territories the service's customers live in
// most, then the rest of the world by code.
constexpr std::array<DiallingCountry, 238> kDiallingCountries{{
    {"FR", "33", "06 12 34 56 78", "France"},
    {"BE", "32", "0450 00 12 34", "Belgique"},
    {"CH", "41", "078 123 45 67", "Suisse"},
    {"LU", "352", "628 123 456", "Luxembourg"},
    {"MC", "377", "06 12 34 56 78", "Monaco"},
    {"CA", "1", "(506) 234-5678", "Canada"},
    {"GP", "590", "0690 00 12 34", "Guadeloupe"},
    {"MQ", "596", "0696 20 12 34", "Martinique"},
    {"GF", "594", "0694 20 12 34", "Guyane"},
    {"RE", "262", "0692 12 34 56", "La Réunion"},
    {"YT", "262", "0639 01 23 45", "Mayotte"},
    {"NC", "687", "751234", "Nouvelle-Calédonie"},
    {"PF", "689", "87 12 34 56", "Polynésie française"},
    {"US", "1", "(201) 555-0123", "États-Unis"},
    {"GB", "44", "07400 123456", "Royaume-Uni"},
    {"ES", "34", "612 34 56 78", "Espagne"},
    {"DE", "49", "01512 3456789", "Allemagne"},
    {"PT", "351", "912 345 678", "Portugal"},
    {"IT", "39", "312 345 6789", "Italie"},
    {"JP", "81", "090-1234-5678", "Japon"},
    {"IL", "972", "050-234-5678", "Israël"},
    {"MA", "212", "06 50 12 34 56", "Maroc"},
    {"DZ", "213", "0551 23 45 67", "Algérie"},
    {"TN", "216", "20 123 456", "Tunisie"},
    {"SN", "221", "70 123 45 67", "Sénégal"},
    {"CI", "225", "01 23 45 6789", "Côte d'Ivoire"},
    {"BJ", "229", "01 95 12 34 56", "Bénin"},
    {"AD", "376", "312 345", "Andorre"},
    {"AE", "971", "050 123 4567", "Émirats arabes unis"},
    {"AF", "93", "070 123 4567", "Afghanistan"},
    {"AG", "1", "(268) 464-1234", "Antigua-et-Barbuda"},
    {"AI", "1", "(264) 235-1234", "Anguilla"},
    {"AL", "355", "067 212 3456", "Albanie"},
    {"AM", "374", "077 123456", "Arménie"},
    {"AO", "244", "923 123 456", "Angola"},
    {"AR", "54", "011 15-2345-6789", "Argentine"},
    {"AS", "1", "(684) 733-1234", "Samoa américaines"},
    {"AT", "43", "0664 123456", "Autriche"},
    {"AU", "61", "0412 345 678", "Australie"},
    {"AW", "297", "560 1234", "Aruba"},
    {"AX", "358", "041 2345678", "Îles Åland"},
    {"AZ", "994", "040 123 45 67", "Azerbaïdjan"},
    {"BA", "387", "061 123 456", "Bosnie-Herzégovine"},
    {"BB", "1", "(246) 250-1234", "Barbade"},
    {"BD", "880", "01812-345678", "Bangladesh"},
    {"BF", "226", "70 12 34 56", "Burkina Faso"},
    {"BG", "359", "048 123 456", "Bulgarie"},
    {"BH", "973", "3600 1234", "Bahreïn"},
    {"BI", "257", "79 56 12 34", "Burundi"},
    {"BL", "590", "0690 00 12 34", "Saint-Barthélemy"},
    {"BM", "1", "(441) 370-1234", "Bermudes"},
    {"BN", "673", "712 3456", "Brunei"},
    {"BO", "591", "71234567", "Bolivie"},
    {"BQ", "599", "318 1234", "Pays-Bas caribéens"},
    {"BR", "55", "(11) 96123-4567", "Brésil"},
    {"BS", "1", "(242) 359-1234", "Bahamas"},
    {"BT", "975", "17 12 34 56", "Bhoutan"},
    {"BW", "267", "71 123 456", "Botswana"},
    {"BY", "375", "8 029 491-19-11", "Biélorussie"},
    {"BZ", "501", "622-1234", "Belize"},
    {"CD", "243", "0991 234 567", "République démocratique du Congo"},
    {"CF", "236", "70 01 23 45", "République centrafricaine"},
    {"CG", "242", "06 123 4567", "République du Congo"},
    {"CK", "682", "71 234", "Îles Cook"},
    {"CL", "56", "9 6123 4567", "Chili"},
    {"CM", "237", "6 71 23 45 67", "Cameroun"},
    {"CN", "86", "131 2345 6789", "Chine"},
    {"CO", "57", "321 1234567", "Colombie"},
    {"CR", "506", "8312 3456", "Costa Rica"},
    {"CU", "53", "05 1234567", "Cuba"},
    {"CV", "238", "991 12 34", "Cap-Vert"},
    {"CW", "599", "9 518 1234", "Curaçao"},
    {"CY", "357", "96 123456", "Chypre"},
    {"CZ", "420", "601 123 456", "Tchéquie"},
    {"DJ", "253", "77 83 10 01", "Djibouti"},
    {"DK", "45", "32 12 34 56", "Danemark"},
    {"DM", "1", "(767) 225-1234", "Dominique"},
    {"DO", "1", "(809) 234-5678", "République dominicaine"},
    {"EC", "593", "099 123 4567", "Équateur"},
    {"EE", "372", "5123 4567", "Estonie"},
    {"EG", "20", "0100 123 4567", "Égypte"},
    {"ER", "291", "07 123 456", "Érythrée"},
    {"ET", "251", "091 123 4567", "Éthiopie"},
    {"FI", "358", "041 2345678", "Finlande"},
    {"FJ", "679", "701 2345", "Fidji"},
    {"FK", "500", "51234", "Îles Malouines"},
    {"FM", "691", "350 1234", "Micronésie"},
    {"FO", "298", "211234", "Îles Féroé"},
    {"GA", "241", "06 03 12 34", "Gabon"},
    {"GD", "1", "(473) 403-1234", "Grenade"},
    {"GE", "995", "555 12 34 56", "Géorgie"},
    {"GG", "44", "07781 123456", "Guernesey"},
    {"GH", "233", "023 123 4567", "Ghana"},
    {"GI", "350", "57123456", "Gibraltar"},
    {"GL", "299", "22 12 34", "Groenland"},
    {"GM", "220", "301 2345", "Gambie"},
    {"GN", "224", "601 12 34 56", "Guinée"},
    {"GQ", "240", "222 123 456", "Guinée équatoriale"},
    {"GR", "30", "691 234 5678", "Grèce"},
    {"GT", "502", "5123 4567", "Guatemala"},
    {"GU", "1", "(671) 300-1234", "Guam"},
    {"GW", "245", "955 012 345", "Guinée-Bissau"},
    {"GY", "592", "609 1234", "Guyana"},
    {"HK", "852", "5123 4567", "Hong Kong"},
    {"HN", "504", "9123-4567", "Honduras"},
    {"HR", "385", "092 123 4567", "Croatie"},
    {"HT", "509", "34 10 1234", "Haïti"},
    {"HU", "36", "06 20 123 4567", "Hongrie"},
    {"ID", "62", "0812-345-678", "Indonésie"},
    {"IE", "353", "085 012 3456", "Irlande"},
    {"IM", "44", "07924 123456", "Île de Man"},
    {"IN", "91", "081234 56789", "Inde"},
    {"IQ", "964", "0791 234 5678", "Irak"},
    {"IR", "98", "0912 345 6789", "Iran"},
    {"IS", "354", "611 1234", "Islande"},
    {"JE", "44", "07797 712345", "Jersey"},
    {"JM", "1", "(876) 210-1234", "Jamaïque"},
    {"JO", "962", "07 9012 3456", "Jordanie"},
    {"KE", "254", "0712 123456", "Kenya"},
    {"KG", "996", "0700 123 456", "Kirghizistan"},
    {"KH", "855", "091 234 567", "Cambodge"},
    {"KI", "686", "7200 1234", "Kiribati"},
    {"KM", "269", "321 23 45", "Comores"},
    {"KN", "1", "(869) 765-2917", "Saint-Christophe-et-Niévès"},
    {"KP", "850", "0192 123 4567", "Corée du Nord"},
    {"KR", "82", "010-2000-0000", "Corée du Sud"},
    {"KW", "965", "500 12345", "Koweït"},
    {"KY", "1", "(345) 323-1234", "Îles Caïmans"},
    {"KZ", "7", "8 771 000 9998", "Kazakhstan"},
    {"LA", "856", "020 23 123 456", "Laos"},
    {"LB", "961", "71 123 456", "Liban"},
    {"LC", "1", "(758) 284-5678", "Sainte-Lucie"},
    {"LI", "423", "660 234 567", "Liechtenstein"},
    {"LK", "94", "071 234 5678", "Sri Lanka"},
    {"LR", "231", "077 012 3456", "Liberia"},
    {"LS", "266", "5012 3456", "Lesotho"},
    {"LT", "370", "8 612 34567", "Lituanie"},
    {"LV", "371", "21 234 567", "Lettonie"},
    {"LY", "218", "091 2345678", "Libye"},
    {"MD", "373", "0621 12 345", "Moldavie"},
    {"ME", "382", "067 622 901", "Monténégro"},
    {"MF", "590", "0690 00 12 34", "Saint-Martin"},
    {"MG", "261", "032 12 345 67", "Madagascar"},
    {"MH", "692", "235-1234", "Îles Marshall"},
    {"MK", "389", "072 345 678", "Macédoine du Nord"},
    {"ML", "223", "65 01 23 45", "Mali"},
    {"MM", "95", "09 212 3456", "Birmanie"},
    {"MN", "976", "8812 3456", "Mongolie"},
    {"MO", "853", "6612 3456", "Macao"},
    {"MP", "1", "(670) 234-5678", "Îles Mariannes du Nord"},
    {"MR", "222", "22 12 34 56", "Mauritanie"},
    {"MS", "1", "(664) 492-3456", "Montserrat"},
    {"MT", "356", "9696 1234", "Malte"},
    {"MU", "230", "5251 2345", "Maurice"},
    {"MV", "960", "771-2345", "Maldives"},
    {"MW", "265", "0991 23 45 67", "Malawi"},
    {"MX", "52", "222 123 4567", "Mexique"},
    {"MY", "60", "012-345 6789", "Malaisie"},
    {"MZ", "258", "82 123 4567", "Mozambique"},
    {"NA", "264", "081 123 4567", "Namibie"},
    {"NE", "227", "93 12 34 56", "Niger"},
    {"NF", "672", "3 81234", "Île Norfolk"},
    {"NG", "234", "0802 123 4567", "Nigeria"},
    {"NI", "505", "8123 4567", "Nicaragua"},
    {"NL", "31", "06 12345678", "Pays-Bas"},
    {"NO", "47", "406 12 345", "Norvège"},
    {"NP", "977", "984-1234567", "Népal"},
    {"NR", "674", "555 1234", "Nauru"},
    {"NU", "683", "888 4012", "Niue"},
    {"NZ", "64", "021 123 4567", "Nouvelle-Zélande"},
    {"OM", "968", "9212 3456", "Oman"},
    {"PA", "507", "6123-4567", "Panama"},
    {"PE", "51", "912 345 678", "Pérou"},
    {"PG", "675", "7012 3456", "Papouasie-Nouvelle-Guinée"},
    {"PH", "63", "0905 123 4567", "Philippines"},
    {"PK", "92", "0301 2345678", "Pakistan"},
    {"PL", "48", "512 345 678", "Pologne"},
    {"PM", "508", "055 12 34", "Saint-Pierre-et-Miquelon"},
    {"PR", "1", "(787) 234-5678", "Porto Rico"},
    {"PS", "970", "0599 123 456", "Palestine"},
    {"PW", "680", "620 1234", "Palaos"},
    {"PY", "595", "0961 456789", "Paraguay"},
    {"QA", "974", "3312 3456", "Qatar"},
    {"RO", "40", "0712 034 567", "Roumanie"},
    {"RS", "381", "060 1234567", "Serbie"},
    {"RU", "7", "8 (912) 345-67-89", "Russie"},
    {"RW", "250", "0720 123 456", "Rwanda"},
    {"SA", "966", "051 234 5678", "Arabie saoudite"},
    {"SB", "677", "74 21234", "Îles Salomon"},
    {"SC", "248", "2 510 123", "Seychelles"},
    {"SD", "249", "091 123 1234", "Soudan"},
    {"SE", "46", "070-123 45 67", "Suède"},
    {"SG", "65", "8123 4567", "Singapour"},
    {"SH", "290", "51234", "Sainte-Hélène"},
    {"SI", "386", "031 234 567", "Slovénie"},
    {"SK", "421", "0912 123 456", "Slovaquie"},
    {"SL", "232", "025 123456", "Sierra Leone"},
    {"SM", "378", "66 66 12 12", "Saint-Marin"},
    {"SO", "252", "7 1123456", "Somalie"},
    {"SR", "597", "741-2345", "Suriname"},
    {"SS", "211", "0977 123 456", "Soudan du Sud"},
    {"ST", "239", "981 2345", "Sao Tomé-et-Principe"},
    {"SV", "503", "7012 3456", "Salvador"},
    {"SX", "1", "(721) 520-5678", "Sint-Maarten"},
    {"SY", "963", "0944 567 890", "Syrie"},
    {"SZ", "268", "7612 3456", "Eswatini"},
    {"TC", "1", "(649) 231-1234", "Îles Turques-et-Caïques"},
    {"TD", "235", "63 01 23 45", "Tchad"},
    {"TG", "228", "90 11 23 45", "Togo"},
    {"TH", "66", "081 234 5678", "Thaïlande"},
    {"TJ", "992", "917 12 3456", "Tadjikistan"},
    {"TK", "690", "7290", "Tokelau"},
    {"TL", "670", "7721 2345", "Timor oriental"},
    {"TM", "993", "8 66 123456", "Turkménistan"},
    {"TO", "676", "771 5123", "Tonga"},
    {"TR", "90", "0501 234 56 78", "Turquie"},
    {"TT", "1", "(868) 291-1234", "Trinité-et-Tobago"},
    {"TV", "688", "90 1234", "Tuvalu"},
    {"TW", "886", "0912 345 678", "Taïwan"},
    {"TZ", "255", "0621 234 567", "Tanzanie"},
    {"UA", "380", "050 123 4567", "Ukraine"},
    {"UG", "256", "0712 345678", "Ouganda"},
    {"UY", "598", "094 231 234", "Uruguay"},
    {"UZ", "998", "8 91 234 56 78", "Ouzbékistan"},
    {"VA", "39", "06 698 12345", "Vatican"},
    {"VC", "1", "(784) 430-1234", "Saint-Vincent-et-les-Grenadines"},
    {"VE", "58", "0412-1234567", "Venezuela"},
    {"VG", "1", "(284) 300-1234", "Îles Vierges britanniques"},
    {"VI", "1", "(340) 642-1234", "Îles Vierges des États-Unis"},
    {"VN", "84", "091 234 56 78", "Vietnam"},
    {"VU", "678", "591 2345", "Vanuatu"},
    {"WF", "681", "82 12 34", "Wallis-et-Futuna"},
    {"WS", "685", "72 12345", "Samoa"},
    {"XK", "383", "043 201 234", "Kosovo"},
    {"YE", "967", "0712 345 678", "Yémen"},
    {"ZA", "27", "071 123 4567", "Afrique du Sud"},
    {"ZM", "260", "095 5123456", "Zambie"},
    {"ZW", "263", "071 234 5678", "Zimbabwe"},
}};

// The first rows, offered again above the separator of the billing-country
// list.
constexpr std::size_t kFavouriteCountries = 6;

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The plain small letter of each code point from U+00C0 to U+00FF, or '.'
// where the letter only loses its case (Æ, Ð, Ø, Þ) or the sign is kept.
constexpr std::string_view kLatin1Plain = "aaaaaa.ceeeeiiii.nooooo..uuuuy..aaaaaa.ceeeeiiii.nooooo..uuuuy.y";

CountryChoice country_choice(std::size_t row) {
    const DiallingCountry& country = kDiallingCountries[row];
    return {std::string(country.name), translate(country.name), std::string(), static_cast<int>(row)};
}

}  // namespace

std::span<const DiallingCountry> dialling_countries() { return kDiallingCountries; }

std::optional<int> dialling_country_index(std::string_view code) {
    for (std::size_t i = 0; i < kDiallingCountries.size(); ++i) {
        const std::string_view known = kDiallingCountries[i].code;
        bool same = known.size() == code.size();
        for (std::size_t j = 0; same && j < code.size(); ++j) same = ascii_upper(code[j]) == known[j];
        if (same) return static_cast<int>(i);
    }
    return std::nullopt;
}

const DiallingCountry& dialling_country(int index) { return kDiallingCountries.at(static_cast<std::size_t>(index)); }

std::vector<PhoneCodeDto> build_phone_prefix_lists() {
    std::vector<PhoneCodeDto> choices;
    choices.reserve(kDiallingCountries.size());
    for (const DiallingCountry& c : kDiallingCountries) {
        const std::string code(c.code), dial(c.dial);
        choices.push_back({code + "|+" + dial, "+" + dial + " \u00B7 " + code});
    }
    return choices;
}

std::string folded_sort_key(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = next_code_point(name, i);
        if (c >= 0xC0 && c <= 0xFF && kLatin1Plain[c - 0xC0] != '.') {
            key += kLatin1Plain[c - 0xC0];
            continue;
        }
        std::string one;
        append_utf8(one, c);
        const std::string lower = to_lower_full(one);
        std::size_t at = 0;
        append_utf8(key, lower.empty() ? c : next_code_point(lower, at));
    }
    return key;
}

std::string account_billing_country(std::string_view stored) {
    if (stored.empty() || stored == "N/C") return "France";
    return std::string(stored);
}

std::vector<CountryChoice> billing_country_choices(std::string_view account_country) {
    std::vector<CountryChoice> choices;
    const bool known = std::any_of(kDiallingCountries.begin(), kDiallingCountries.end(),
                                   [&](const DiallingCountry& c) { return c.name == account_country; });
    if (!known && !account_country.empty())
        choices.push_back({std::string(account_country), std::string(account_country), std::string(), -1});
    for (std::size_t row = 0; row < kFavouriteCountries; ++row) choices.push_back(country_choice(row));
    choices.push_back({std::string(), std::string(), "-", -1});
    std::vector<std::pair<std::string, CountryChoice>> sorted;
    sorted.reserve(kDiallingCountries.size());
    for (std::size_t row = 0; row < kDiallingCountries.size(); ++row) {
        CountryChoice choice = country_choice(row);
        std::string key = folded_sort_key(choice.label);
        sorted.emplace_back(std::move(key), std::move(choice));
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : sorted) choices.push_back(std::move(entry.second));
    return choices;
}

int billing_country_index(const std::vector<CountryChoice>& choices, std::string_view country) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == country) return static_cast<int>(i);
    return 0;
}

}  // namespace pm
