// The visitor-statistics onboarding: which of the account's sites still
// wait for the tracking script, and what a check tells the user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/records_analytics.h"
#include "sites/site_key.h"

namespace pm {

// True for a page on an outside platform (reviews, maps, social networks,
// directories, marketplaces, ...): not a site of the user's own.
bool is_third_party_page(std::string_view address);

// The sites of a status reply that still wait for visits ("missing" first,
// then "stale", each in reply order), outside platforms left out.
std::vector<AnalyticsStatusSite> sites_waiting_for_visits(const std::vector<AnalyticsStatusSite>& sites);

// Those whose site key is not hidden.
std::vector<AnalyticsStatusSite> sites_not_hidden(const std::vector<AnalyticsStatusSite>& sites,
                                                  const std::vector<std::string>& hidden_keys);

// What a check asked by the user says, in French, and its toast kind, from
// the sites still waiting and the addresses the list showed before. It is
// translated where it is shown (a toast again at each change of language).
struct CheckOutcome {
    std::string message;
    std::string kind;
    bool operator==(const CheckOutcome&) const = default;
};
CheckOutcome check_outcome(const std::vector<AnalyticsStatusSite>& waiting, const std::vector<std::string>& shown_urls);

}  // namespace pm
