#include "text/view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

#include "text/format.h"
#include "text/i18n.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr size_t JOB_LOG_CAP = 500;

template <class T>
T round_saturated(double v) {
    const double r = std::round(v);
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(r);
}

bool ascii_iequals(std::string_view a, std::string_view b) {
    return ascii_lowercase_copy(a) == ascii_lowercase_copy(b);
}

void append_point(std::string& out, double angle_deg, double radius) {
    const double theta = (angle_deg - 90.0) * 0.017453292519943295;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f %.3f", 50.0 + radius * std::cos(theta), 50.0 + radius * std::sin(theta));
    out += buf;
}

struct StoredLogLine {
    std::string key, text, time;
    int32_t percent = 0;
};

struct JobLogStore {
    std::mutex lock;
    std::vector<StoredLogLine> lines;  // oldest first
};

JobLogStore& job_log_store() {
    static auto* store = new JobLogStore;  // never destroyed: a late worker may still poll
    return *store;
}

}  // namespace

AxisTicks axis_ticks(int32_t largest) {
    const double v = largest < 5 ? 4.0 : static_cast<double>(largest);
    const double target = v * 0.25;
    const double p = std::pow(10.0, std::floor(std::log10(target)));
    double step = 10 * p;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * p >= target) {
            step = m * p;
            break;
        }
    AxisTicks ticks;
    ticks.max = round_saturated<int32_t>(4 * step);
    for (int i = 0; i < 5; ++i) ticks.labels[i] = format_thousands(round_saturated<int64_t>((4 - i) * step));
    return ticks;
}

std::string day_label(std::string_view label) {
    // Sunday first, as the service writes them.
    static constexpr std::string_view FRENCH[] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    static constexpr std::pair<std::string_view, std::array<std::string_view, 7>> OTHERS[] = {
        {"en", {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
        {"de", {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
        {"es", {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."}},
        {"it", {"dom", "lun", "mar", "mer", "gio", "ven", "sab"}},
        {"pt", {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."}},
        {"he", {"יום א׳", "יום ב׳", "יום ג׳", "יום ד׳", "יום ה׳", "יום ו׳", "שבת"}},
        {"ja", {"日", "月", "火", "水", "木", "金", "土"}},
    };
    const std::size_t blank = label.find(' ');
    if (blank == std::string_view::npos) return std::string(label);
    const auto day = std::find(std::begin(FRENCH), std::end(FRENCH), label.substr(0, blank));
    const std::string lang = current_lang();
    const auto names = std::find_if(std::begin(OTHERS), std::end(OTHERS), [&](const auto& o) { return o.first == lang; });
    if (day == std::end(FRENCH) || names == std::end(OTHERS)) return std::string(label);
    const std::string_view name = names->second[static_cast<std::size_t>(day - std::begin(FRENCH))];
    const std::string_view rest = label.substr(blank + 1);
    if (lang == "ja") return std::string(rest) + "(" + std::string(name) + ")";
    return std::string(name) + " " + std::string(rest);
}

BarChart bar_chart_rows(const std::vector<ChartPoint>& points, int32_t at_least) {
    int32_t largest = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (i == 0 || points[i].value > largest) largest = points[i].value;
    const AxisTicks axis = axis_ticks(at_least > largest ? at_least : largest);
    BarChart chart;
    chart.ticks = axis.labels;
    chart.axis_max = axis.max;
    for (const auto& p : points)
        chart.rows.push_back({day_label(translate(p.label)), translate(p.short_label),
                              static_cast<float>(p.value) / static_cast<float>(axis.max), p.value});
    return chart;
}

std::string donut_segment_path(double start, double end) {
    if (end - start >= 359.9) return "M 50 4 A 46 46 0 1 1 49.99 4 Z M 50 22 A 28 28 0 1 0 50.01 22 Z";
    const char* flag = end - start > 180 ? "1" : "0";
    std::string path = "M ";
    append_point(path, start, 46);
    path += std::string(" A 46 46 0 ") + flag + " 1 ";
    append_point(path, end, 46);
    path += " L ";
    append_point(path, end, 28);
    path += std::string(" A 28 28 0 ") + flag + " 0 ";
    append_point(path, start, 28);
    path += " Z";
    return path;
}

std::string engine_display_name(std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> KNOWN[] = {
        {"bing", "Bing"},     {"yahoo", "Yahoo"},     {"baidu", "Baidu"},     {"google", "Google"},
        {"yandex", "Yandex"}, {"gemini", "Gemini"},   {"chatgpt", "ChatGPT"}, {"perplexity", "Perplexity"},
    };
    const std::string lower = ascii_lowercase_copy(key);
    for (const auto& [k, name] : KNOWN)
        if (lower == k) return std::string(name);
    if (lower.empty()) return lower;
    size_t i = 0;
    const char32_t first = next_code_point(lower, i);
    return to_upper_full(first) + lower.substr(i);
}

std::vector<EngineRow> engines_to_rows(const std::vector<EngineDto>& engines,
                                       const std::vector<std::string>& selected_keys) {
    std::vector<EngineRow> rows;
    rows.reserve(engines.size());
    for (const auto& e : engines) {
        bool selected = false;
        if (e.available)
            for (const auto& k : selected_keys)
                if (ascii_iequals(k, e.key)) selected = true;
        rows.push_back({e.key, translate(e.label), translate(e.locked_reason), e.available, e.geo, selected});
    }
    return rows;
}

std::vector<EngineProgressRow> engine_progress_rows(const ProcessDto& process) {
    const std::string active = ascii_lowercase_copy(process.active_engine);
    std::vector<EngineProgressRow> rows;
    rows.reserve(process.engines.size());
    for (const auto& e : process.engines) {
        // The key in lower case and never translated: the card finds the
        // engine's logo by it.
        std::string key = ascii_lowercase_copy(e.key.empty() ? e.engine : e.key);
        std::string_view state = "waiting";
        if (e.total >= 1 && e.done >= e.total)
            state = "done";
        else if (!active.empty() && (key == active || ascii_iequals(e.engine, active)))
            state = "running";
        // The state word stays as it is: the engine card tells the states
        // apart by it. The label is the engine's name, never translated.
        std::string label = engine_display_name(e.engine.empty() ? key : e.engine);
        rows.push_back({std::move(key), std::move(label), std::string(state), e.done, e.progress, e.total});
    }
    return rows;
}

std::vector<JobLogRow> job_log_rows(const std::vector<LogDto>& logs,
                                    const std::function<std::string(std::string_view)>& shown_text) {
    JobLogStore& store = job_log_store();
    std::lock_guard guard(store.lock);
    for (auto it = logs.rbegin(); it != logs.rend(); ++it) {
        std::string key = it->id > 0 ? std::to_string(it->id) : it->time + "|" + it->text;
        bool seen = false;
        for (const auto& line : store.lines)
            if (line.key == key) {
                seen = true;
                break;
            }
        if (!seen) store.lines.push_back({std::move(key), it->text, it->time, it->percent});
    }
    if (store.lines.size() > JOB_LOG_CAP)
        store.lines.erase(store.lines.begin(), store.lines.end() - JOB_LOG_CAP);

    std::vector<JobLogRow> rows;
    rows.reserve(store.lines.size());
    for (auto it = store.lines.rbegin(); it != store.lines.rend(); ++it)
        rows.push_back({"", it->percent < 0 ? std::string() : translate(std::to_string(it->percent)),
                        shown_text ? shown_text(it->text) : translate(it->text), translate(it->time)});
    return rows;
}

void clear_job_log() {
    JobLogStore& store = job_log_store();
    std::lock_guard guard(store.lock);
    store.lines.clear();
}

std::string site_count_text(int64_t n) {
    return format_thousands(n) + " " + (n >= 2 ? "sites" : "site");
}

}  // namespace pm
