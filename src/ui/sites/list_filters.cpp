#include "ui/sites/list_filters.h"

#include <ctime>
#include <optional>

#include "text/unicode.h"

namespace pm {

namespace {

// The date written in the first ten bytes of a time stamp ("%Y-%m-%d").
std::optional<std::chrono::year_month_day> stamp_date(const std::string& ts) {
    if (ts.size() < 10) return std::nullopt;
    // Ten bytes that end inside a character are no date.
    if (ts.size() > 10 && (static_cast<unsigned char>(ts[10]) & 0xC0) == 0x80) return std::nullopt;
    const std::string head = ts.substr(0, 10);
    std::tm tm{};
    // The whole ten bytes are the date: "2026-11-5 " is no date.
    const char* end = strptime(head.c_str(), "%Y-%m-%d", &tm);
    if (!end || *end != '\0') return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(tm.tm_year + 1900), std::chrono::month(tm.tm_mon + 1),
                                     std::chrono::day(tm.tm_mday)};
    if (!date.ok()) return std::nullopt;
    return date;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

bool history_entry_passes(const Entry& entry, const HistoryFilterValues& values) {
    if (!values.kind.empty() && values.kind != entry.kind) return false;
    if (!values.result.empty() && values.result != entry.result) return false;
    if (values.period_days > 0) {
        const auto date = stamp_date(entry.ts);
        if (!date) return false;
        const auto days = (std::chrono::sys_days(values.today) - std::chrono::sys_days(*date)).count();
        if (days >= values.period_days) return false;
    }
    if (values.search.empty()) return true;
    return contains(to_lower_full(entry.site), values.search) || contains(to_lower_full(entry.detail), values.search);
}

FilteredList<Entry, HistoryFilterValues> filter_history_entries(const std::vector<Entry>& entries,
                                                                HistoryFilterValues values) {
    return {entries, std::move(values), &history_entry_passes};
}

}  // namespace pm
