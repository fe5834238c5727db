// The date texts of the discovery mode's sample data: every demo date is
// "today minus n days" in UTC, written day/month/year.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/format.h"

namespace pm {

inline constexpr Instant DAY_SECONDS = 86400;

struct DemoDate {
    int64_t year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The UTC calendar date (proleptic Gregorian) of a day counted from 1970-01-01.
DemoDate date_of_day(int64_t day_number);

// The day number of an instant in UTC (rounded down before 1970).
int64_t utc_day_number(Instant t);

// The number written with at least two digits: 3 gives "03".
std::string two_digits(int64_t n);

// The French weekday abbreviation of a day counted from 1970-01-01 (a
// Thursday, "jeu."), rounded down for days before it.
std::string_view weekday_abbreviation(int64_t day_number);

// "2026-11-03", "03/11/2026", "03/11" and "mar. 03/11" for a day counted
// from 1970-01-01.
std::string iso_day_text(int64_t day_number);
std::string day_month_year_text(int64_t day_number);
std::string day_month_text(int64_t day_number);
std::string weekday_day_month_text(int64_t day_number);

// The time within the day of `t` as HH:MM:SS (UTC; add an offset for
// another zone).
std::string time_of_day_text(Instant t);
// The same in the machine's local time, as the clock on the desktop shows it.
std::string local_time_of_day_text(Instant t);

// Rounded down, also for negative numbers.
int64_t floor_div(int64_t a, int64_t b);

// The UTC date `days` days before `now` as DD/MM/YYYY (negative days lie
// ahead); with the time, followed by " à 09:" and the minutes (days × 7)
// mod 60: demo_date_label(now, 34, true) ends in "à 09:58".
std::string demo_date_label(Instant now, int64_t days, bool with_time);

// The day number of the date a text begins with, written DD/MM/YYYY as
// demo_date_label writes it; nothing when it begins with no valid date.
std::optional<int64_t> day_of_date_text(std::string_view text);

}  // namespace pm
