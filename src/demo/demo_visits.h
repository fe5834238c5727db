// The visits of a demo site: every statistics request regenerates, from the
// site's address and the present moment, the single visits of the last 60
// days. The address seeds the draws, so one address always gives the same
// pattern; the times are placed back from `now`, so the journal always ends
// with the visits of the last minutes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/format.h"

namespace pm {

struct DemoVisit {
    std::string ip;   // "82.14.201.7"
    std::string url;  // the site address without trailing "/" and a page path
    std::string ville, cp, region;
    std::string pays;  // two-letter code; the four place texts are "-" for an unknown place
    Instant ts = 0;
    std::uint32_t device = 1;  // 1 desktop, 2 mobile, 3 tablet
};

// The service's French word for a visit's device: "Ordinateur", "Mobile",
// "Tablette", "Inconnu" for any other number.
std::string_view demo_device_label(std::uint32_t device);

// About a thousand visits of the 60 days before `now` (0 stands for any
// earlier clock), newest first.
std::vector<DemoVisit> demo_visits(std::string_view address, Instant now);

// The date and time of `ts` at UTC+2 (no daylight-saving rule):
// "2026-11-03 09:05:07" with `iso`, else "03/11/2026 09:05:07".
std::string demo_local_time_text(Instant ts, bool iso);

// The day number of `t` at UTC+2, counted from 1970-01-01 (rounded down).
int64_t demo_local_day(Instant t);

}  // namespace pm
