// The site list of the sites page and of the update page: which cached
// sites show and in what order, the host of an address, and when a site
// may next be updated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/records_sites.h"
#include "app/filtered_list.h"
#include "text/format.h"

namespace pm {

inline constexpr std::int64_t UPDATE_PERIOD_DAYS = 7;

struct SiteFilterValues {
    std::string tab;     // "all", "active", "inactive"; empty is "all"
    std::string search;  // already folded with fold_accents; empty: no search
};

// The tab equal to the site's status byte for byte (or "all"/empty), and the
// folded title, address or description holding the search text.
bool site_passes(const SiteItem& site, const SiteFilterValues& values);

// The sites that pass, one call of next() at a time, in list order.
FilteredList<SiteItem, SiteFilterValues> filter_sites(const std::vector<SiteItem>& sites, SiteFilterValues values);

// What the two pages filter by.
struct SiteListInputs {
    std::string page;           // the current page
    std::string sites_search;   // sites page: search field
    std::string sites_filter;   // sites page: status tab ("all", "auto", ...)
    std::string update_search;  // update page: search field
    std::string update_filter;  // update page: "active", "inactive" or anything for all
};

// The sites to show, in order. On the sites page: the cached order, kept
// by the tab and the accent-folded search of title, address or
// description. On the update page: the search only, then "active" (status
// "auto") or "inactive", ordered by when an update falls due (overdue
// first, oldest first; undated last), stable. `now` is read once by the
// caller, so every key of one pass is computed against the same moment.
std::vector<SiteItem> visible_sites_for(const std::vector<SiteItem>& cached, const SiteListInputs& in, Instant now);

// The host of an address: trimmed, lower-cased, without scheme and one
// "www.", cut at the first "/", "?", "#" or ":".
std::string site_host(std::string_view address);

struct NextUpdate {
    std::string label;  // "Aujourd'hui", or the local date "%d/%m/%Y" (empty when out of range)
    bool can_update_now = false;
};

// A site may be updated again 7 days after its last update; an unreadable
// date counts as long ago.
NextUpdate next_update(std::string_view updated_at, Instant now);

}  // namespace pm
