// The UI side of the statistics screen's e-mail alerts and site guardian.
#pragma once

#include <string>
#include <vector>

#include "api/workers_analytics.h"
#include "app_window.h"
#include "handler_context.h"

namespace pm {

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
