// The discovery mode's visitor statistics of a period (`LaStats`), worked
// out from a demo site's visits: the window of the period, the attributes
// each visit is given (origin, browser, system, screen, language,
// conversion), the ranked breakdown tables, and the series and summary
// figures of demo_la_series.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/demo_visits.h"

namespace pm {

// Counts per key, keys in byte order.
using DemoCounts = std::map<std::string, int64_t, std::less<>>;
// Counts per dimension ("origines", "pays", ...).
using DemoTally = std::map<std::string, DemoCounts, std::less<>>;

// Click filters as the statistics request gives them: (key, value) pairs
// such as ("source", "google"), ("detail", "ChatGPT"), ("pays", "FR").
using DemoFilters = std::vector<std::pair<std::string, std::string>>;

// The statistics of the `days` days before `now` of a site's visits (newest
// first), as a `LaStats` object: only the visits that every filter keeps
// are counted, each visit keeping the attributes it has unfiltered. A pure
// function of its arguments. Its sentences are written in `lang`.
nlohmann::json demo_la_stats(const std::vector<DemoVisit>& visits, std::string_view site, int64_t days, Instant now,
                             const DemoFilters& filters = {}, std::string_view lang = "fr");

// At most `limit` (key, count) pairs, the largest counts first, equal counts
// in byte order of their keys.
std::vector<std::pair<std::string_view, int64_t>> rank_counts(const DemoCounts& counts, std::size_t limit);

// At most `limit` rows {cle, label, total}, the largest counts first, equal
// counts in byte order of their keys.
nlohmann::json demo_top_items(const DemoCounts& counts, std::size_t limit);

// Takes the dimension out of the tally and ranks it; each row's label is
// its page path under `site` ("/" for the site itself).
nlohmann::json demo_page_items(DemoTally& tally, std::string_view site, std::string_view dimension,
                               std::size_t limit);

}  // namespace pm
