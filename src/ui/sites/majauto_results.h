// The automatic-update page on the UI thread: the service's state loaded
// into the page's rows and counters, and the cancellation of a site's
// subscription.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/workers_tools.h"
#include "ui/window/app_window.h"
#include "text/format.h"
#include "app/handler_context.h"

namespace pm {

// The domain shown for a site address: without leading "https://" and
// "http://", cut at the first "/", without leading "www." (exact,
// case-sensitive comparisons).
std::string display_domain(std::string_view address);

// The sites in due order at `now`: readable last updates first, by due
// instant (three days after the last update, an overdue site at the start
// of the day), then older last update first; ties keep the reply's order.
std::vector<MajAutoSiteDto> sites_in_due_order(std::vector<MajAutoSiteDto> sites, Instant now);

// Empties the page's error, marks it loading while it shows no row, and
// fetches the service's state in a worker.
void load_majauto_info(AppWindow& window, const HandlerContext& ctx);

// The worker's result: the counters, the share of active sites and the rows
// on success, else the error text (unless the session handling took it).
void apply_majauto_info(AppWindow& window, const HandlerContext& ctx, const ApiResult<MajAutoInfo>& result,
                        Instant now);

// A screenshot that has just reached the picture store: the rows that show
// that address take it (a row whose address it is not stays as it is).
void show_arrived_majauto_screenshot(UiState& ui, const std::string& address);

// The confirmation of the cancellation dialog: cancels the subscription of
// the site it asks about, one at a time; the dialog closes with the reply.
void cancel_majauto_subscription(AppWindow& window, const HandlerContext& ctx);

// The cancellation's reply: a success toast then the page and the sites
// list reloaded, or an error toast.
void finish_majauto_cancel(AppWindow& window, const HandlerContext& ctx, const ApiResult<TitledMessage>& result);

}  // namespace pm
