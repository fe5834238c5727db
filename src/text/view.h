// Display rows that several screens share, built from the service's records:
// bar charts with a rounded axis, ring-chart segments, engine choices, the
// per-engine progress of a running job, its accumulated log and a count of
// sites. Texts are translated on the way and numbers grouped for the current
// language; the UI side copies the rows into its list models.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_engines.h"
#include "api/records_process.h"

namespace pm {

// The five labels of an axis, top down to 0, and its maximum.
struct AxisTicks {
    int32_t max = 4;
    std::array<std::string, 5> labels;
};

// A rounded axis for a largest value: a step of 1, 2, 2.5, 5 or 10 times a
// power of ten, four steps high, at least 4.
AxisTicks axis_ticks(int32_t largest);

// One bar of a chart, as the caller hands it in.
struct ChartPoint {
    std::string label;
    std::string short_label;
    int32_t value = 0;
};

struct BarChartRow {
    std::string label;        // translated
    std::string short_label;  // translated
    float ratio = 0;          // value / axis maximum
    int32_t value = 0;
    bool operator==(const BarChartRow&) const = default;
};

struct BarChart {
    std::vector<BarChartRow> rows;
    std::array<std::string, 5> ticks;
    int32_t axis_max = 4;
};

// A day as the service names it ("jeu. 17/12": its French weekday, the day
// and the month) with the weekday of the UI language ("Do. 17/12",
// "17/12(木)"); any other text unchanged.
std::string day_label(std::string_view label);

// The rows' labels are translated, a day's French weekday then named in
// the UI language (no row of the catalogue holds so short a word).
// The axis reaches at least `at_least` (a second series drawn on it).
BarChart bar_chart_rows(const std::vector<ChartPoint>& points, int32_t at_least = INT32_MIN);

// The SVG path (100 × 100 box) of a ring segment between two angles in
// degrees, 0 at the top, clockwise.
std::string donut_segment_path(double start, double end);

// "Google", "ChatGPT", … for the known keys in any case; another key is
// lower-cased with its first character upper-cased.
std::string engine_display_name(std::string_view key);

struct EngineRow {
    std::string key;  // as the service sent it: it is sent back
    std::string label, locked_reason;  // translated
    bool available = false;
    bool geo = false;
    bool selected = false;  // available and among the selected keys (ASCII case ignored)
};

std::vector<EngineRow> engines_to_rows(const std::vector<EngineDto>& engines,
                                       const std::vector<std::string>& selected_keys);

// One engine of a running job.
struct EngineProgressRow {
    std::string key;    // the record's key, else its engine, in lower case, untranslated
    std::string label;  // display name, translated
    std::string state;  // "done", "waiting" or "running": a key the UI styles by
    int32_t done = 0;
    int32_t progress = 0;
    int32_t total = 0;
};

std::vector<EngineProgressRow> engine_progress_rows(const ProcessDto& process);

struct JobLogRow {
    std::string engine;   // always empty
    std::string percent;  // empty for a negative percent
    std::string text;     // shown as the caller asks when the rows are made
    std::string time;
};

// Adds the poll's lines that the job's log store has not seen yet (newest
// first, at most 500 kept) and returns the rows of the whole store, most
// recently stored first, each stored text shown through `shown_text`
// (translated when none is given).
std::vector<JobLogRow> job_log_rows(const std::vector<LogDto>& logs,
                                    const std::function<std::string(std::string_view)>& shown_text = {});

// Empties the job's log store, when a new job starts.
void clear_job_log();

// "0 site", "1 site", "1 500 sites": the count grouped, then the French word,
// plural from 2 on; a sentence that holds it translates it with its other
// values.
std::string site_count_text(int64_t n);

}  // namespace pm
