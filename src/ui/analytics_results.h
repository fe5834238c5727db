// The UI side of the statistics onboarding, the statistics screen's e-mail
// alerts and the site guardian.
#pragma once

#include <string>
#include <vector>

#include "api/workers_analytics.h"
#include "app_window.h"
#include "handler_context.h"

namespace pm {

// The onboarding's status request (one at a time; none in discovery mode).
// A manual check clears the check message first and, once answered, says
// which of the sites shown now receive visits.
struct StatusCheck {
    std::string account;                 // the account key when it started
    std::vector<std::string> shown_urls;  // the addresses the rows showed
    bool manual = false;
};
void refresh_analytics_status(AppWindow& window, const HandlerContext& ctx, bool manual);
void apply_analytics_status(AppWindow& window, const HandlerContext& ctx, const StatusCheck& check,
                            const ApiResult<AnalyticsStatus>& result);
// The rows (at most three) and the count beyond them, from the last status
// applied and the account's hidden sites.
void refresh_analytics_onboarding(AppWindow& window);
// Hides a site from the onboarding for the signed-in account (nothing in
// discovery mode): kept in the preferences, the rows rebuilt.
void hide_onboarding_site(AppWindow& window, const HandlerContext& ctx, const std::string& site);

// An alert switch flipped: the change sent, the list as the service holds
// it shown again.
void toggle_analytics_alert(AppWindow& window, const HandlerContext& ctx, const std::string& key, bool on);
void finish_analytics_alert_change(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<LaAlertesResp>& result, bool current);

void reload_analytics_alerts(AppWindow& window, const HandlerContext& ctx);
// A failed read only says there are no alerts; the rows stay.
void show_analytics_alerts_result(AppWindow& window, const HandlerContext& ctx,
                                  const ApiResult<LaAlertesResp>& result, bool current);
void show_analytics_alerts(AppWindow& window, const std::vector<LaAlerte>& alerts);

// The guardian's reactivate action; refused while an earlier one runs.
void reactivate_guardian(AppWindow& window, const HandlerContext& ctx, const std::string& site);
void finish_guardian_reactivation(AppWindow& window, const HandlerContext& ctx, const ApiResult<GdResp>& result,
                                  bool current);

void reload_guardian(AppWindow& window, const HandlerContext& ctx);
void show_guardian_result(AppWindow& window, const HandlerContext& ctx, const ApiResult<GdResp>& result,
                          bool current);

}  // namespace pm
