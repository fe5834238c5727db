// The discovery mode's e-mail prompt put off with "Plus tard": the value the
// lead_decouverte preference keeps ("plus_tard:" and the local date as
// YYYY-MM-DD) and whether that choice still holds.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace pm {

// How long a "Plus tard" keeps the prompt away when leaving the discovery
// mode, in whole days.
inline constexpr int LEAD_POSTPONE_DAYS = 30;

// "plus_tard:" followed by the date, for instance "plus_tard:2026-12-19".
std::string postponed_lead_value(std::chrono::year_month_day day);

// True when the value is "plus_tard:" with a readable date YYYY-MM-DD and
// today lies less than LEAD_POSTPONE_DAYS days after it (a date after
// today counts as less). Any other value, an impossible date included,
// does not hold.
bool lead_postponed_recently(std::string_view lead, std::chrono::year_month_day today);

// Today in the local time zone.
std::chrono::year_month_day local_today();

}  // namespace pm
