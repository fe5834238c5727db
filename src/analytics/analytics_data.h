// What the statistics screen keeps of the last reply for its exports and
// row clicks: the rows of each breakdown block with the item key behind
// each row, the period statistics, the cross tables, the series and
// the page of visits, and the search text typed into each block.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_analytics.h"

namespace pm {

// One row of a breakdown block: the label as shown, its count and the key
// of the item behind it (what a click on the row filters by).
struct BlockRow {
    std::string label;
    std::int64_t count = 0;
    std::string key;
    bool operator==(const BlockRow&) const = default;
};

struct AnalyticsData {
    std::vector<AnalyticsSiteDto> sites;
    std::vector<VisitPoint> series;
    std::vector<AnalyticsRowDto> rows;  // the journal page shown
    std::optional<LaStats> last_stats;
    std::vector<LaXBloc> cross_blocks;  // at most one each of x_ia, x_sources, x_rebond, x_villes
    std::map<std::string, std::vector<BlockRow>> block_rows;
    std::map<std::string, std::string> block_search;
};

// One entry of the seventeen breakdown blocks, in the screen's order.
struct BlockInfo {
    std::string_view key;
    std::string_view title;    // French
    std::string_view heading;  // the first column's heading, French
    int limit = 0;             // rows shown without a search
};
const std::vector<BlockInfo>& breakdown_blocks();
const BlockInfo* find_breakdown_block(std::string_view key);
// The statistics' item list of a block key; empty for another key.
const std::vector<LaItem>& stats_items(const LaStats& stats, std::string_view key);

// The name of a two-letter country code (any case) in the UI language, from
// the forty countries the statistics name; the code as given for one the
// table does not hold.
std::string country_name(std::string_view code);
// The item's label, or its key when the label is blank, translated.
std::string item_label(const LaItem& item);
// The page address relative to the site ("/" for the site itself); an
// address on another host comes back trimmed but otherwise unchanged.
std::string page_label(std::string_view site_address, const LaItem& item);

// Keeps what a reply brings: sites, series and visit rows; the "pays",
// "pages" and "appareils" rows of the plain reply; then, with period
// statistics, every block's rows, the statistics and the
// cross tables (which are emptied without them).
void store_analytics_reply(AnalyticsData& data, const AnalyticsInfo& info);

// Lower case, then the accented Latin letters made plain.
std::string fold_block_search(std::string_view text);

// The counts of the service, summed without overflow: a negative count
// adds nothing, a sum past the largest 64-bit value stays there.
std::int64_t add_count(std::int64_t total, std::int64_t count);

struct VisibleBlockRows {
    std::vector<BlockRow> rows;  // those matching the block's search, in order
    std::int64_t max_count = 0;  // over every row, matched or not
    bool searching = false;
    std::int64_t total = 0;  // the sum of the positive counts of every row
};
VisibleBlockRows visible_block_rows(const AnalyticsData& data, const std::string& key);

// The lines whose label, or else whose first cell when it is a text,
// contains the folded search.
std::vector<LaXLigne> filter_cross_lines(const std::vector<LaXLigne>& lines, std::string_view search);

const LaXBloc* find_cross_block(const AnalyticsData& data, std::string_view id);

}  // namespace pm
