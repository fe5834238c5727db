#include "demo/demo_dates.h"

#include <chrono>
#include <ctime>

namespace pm {
namespace {

int64_t floor_mod(int64_t a, int64_t b) { return a - floor_div(a, b) * b; }

}  // namespace

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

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

std::string_view weekday_abbreviation(int64_t day_number) {
    static constexpr std::string_view WEEKDAYS[7] = {"jeu.", "ven.", "sam.", "dim.", "lun.", "mar.", "mer."};
    return WEEKDAYS[floor_mod(day_number, 7)];
}

std::string iso_day_text(int64_t day_number) {
    const DemoDate d = date_of_day(day_number);
    return std::to_string(d.year) + "-" + two_digits(d.month) + "-" + two_digits(d.day);
}

std::string day_month_year_text(int64_t day_number) {
    return day_month_text(day_number) + "/" + std::to_string(date_of_day(day_number).year);
}

std::string day_month_text(int64_t day_number) {
    const DemoDate d = date_of_day(day_number);
    return two_digits(d.day) + "/" + two_digits(d.month);
}

std::string weekday_day_month_text(int64_t day_number) {
    return std::string(weekday_abbreviation(day_number)) + " " + day_month_text(day_number);
}

std::string time_of_day_text(Instant t) {
    const int64_t s = floor_mod(t, DAY_SECONDS);
    return two_digits(s / 3600) + ":" + two_digits(s / 60 % 60) + ":" + two_digits(s % 60);
}

std::string local_time_of_day_text(Instant t) {
    const std::time_t seconds = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::string demo_date_label(Instant now, int64_t days, bool with_time) {
    std::string text = day_month_year_text(utc_day_number(now - days * DAY_SECONDS));
    if (with_time) text += " à 09:" + two_digits(floor_mod(days * 7, 60));
    return text;
}

std::optional<int64_t> day_of_date_text(std::string_view text) {
    if (text.size() < 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    int64_t fields[3] = {0, 0, 0};
    const std::string_view parts[3] = {text.substr(0, 2), text.substr(3, 2), text.substr(6, 4)};
    for (int k = 0; k < 3; ++k)
        for (char c : parts[k]) {
            if (c < '0' || c > '9') return std::nullopt;
            fields[k] = fields[k] * 10 + (c - '0');
        }
    using namespace std::chrono;
    const year_month_day date{year{static_cast<int>(fields[2])}, month{static_cast<unsigned>(fields[1])},
                              day{static_cast<unsigned>(fields[0])}};
    if (!date.ok()) return std::nullopt;
    return sys_days{date}.time_since_epoch().count();
}

}  // namespace pm
