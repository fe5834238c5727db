#include "demo/demo_dates.h"

#include <chrono>

namespace pm {
namespace {

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t floor_mod(int64_t a, int64_t b) { return a - floor_div(a, b) * b; }

}  // namespace

DemoDate date_of_day(int64_t day_number) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{day_number}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int64_t utc_day_number(Instant t) { return floor_div(t, DAY_SECONDS); }

std::string two_digits(int64_t n) {
    std::string s = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + s : s;
}

std::string demo_date_label(Instant now, int64_t days, bool with_time) {
    const DemoDate d = date_of_day(utc_day_number(now - days * DAY_SECONDS));
    std::string text = two_digits(d.day) + "/" + two_digits(d.month) + "/" + std::to_string(d.year);
    if (with_time) text += " à 09:" + two_digits(floor_mod(days * 7, 60));
    return text;
}

}  // namespace pm
