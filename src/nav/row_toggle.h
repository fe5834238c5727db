// Expandable rows of the account screens and the invoices, one open at a
// time: the flags after a click, and the month key of an invoice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

// A click on the rows keyed `key` (whole-text comparison): they open, or
// close when they were open; every other open row closes.
std::vector<bool> toggle_one_open(const std::vector<std::string>& keys, std::vector<bool> open, std::string_view key);

// The month an invoice belongs to, 1 to 12, or 0 when none is found: from
// its date "dd/mm/yyyy" (bytes 3 and 4, or "+" and one digit), else from
// its French month name as written ("Mars", not "mars").
int invoice_month_number(std::string_view date_label, std::string_view month);

// The French name of an invoice's month ("Novembre"), or its own month text
// when no month is found.
std::string invoice_month_label(std::string_view date_label, std::string_view month);

// The year, "-" and the month number on two digits: "2024-03", "2024-00".
std::string invoice_month_key(std::string_view year, std::string_view date_label, std::string_view month);

// One invoice as the grouping sees it, and the groups the list showed before.
struct InvoiceGroupInput {
    std::string year;        // as the service sent it: the years sort on it
    std::string year_label;  // as shown: the key of its open state
    std::string month_key;   // invoice_month_key
};
struct ShownInvoiceGroups {
    bool any = false;  // a list was shown before
    std::vector<std::string> open_years, open_months;
};

// The invoices by year then month, newest first (years by their text as
// sent, months 12 down to 1 then the month not found), each group in reply
// order: the positions in the reply, and whether each invoice's year and
// month are open. A first list opens its newest year and that year's
// newest month; a reload keeps what was open, and a new group starts closed.
struct InvoiceGrouping {
    std::vector<size_t> order;
    std::vector<bool> year_open, month_open;  // by position in `order`
};
InvoiceGrouping group_invoices(const std::vector<InvoiceGroupInput>& invoices, const ShownInvoiceGroups& shown);

}  // namespace pm
