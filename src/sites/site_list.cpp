#include "sites/site_list.h"

#include <algorithm>
#include <ctime>

#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

// The last-update time as the order of the update page reads it.
DueKey update_key(const SiteItem& site, Instant now) {
    DueKey key = due_sort_key_at(site.updated_at, UPDATE_PERIOD_DAYS, now);
    if (key.invalid) key = due_sort_key_at(site.updated_label, UPDATE_PERIOD_DAYS, now);
    return key;
}

bool update_tab_passes(const SiteItem& site, std::string_view tab) {
    if (tab == "active") return site.status == "auto";
    if (tab == "inactive") return site.status != "auto";
    return true;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

bool site_passes(const SiteItem& site, const SiteFilterValues& values) {
    if (!values.tab.empty() && values.tab != "all" && values.tab != site.status) return false;
    if (values.search.empty()) return true;
    return contains(fold_accents(site.title), values.search) || contains(fold_accents(site.url), values.search) ||
           contains(fold_accents(site.description), values.search);
}

FilteredList<SiteItem, SiteFilterValues> filter_sites(const std::vector<SiteItem>& sites, SiteFilterValues values) {
    return {sites, std::move(values), &site_passes};
}

std::vector<SiteItem> visible_sites_for(const std::vector<SiteItem>& cached, const SiteListInputs& in, Instant now) {
    const bool update_page = in.page == "update";
    const SiteFilterValues values{update_page ? std::string("all") : in.sites_filter,
                            fold_accents(trim_white_space(update_page ? in.update_search : in.sites_search))};
    std::vector<SiteItem> kept;
    FilteredList<SiteItem, SiteFilterValues> passing = filter_sites(cached, values);
    while (const SiteItem* site = passing.next())
        if (!update_page || update_tab_passes(*site, in.update_filter)) kept.push_back(*site);
    if (!update_page) return kept;

    // Keys computed once, then sorted: a comparator that reads the clock
    // could see two orders in one sort.
    std::vector<std::pair<DueKey, std::size_t>> keys;
    keys.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) keys.emplace_back(update_key(kept[i], now), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SiteItem> ordered;
    ordered.reserve(kept.size());
    for (const auto& k : keys) ordered.push_back(std::move(kept[k.second]));
    return ordered;
}

std::string site_host(std::string_view address) {
    std::string text = to_lower_full(trim_white_space(address));
    if (const size_t scheme = text.find("://"); scheme != std::string::npos) text.erase(0, scheme + 3);
    if (text.starts_with("www.")) text.erase(0, 4);
    text.resize(std::min(text.size(), text.find_first_of("/?#:")));
    return text;
}

NextUpdate next_update(std::string_view updated_at, Instant now) {
    const Instant last = parse_rfc3339_text(updated_at).value_or(0);
    constexpr Instant PERIOD = UPDATE_PERIOD_DAYS * 86400;
    if (last <= now - PERIOD) return {"Aujourd'hui", true};
    const std::time_t due = static_cast<std::time_t>(last + PERIOD);
    std::tm local{};
    char buf[32];
    if (!localtime_r(&due, &local) || std::strftime(buf, sizeof buf, "%d/%m/%Y", &local) == 0 || local.tm_year > 8099)
        return {"", false};
    return {buf, false};
}

}  // namespace pm
