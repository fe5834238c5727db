// The discovery mode's live map: who is on the demo site in the last 30
// minutes, in the towns of the demo visits.
#pragma once

#include <nlohmann/json.hpp>

#include "demo/demo_reply.h"
#include "text/format.h"

namespace pm {

// The map at `now`: a handful of towns whose counts move from one minute to
// the next, one of them reached from an AI assistant.
nlohmann::json demo_live_map(Instant now);

// GET /analytics/carte.
DemoAnswer reply_live_map(DemoCall& call);

}  // namespace pm
