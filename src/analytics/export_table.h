// The tables the statistics screen exports: one per export key (a block,
// "resume", "serie", "vitesse", "journal" or a cross table), header first,
// built from what the screen holds, with each block's search applied; and
// their titles, subtitles and the texts of their cells.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/analytics_data.h"
#include "api/executors_analytics.h"

namespace pm {

// A text or a number; numbers stay numbers until a writer shows them.
using ExportCell = std::variant<std::string, double>;
using ExportRow = std::vector<ExportCell>;
using ExportTable = std::vector<ExportRow>;

// A text as it is; a whole number below 1e15 in plain digits; any other
// number in its shortest exact decimal form without exponent, with a
// decimal comma while the UI language is French.
std::string export_cell_text(const ExportCell& cell);

// The table of an export key; never fails: an unknown key gives a header
// and no rows. `now` is written into the summary's creation row.
ExportTable export_table(const AnalyticsQuery& query, const AnalyticsData& data, std::string_view key,
                         const WallClockTime& now);
// The sheet name and PDF heading of an export key, in the UI language
// (a cross table's title as the service wrote it).
std::string export_title(const AnalyticsData& data, std::string_view key);
// "site - period[ - search « … »] - dd/mm/yyyy hh:mm" (the journal: no period).
std::string export_subtitle(const AnalyticsQuery& query, const AnalyticsData& data, std::string_view key,
                            const WallClockTime& now);

// "Dernières 24 heures", "12 derniers mois" or "{} derniers jours", translated.
std::string period_label_text(int days);

// The keys of the complete workbook's sheets, in order: summary, series,
// the blocks (three without period statistics), speed, and each cross
// table that has lines.
std::vector<std::string> workbook_keys(const AnalyticsData& data);

// A table as pasted into a spreadsheet: cells joined by tabs, rows by
// CR LF, tabs and line breaks inside a cell made blanks.
std::string clipboard_table_text(const ExportTable& table);

// The service's CSV text of the visit journal as rows of text cells: a
// leading byte-order mark dropped, bytes that are not UTF-8 made U+FFFD, ";" between cells, quoted cells read
// back with their doubled quotes, carriage returns outside quotes dropped.
ExportTable read_service_csv(std::string_view text);

}  // namespace pm
