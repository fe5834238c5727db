// CSV files as spreadsheets open them: UTF-8 with a byte-order mark,
// semicolon-separated, one record per line ended by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

// One cell escaped for a CSV line: line breaks become blanks; a cell holding
// ";" or a double quote, or starting with a blank, "=", "+", "-" or "@", is
// quoted (inner quotes doubled) and, when it starts with a formula sign, gets
// an apostrophe in front so that a spreadsheet never runs it as a formula.
std::string csv_cell(std::string_view text);

// The whole file: the byte-order mark, the header line, then one line per
// row with the cells it has.
std::string build_csv(const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows);

}  // namespace pm
