// The discovery mode's visitor paths: the page sequences of the demo site,
// the paths that ended in a contact and the latest visits one by one.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "text/format.h"

namespace pm {

// The paths of a period of `days` days whose last 30 days at most hold
// `visits` visits, at `now`; a path no visit followed is left out.
nlohmann::json demo_paths(int64_t visits, int64_t days, Instant now);

}  // namespace pm
