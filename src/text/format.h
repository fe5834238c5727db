// Numbers, dates and the time of day as text for the user, in the current UI
// language, and the reader of the date texts found in the service's records.
// Everything reads the current language, the clock and the local time zone at
// the moment of the call; nothing keeps state, so any thread may call it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pm {

// Seconds since 1970-01-01 00:00:00 UTC.
using Instant = int64_t;

// Reads an RFC 3339 date-time alone, trimmed of white space: the date, "T"
// (or "t" or a blank), the time to the second, an optional fraction and
// "Z" or the offset.
std::optional<Instant> parse_rfc3339_text(std::string_view text);

// Reads RFC 3339 ("2026-03-13T09:30:00+01:00"), "2026-03-13 09:30:00",
// "13/03/2026 09:30", "13/03/2026 à 09:30" (local time), or a date alone in
// the first ten characters ("13/03/2026", "2026-03-13": local midnight).
// Nothing for an unusable text, an impossible date or a skipped local time;
// a local time that occurs twice gives the earlier instant.
std::optional<Instant> parse_date_text(std::string_view text);

// The order of things that fall due again a fixed period after their date:
// readable dates first, then by due instant, then by the date itself.
struct DueKey {
    uint8_t invalid = 1;  // 0 for a readable date
    int64_t due = 0;
    int64_t at = 0;
    auto operator<=>(const DueKey&) const = default;
};

// The due key of a date text for a period in days, against the clock.
DueKey due_sort_key(std::string_view text, int64_t period_days);
// The same at a given present moment.
DueKey due_sort_key_at(std::string_view text, int64_t period_days, Instant now);

// The integer with its digits grouped by three in the current language
// (French groups with U+00A0).
std::string format_thousands(int64_t n);

// "Bonjour Marie", "Good evening Marie", "Marieさん、こんにちは" for the current
// local time; the greeting alone when the trimmed name is empty.
std::string greeting_for_hour(std::string_view first_name);
// The same at a given moment.
std::string greeting_at(std::string_view first_name, Instant now);

// Today's local date in full: "Vendredi 13 mars 2026", "Friday, March 13, 2026".
std::string long_date_text();
// The same for the local date of a given moment.
std::string long_date_at(Instant now);

}  // namespace pm
