// The statistics screen's exports, copies and live-map refresh: one block,
// the summary, the journal or the complete workbook saved into the
// analytics export folder; a block, the summary or the tracking script put
// on the clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "analytics/export_table.h"
#include "analytics/live_map.h"
#include "api/endpoints_analytics.h"
#include "api/executors.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// An export menu: the key of what to export and "csv", "xlsx" or "pdf".
// The journal comes whole from the service (Excel and PDF one at a time);
// everything else is written at once from what the screen holds.
void export_analytics_data(AppWindow& window, const HandlerContext& ctx, const std::string& key,
                           const std::string& format);
// The whole journal's rows arrived from the service (or not).
void apply_journal_export_result(AppWindow& window, const HandlerContext& ctx, const std::string& format,
                                 const ApiResult<std::string>& result, bool current);
// The bytes saved under `name` in the analytics export folder, the outcome
// shown, the file opened (the folder when it cannot be).
void save_export_file(AppWindow& window, const std::string& name, const std::string& bytes,
                      const std::string& message);
// A saved file opened in the user's default application; when none opens
// it, a WARN line and its folder opened instead.
void open_saved_export(const std::string& path);
void export_complete_workbook(AppWindow& window);

// The block's table on the clipboard, tab-separated.
void copy_analytics_block(AppWindow& window, const std::string& key);
// The service's summary of the period on the clipboard.
void copy_analytics_summary(AppWindow& window);
// The chosen site's tracking snippet on the clipboard.
void copy_tracking_script(AppWindow& window);

// Fetches the live map for the screen's query, also while an earlier
// refresh is still out; the reply counts only while no newer statistics
// fetch has started and no later refresh's answer is shown, and a failure
// is dropped.
struct LiveMapRequest {
    std::uint64_t generation = 0;  // the statistics fetch it was sent under
    std::uint64_t number = 0;      // the refresh's number, from 1
};
void refresh_live_map(AppWindow& window, const HandlerContext& ctx);
void apply_live_map_result(AppWindow& window, LiveMapRequest request, const ApiResult<LaCarteResp>& result,
                           bool current);
// The live map card shown with that content.
void show_live_map(UiState& ui, const LiveMapView& view);

}  // namespace pm
