// The built-in pictures of the discovery mode's sample sites (640 x 400
// JPEG, one per trade, addressed "demo://" and the trade word), the picture
// address of a site address, and the date texts of the demo job history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/format.h"

namespace pm {

// The bytes of the picture of "demo://yoga", "demo://atelier",
// "demo://avocat", "demo://garage" or "demo://boulangerie" (exact text);
// nothing for any other address. The bytes live for the whole run.
std::optional<std::string_view> demo_screenshot(std::string_view address);

// "demo://" and the first trade word the address names (its foreign sample
// domains taken as the French ones, any case); "" when it names none.
std::string demo_capture_url(std::string_view site_address);

// The local date `days` days before `now` as "%Y-%m-%d", a blank and the
// time of day given ("2026-11-03 16:03").
std::string demo_history_time(Instant now, int64_t days, std::string_view time_of_day);

}  // namespace pm
