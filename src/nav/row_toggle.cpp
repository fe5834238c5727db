#include "nav/row_toggle.h"

#include <algorithm>
#include <cstdio>

namespace pm {
namespace {

constexpr std::string_view FRENCH_MONTHS[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                              "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

bool digit(char c) { return c >= '0' && c <= '9'; }
// A byte that continues a multi-byte UTF-8 character.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The fourth and fifth characters of `date`, empty when it has fewer.
std::string_view fourth_and_fifth(std::string_view date) {
    std::size_t start = 0, chars = 0, end = 0;
    for (; end < date.size(); ++end) {
        if (continuation(date[end])) continue;
        if (chars == 3) start = end;
        if (chars == 5) break;
        ++chars;
    }
    return chars < 5 ? std::string_view() : date.substr(start, end - start);
}

int month_from_date(std::string_view date) {
    const std::string_view pair = fourth_and_fifth(date);
    if (pair.size() != 2) return 0;
    int number = 0;
    if (pair[0] == '+') {
        if (!digit(pair[1])) return 0;
        number = pair[1] - '0';
    } else {
        if (!digit(pair[0]) || !digit(pair[1])) return 0;
        number = (pair[0] - '0') * 10 + (pair[1] - '0');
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

std::string invoice_month_label(std::string_view date_label, std::string_view month) {
    const int number = invoice_month_number(date_label, month);
    return std::string(number > 0 ? FRENCH_MONTHS[number - 1] : month);
}

std::string invoice_month_key(std::string_view year, std::string_view date_label, std::string_view month) {
    char number[4];
    std::snprintf(number, sizeof number, "%02d", invoice_month_number(date_label, month));
    return std::string(year) + "-" + number;
}

InvoiceGrouping group_invoices(const std::vector<InvoiceGroupInput>& invoices, const ShownInvoiceGroups& shown) {
    InvoiceGrouping out;
    out.order.resize(invoices.size());
    for (size_t i = 0; i < invoices.size(); ++i) out.order[i] = i;
    // "2024-00" (no month found) comes after the year's twelve months.
    auto month_rank = [](const std::string& key) {
        const std::string month = key.substr(key.size() >= 2 ? key.size() - 2 : 0);
        return month == "00" ? std::string("  ") : month;
    };
    std::stable_sort(out.order.begin(), out.order.end(), [&](size_t a, size_t b) {
        const InvoiceGroupInput& x = invoices[a];
        const InvoiceGroupInput& y = invoices[b];
        if (x.year != y.year) return x.year > y.year;
        return month_rank(x.month_key) > month_rank(y.month_key);
    });
    auto holds = [](const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    };
    for (size_t i : out.order) {
        const InvoiceGroupInput& invoice = invoices[i];
        if (shown.any) {
            out.year_open.push_back(holds(shown.open_years, invoice.year_label));
            out.month_open.push_back(holds(shown.open_months, invoice.month_key));
        } else {
            const InvoiceGroupInput& newest = invoices[out.order.front()];
            out.year_open.push_back(invoice.year_label == newest.year_label);
            out.month_open.push_back(invoice.month_key == newest.month_key);
        }
    }
    return out;
}

}  // namespace pm
