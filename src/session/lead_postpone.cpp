#include "session/lead_postpone.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace pm {
namespace {

constexpr std::string_view PREFIX = "plus_tard:";

std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Exactly YYYY-MM-DD, and a day that exists.
std::optional<std::chrono::year_month_day> read_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto y = digits(text.substr(0, 4));
    auto m = digits(text.substr(5, 2));
    auto d = digits(text.substr(8, 2));
    if (!y || !m || !d) return std::nullopt;
    std::chrono::year_month_day day{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                    std::chrono::day(static_cast<unsigned>(*d))};
    if (!day.ok()) return std::nullopt;
    return day;
}

}  // namespace

std::string postponed_lead_value(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return std::string(PREFIX) + text;
}

bool lead_postponed_recently(std::string_view lead, std::chrono::year_month_day today) {
    if (lead.size() < PREFIX.size() || lead.substr(0, PREFIX.size()) != PREFIX) return false;
    const auto day = read_date(lead.substr(PREFIX.size()));
    if (!day) return false;
    const auto elapsed = std::chrono::sys_days(today) - std::chrono::sys_days(*day);
    return elapsed.count() < LEAD_POSTPONE_DAYS;
}

std::chrono::year_month_day local_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace pm
