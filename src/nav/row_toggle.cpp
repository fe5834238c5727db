#include "nav/row_toggle.h"

#include <cstdio>

namespace pm {
namespace {

constexpr std::string_view FRENCH_MONTHS[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                              "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

bool digit(char c) { return c >= '0' && c <= '9'; }
// A byte that continues a multi-byte UTF-8 character.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int month_from_date(std::string_view date) {
    if (date.size() < 5 || continuation(date[3]) || (date.size() > 5 && continuation(date[5]))) return 0;
    int number = 0;
    if (date[3] == '+') {
        if (!digit(date[4])) return 0;
        number = date[4] - '0';
    } else {
        if (!digit(date[3]) || !digit(date[4])) return 0;
        number = (date[3] - '0') * 10 + (date[4] - '0');
    }
    return number >= 1 && number <= 12 ? number : 0;
}

}  // namespace

std::vector<bool> toggle_one_open(const std::vector<std::string>& keys, std::vector<bool> open, std::string_view key) {
    for (size_t i = 0; i < keys.size() && i < open.size(); ++i) open[i] = keys[i] == key ? !open[i] : false;
    return open;
}

int invoice_month_number(std::string_view date_label, std::string_view month) {
    if (int number = month_from_date(date_label)) return number;
    for (int i = 0; i < 12; ++i)
        if (FRENCH_MONTHS[i] == month) return i + 1;
    return 0;
}

std::string invoice_month_key(std::string_view year, std::string_view date_label, std::string_view month) {
    char number[4];
    std::snprintf(number, sizeof number, "%02d", invoice_month_number(date_label, month));
    return std::string(year) + "-" + number;
}

}  // namespace pm
