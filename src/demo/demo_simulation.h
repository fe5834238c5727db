// The simulated job of the discovery mode: GET /process moves it one step
// per advancing poll (a query holding "advance=1"), writes the sitemap
// crawl's lines, finishes it with its completion text, charges its credits
// and removes it; pause and cancel set its flag or drop it.
#pragma once

#include <string_view>

#include "demo/demo_reply.h"

namespace pm {

// GET /process: {ok, active, process}, the job after this poll's advance.
DemoAnswer reply_process(DemoCall& call);

// POST /process/pause {paused}: the flag applied (false unless a boolean).
DemoAnswer reply_process_pause(DemoCall& call);

// POST /process/cancel: drops the job, charging nothing.
DemoAnswer reply_process_cancel(DemoCall& call);

// The number of different addresses the "PING" steps of a job reach.
std::size_t count_distinct_ping_targets(const DemoJob& job);

// The page a crawl line names: its entities decoded as a crawled page
// address's are (decode_page_entities), then the leading "https://",
// "http://" and "www." removed (each as often as it repeats).
std::string crawl_page_of(std::string_view target);

}  // namespace pm
