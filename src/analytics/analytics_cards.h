// What every card of the statistics screen shows, built from one reply as
// plain records: the page's flags, the header counters, the rings and ranked
// lists of the breakdown blocks, the key figures with their trend badges,
// the period chart with the previous period, the summary sentences, the
// page-speed card, the cross tables and the visitor paths. Every text is in
// the UI language; nothing here touches the UI, so a worker builds it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/analytics_data.h"
#include "analytics/live_map.h"
#include "api/executors_analytics.h"
#include "text/view.h"

namespace pm {

// --- Small texts and the comparison of one figure

// A figure against the previous period: kind "" (nothing to compare),
// "nouveau", "egal", "bon" or "mauvais" (how the badge is coloured), the
// badge's text, and whether the figure rose.
struct TrendBadge {
    std::string kind;
    std::string text;
    bool up = false;
    bool operator==(const TrendBadge&) const = default;
};
TrendBadge trend_badge(double current, double previous, bool lower_is_better);

// The value with one decimal, a comma in French and a point in the other
// languages.
std::string one_decimal_text(double value);
// The same followed by " %".
std::string percent_text(double value);
// "les 24 heures d'avant", "la semaine d'avant", "l'année d'avant" or
// "les N jours d'avant" (French: the sentences that use it are translated).
std::string previous_period_words(std::int32_t days);
// "—", "42 s" or "2 min 05 s".
std::string duration_text(std::int64_t seconds);
// "2025-03-07" as "07/03/2025"; any other text unchanged.
std::string date_text(std::string_view text);
// The days of a period as at most 31 bars: ceil(n / 31) days a bar.
std::vector<VisitPoint> series_buckets(const std::vector<LaPoint>& points);

// --- Rings and ranked lists

struct RingSlice {
    std::string key;  // the item's key, what a click filters by
    std::string label;
    std::string path;    // SVG path in a 100 x 100 box; empty for a slice of nothing
    std::string colour;  // "#rrggbb"
    std::int32_t value = 0;
    bool operator==(const RingSlice&) const = default;
};
struct RingView {
    std::vector<RingSlice> slices;
    std::string total_text;
    bool operator==(const RingView&) const = default;
};
// Slices in the given order, one degree of gap between them when at least
// two hold something; the colours of the ring palette by position.
RingView ring_view(const std::vector<BlockRow>& rows);

struct RankedRow {
    std::string key;  // the item's key, what a click filters by
    std::string label;
    std::string value;  // the count, thousands grouped
    float ratio = 0;    // count / the block's largest count
    bool operator==(const RankedRow&) const = default;
};

// One breakdown block as shown: a ring (origines, appareils, navigateurs:
// the first rows and "Autres" for the rest) or a ranked list (its first
// rows, up to 200 of those matching while a search is typed).
struct BreakdownView {
    std::string key;
    bool ring = false;
    RingView slices;
    std::vector<RankedRow> rows;
    bool operator==(const BreakdownView&) const = default;
};
bool is_ring_block(std::string_view key);
// Nothing for a key that is no breakdown block.
std::optional<BreakdownView> breakdown_view(const AnalyticsData& data, std::string_view key);

// --- Cross tables

struct CrossLineView {
    std::string lead;  // always empty: the service sends no leading text
    std::string label;
    std::string value;
    float ratio = 0;  // 0 to 1
    bool operator==(const CrossLineView&) const = default;
};
struct CrossCardView {
    std::string help;
    std::string key;
    std::string title;
    std::string empty_text;
    std::vector<CrossLineView> lines;
    std::vector<std::string> phrases;
    bool operator==(const CrossCardView&) const = default;
};
// The first two cards, then the others.
struct CrossTablesView {
    std::vector<CrossCardView> first;
    std::vector<CrossCardView> rest;
    bool shown() const { return !first.empty(); }
    bool operator==(const CrossTablesView&) const = default;
};
// Each kept block's lines that match its search: 8 without a search, up to
// 200 with one.
CrossTablesView cross_tables_view(const AnalyticsData& data);

// --- Visitor paths

struct PathRowView {
    std::string title;
    std::string subtitle;
    std::string figure;
    bool ia = false;
    bool contact = false;
    bool operator==(const PathRowView&) const = default;
};
struct PathsView {
    std::string header;
    std::string goal_text;
    std::vector<PathRowView> paths;
    std::vector<PathRowView> goal_paths;
    std::vector<PathRowView> recent_visits;
    bool operator==(const PathsView&) const = default;
};
PathsView paths_view(const LaParcours& paths);

// --- Page speed

struct SpeedMeasureView {
    std::string text;
    std::int32_t level = 0;  // 0 good, 1 to improve, 2 poor
    float gauge = 0;         // 0 to 1
    bool operator==(const SpeedMeasureView&) const = default;
};
struct SpeedView {
    bool shown = false;
    SpeedMeasureView lcp, inp, cls, ttfb;
    std::string summary;
    std::string verdict;
    bool operator==(const SpeedView&) const = default;
};
SpeedView speed_view(const LaStats& stats);

// --- The chart and its comparison

struct ChartView {
    std::vector<BarChartRow> bars;
    std::array<std::string, 5> axis_labels;
    bool operator==(const ChartView&) const = default;
};

// Every badge is empty when there is no previous period to compare with.
struct TrendsView {
    TrendBadge views, visitors, duration, conversions;
    TrendBadge lcp, fast_pages, inp, cls, ttfb;
    bool operator==(const TrendsView&) const = default;
};

struct ComparisonView {
    bool shown = false;
    std::string legend;
    std::vector<float> previous_ratios;
    std::vector<std::int32_t> previous_values;
    TrendsView trends;
    bool operator==(const ComparisonView&) const = default;
};

// --- The statistics of the chosen period

struct KeyFiguresView {
    std::string views, visitors, views_24h, live_now, avg_duration, pages_per_visit, conversions;
    bool operator==(const KeyFiguresView&) const = default;
};

// Where the statistics are read: the site's address (the base of the page
// labels), the custom range in force and the period chosen.
struct StatsContext {
    std::string site_address;
    std::optional<std::pair<std::string, std::string>> custom_range;  // "%Y-%m-%d" each
    std::int32_t period_days = 30;
};
// The custom range in force (start, end), or none; only the start says
// whether one is.
std::optional<std::pair<std::string, std::string>> custom_range(const AnalyticsQuery& query);
StatsContext stats_context(const AnalyticsQuery& query, std::string_view site_address);

struct StatsView {
    // The tracking mode in the UI language; only "nouveau" has a translation,
    // so "aucun", "ancien" and "mixte" stay as the service words them.
    std::string mode_text;
    bool old_script = false;  // mode "ancien" or no columns
    bool conversions_unavailable = false;
    std::int32_t period_days = 30;
    std::string period_label;
    KeyFiguresView figures;
    ChartView chart;
    ComparisonView comparison;
    std::vector<std::string> summary_sentences;
    SpeedView speed;
    std::optional<PathsView> paths;       // none without paths in the reply
    std::optional<LiveMapView> live_map;  // none without a map in the reply
};
StatsView stats_view(const LaStats& stats, const StatsContext& context);

// --- The whole reply

struct AnalyticsReplyView {
    std::string site;  // the slug of the site described
    std::int32_t page = 0;  // the reply's page of the journal, 0 when it gives none
    bool no_site = false;
    std::vector<std::string> site_titles;
    std::int32_t site_index = 0;
    std::string site_address;
    std::string script_tag;
    std::string pixel_tag;  // the old one-pixel image
    std::string total_text, total_24h_text, series_total_text;
    ChartView chart;  // the 30-day chart of the plain reply
    RingView devices;
    std::string mobile_share_text;
    std::int32_t visits_page = 1, visits_pages = 1;
    std::optional<std::int32_t> visits_page_size;  // none when the reply gives no limit
    std::string visits_caption;
    std::string server_summary;
    AnalyticsData data;  // what the exports and row clicks read from now on
    std::vector<BreakdownView> blocks;  // in the screen's order
    CrossTablesView cross_tables;
    std::optional<StatsView> stats;
};

// The reply read for the query that asked for it, the searches typed in
// the blocks applied.
AnalyticsReplyView analytics_reply_view(AnalyticsInfo info, const AnalyticsQuery& query,
                                        const std::map<std::string, std::string>& block_search);

}  // namespace pm
