// Excel workbooks (.xlsx) written by the program itself: every XML part
// from fixed texts, inline strings only, packed into a zip container of the
// program's own making with stored (uncompressed) entries and its own CRC-32.
// The first row of each sheet is the header: bold and frozen at the top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/export_table.h"

namespace pm {

struct XlsxSheet {
    std::string name;  // cleaned and made unique by build_xlsx
    ExportTable rows;
};

// The whole file; the same sheets always give the same bytes.
std::string build_xlsx(const std::vector<XlsxSheet>& sheets);

// The names the sheets get: characters XML refuses dropped or made U+FFFD
// (as in xml_chars), forbidden characters made blanks, trimmed,
// 31 characters at most, "Feuille" when nothing is left, and " 2", " 3"...
// after the first 28 characters when an earlier name is the same
// regardless of case.
std::vector<std::string> xlsx_sheet_names(const std::vector<XlsxSheet>& sheets);

// "A", "Z", "AA", ... for a 1-based column.
std::string xlsx_column_letters(std::uint32_t column);

// The CRC-32 of zip and IEEE 802.3.
std::uint32_t crc32_of(std::string_view bytes);

}  // namespace pm
