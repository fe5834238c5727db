// The date texts of the discovery mode's sample data: every demo date is
// "today minus n days" in UTC, written day/month/year.
#pragma once

#include <cstdint>
#include <string>

#include "format.h"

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

// The UTC date `days` days before `now` as DD/MM/YYYY (negative days lie
// ahead); with the time, followed by " à 09:" and the minutes (days × 7)
// mod 60: demo_date_label(now, 34, true) ends in "à 09:58".
std::string demo_date_label(Instant now, int64_t days, bool with_time);

}  // namespace pm
