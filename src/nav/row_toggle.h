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

// The year, "-" and the month number on two digits: "2024-03", "2024-00".
std::string invoice_month_key(std::string_view year, std::string_view date_label, std::string_view month);

}  // namespace pm
