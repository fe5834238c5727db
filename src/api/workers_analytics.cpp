#include "api/workers_analytics.h"

#include "api/renewal.h"
#include "api/workers_files.h"

namespace pm {
namespace {

constexpr std::string_view kFileFailure = "Impossible d'enregistrer le fichier : ";
constexpr std::string_view kExportFailure = "Impossible d'enregistrer l'export : ";

}  // namespace

ApiResult<LaAlertesResp> set_analytics_alert_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const std::string& key, bool on) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return set_analytics_alert(api, token, key, on);
    });
}

ApiResult<LaAlertesResp> fetch_analytics_alerts_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_analytics_alerts(api, token);
    });
}

ApiResult<std::string> fetch_analytics_export_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                   const AnalyticsQuery& filters) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return download_visits_csv(api, token, filters);
    });
}

ApiResult<AnalyticsInfo> fetch_analytics_info_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                   const AnalyticsQuery& filters) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return fetch_analytics_info(api, token, filters);
    });
}

ApiResult<AnalyticsStatus> fetch_analytics_status_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_analytics_status(api, token);
    });
}

ApiResult<GdResp> fetch_guardian_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_guardian(api, token);
    });
}

ApiResult<GdResp> reactivate_guardian_site_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                const std::string& site) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return reactivate_guardian_site(api, token, site);
    });
}

ApiResult<LaCarteResp> fetch_live_map_task(const HandlerContext& ctx, std::uint64_t epoch,
                                           const AnalyticsQuery& filters) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return fetch_live_map(api, token, filters);
    });
}

ApiResult<FileSaved> save_analytics_pdf_report_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                    const AnalyticsQuery& filters, const std::string& destination) {
    return save_download(call_with_session(ctx, epoch,
                                      [&](const ApiContext& api, const std::string& token) {
                                          return download_analytics_pdf(api, token, filters);
                                      }),
                    destination, kFileFailure);
}

ApiResult<FileSaved> download_wordpress_extension_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                       const std::string& site_slug, const std::string& destination) {
    return save_download(call_with_session(ctx, epoch,
                                      [&](const ApiContext& api, const std::string& token) {
                                          return download_wordpress_extension(api, token, site_slug);
                                      }),
                    destination, kFileFailure);
}

ApiResult<FileSaved> save_analytics_csv_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const AnalyticsQuery& filters, const std::string& destination) {
    return save_download(call_with_session(ctx, epoch,
                                      [&](const ApiContext& api, const std::string& token) {
                                          return download_visits_csv(api, token, filters);
                                      }),
                    destination, kExportFailure);
}

}  // namespace pm
