// The files the statistics screen exports: one table as CSV, Excel or a
// paginated PDF, the complete workbook, and their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/export_table.h"
#include "analytics/xlsx.h"
#include "files/pdf.h"

namespace pm {

// "zezavevivozar_<key>_<slug>_<%Y%m%d_%H%M%S>.<extension>", made a safe
// file name (the key and the slug come from outside).
std::string export_file_name(std::string_view key, std::string_view slug, std::string_view extension,
                             const WallClockTime& now);

// One export ready to be saved: its file name, its bytes and the French
// success message.
struct ExportFile {
    std::string name;
    std::string bytes;
    std::string message;
};
// "pdf" and "xlsx" (exactly) select those; any other format word is CSV.
ExportFile export_file(std::string_view key, std::string_view format, std::string_view slug,
                       const WallClockTime& now, const std::string& title, const std::string& subtitle,
                       const ExportTable& table);

// A coloured heading band with the title and subtitle, then the table
// with its header repeated on every page.
std::string build_export_pdf(const std::string& title, const std::string& subtitle, const ExportTable& table);

// The sheets of the complete workbook (every row of every block, whatever
// search is typed in it), and the file built from them.
std::vector<XlsxSheet> complete_workbook_sheets(const AnalyticsQuery& query, const AnalyticsData& data,
                                                const WallClockTime& now);
ExportFile complete_workbook_file(const AnalyticsQuery& query, const AnalyticsData& data, const WallClockTime& now);

}  // namespace pm
