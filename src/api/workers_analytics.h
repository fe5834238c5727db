// The workers of the visitor statistics and of the site guardian: the
// statistics and script state, the live map, the alert switches, the
// guardian, and the three files saved into the analytics export folder
// (the PDF report, the WordPress extension, the visit journal as CSV).
#pragma once

#include <cstdint>
#include <string>

#include "api/endpoints_analytics.h"
#include "api/workers_files.h"
#include "app/handler_context.h"

namespace pm {

ApiResult<LaAlertesResp> set_analytics_alert_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const std::string& key, bool on);
ApiResult<LaAlertesResp> fetch_analytics_alerts_task(const HandlerContext& ctx, std::uint64_t epoch);
// The whole visit journal as the service's CSV text (for an Excel or PDF export).
ApiResult<std::string> fetch_analytics_export_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                   const AnalyticsQuery& filters);
ApiResult<AnalyticsInfo> fetch_analytics_info_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                   const AnalyticsQuery& filters);
ApiResult<AnalyticsStatus> fetch_analytics_status_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<GdResp> fetch_guardian_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<GdResp> reactivate_guardian_site_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                const std::string& site);
ApiResult<LaCarteResp> fetch_live_map_task(const HandlerContext& ctx, std::uint64_t epoch,
                                           const AnalyticsQuery& filters);

// Downloads once (the download alone is repeated after a renewal), then
// saves the bytes at `destination` through a temporary name. A save failure
// is a UserText error: "Impossible de créer le dossier : ..." or
// "Impossible d'enregistrer le fichier : ..." (report, extension),
// "Impossible d'enregistrer l'export : ..." (CSV).
ApiResult<FileSaved> save_analytics_pdf_report_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                    const AnalyticsQuery& filters, const std::string& destination);
ApiResult<FileSaved> download_wordpress_extension_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                       const std::string& site_slug, const std::string& destination);
ApiResult<FileSaved> save_analytics_csv_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const AnalyticsQuery& filters, const std::string& destination);

}  // namespace pm
