// Operations on the list, record and busy-flag properties of UiState that
// several handlers share. UI thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_analytics.h"
#include "api/records_visit_point.h"

#include "ui/window/app_window.h"

class UiState;

namespace pm {

// Everything the window holds for the account that leaves (sign-out,
// session expiry, a switch between an account and a client account, the
// start of discovery mode): every UiState property back to its default and
// every list emptied, but for what belongs to the program rather than to an
// account (window, language, theme, sound, software update, the login
// screen's own views, discovery mode's prompt and scenes, the help centre,
// the places the views publish), the flags that the caller of a switch sets
// itself, and the busy flags of requests still out, which their replies
// clear. A property added to UiState is the account's unless it is named
// here as the program's.
void forget_account_state(UiState& ui);

// The names of the UiState properties that forget_account_state keeps.
std::span<const std::string_view> program_state_names();

// The account-data reset of the lists (sign-out, session expiry, a switch
// between an account and a client account, the start of discovery mode):
// empties the dashboard alerts, the visit journal, the automatic-update and
// sitemap sites, the activity feed and the e-mails, ends the dashboard's
// wait for data, and puts the e-mail list on page 1 of 1 with a total of 0.
// The busy flags of the downloads are left as they are.
void reset_account_lists(UiState& ui);

// Where a visit came from, without its country: the town with its postcode
// in brackets ("Lyon (69003)"), then the region, joined with " · "; a part
// that is empty or "-" once trimmed is unknown, a postcode without a town
// is left out, and "—" stands for a place not known at all. Not translated.
std::string visit_place_text(std::string_view town, std::string_view postcode, std::string_view region);

// The visit journal's rows from the statistics reply (the country apart
// from the place, "-" when unknown; every text translated; the kind of
// device read from the service's own label, so that its icon never depends
// on a translation), and its page count (at least 1).
void set_visit_journal(UiState& ui, const std::vector<AnalyticsRowDto>& rows, int64_t page_count);

// The dashboard's visits chart: one bar per point, its value over the
// rounded axis maximum of axis_ticks, and that axis's five labels.
void set_visits_chart(UiState& ui, const std::vector<VisitPoint>& points);

// The downloads of the visitor-analytics screens, each run one at a time.
enum class GuardedDownload { AnalyticsPdf, WordPressExtension, AnalyticsCsv };

// Marks the download as running and returns true; false while it already
// runs, and the request is then dropped.
bool begin_guarded_download(UiState& ui, GuardedDownload download);

// Marks the download as ended: its result handler calls it before showing
// the outcome.
void end_guarded_download(UiState& ui, GuardedDownload download);

}  // namespace pm
