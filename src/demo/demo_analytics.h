// The discovery mode's answer to GET /analytics: the site picker, the
// headline counters, a 30-day series, the visit journal with its search,
// sorting and paging, the statistics of the chosen period with their
// summary text, and the tracking snippets. Rebuilt from the demo site list
// and the chosen site's visits at every request; nothing is stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/demo_la_stats.h"
#include "demo/demo_reply.h"
#include "demo/demo_visits.h"

namespace pm {

// The analytics sites of the demo account and the one a request is about.
struct DemoAnalyticsSite {
    nlohmann::json sites = nlohmann::json::array();  // {slug, title, url} per site, in list order
    std::string slug;                                // empty without a site
    std::string url;                                 // empty without a site or address
};

// The site whose slug is `wanted` (exact bytes), else the first one; the
// titles as the list names the sites.
DemoAnalyticsSite demo_analytics_site(const nlohmann::json& site_list, std::string_view wanted);

// The same over the demo state, under its lock (for the discovery mode's
// exports, which run outside the answerer).
DemoAnalyticsSite demo_analytics_site(DemoState& state, std::string_view wanted);

// The `jours` of a query when it is 1, 7, 30, 90 or 365; else 30.
int64_t demo_period_days(std::string_view query);

// The click filters of a query: each "f[key]" with a value, in query order.
DemoFilters demo_click_filters(std::string_view query);

// Whether every one of the lower-cased words is found in the visit: in its
// address, city, postal code, region, page, country, device word or time.
bool visit_matches_search(const DemoVisit& visit, const std::vector<std::string>& words);

// One line of the visit journal: its number (from 1) and its visit.
struct JournalEntry {
    int64_t row = 0;
    const DemoVisit* visit = nullptr;
};

// Whether `a` comes before `b` in the journal sorted by `column`, ascending
// or not ("date", "row" and "id" keep the journal's own order and are
// handled by the caller).
bool compare_journal_entries(const JournalEntry& a, const JournalEntry& b, std::string_view column, bool ascending);

// The /analytics reply for a query ("site=...&jours=30&page=2..."), its
// sentences written in `lang`.
nlohmann::json demo_analytics_reply(const nlohmann::json& site_list, std::string_view query, Instant now,
                                    std::string_view lang);

// GET /analytics, routed by the answerer.
DemoAnswer reply_analytics(DemoCall& call);

}  // namespace pm
