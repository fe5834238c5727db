// The requests of the statistics screen's alert switches, live map and site
// guardian. In discovery mode each of them answers at once with its empty
// result: nothing sent, nothing logged, the discovery-mode answerer not asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/endpoints_files.h"
#include "api/executors_analytics.h"
#include "api/records_admin.h"
#include "api/records_analytics.h"

namespace pm {

// The reply of GET /analytics/carte; a missing "carte" is the empty map.
struct LaCarteResp {
    LaCarte carte;
    bool operator==(const LaCarteResp&) const = default;
};

template <>
struct RecordDecl<LaCarteResp> {
    static constexpr std::string_view name = "LaCarteResp";
    static constexpr std::tuple fields{
        Field{"carte", &LaCarteResp::carte},
    };
};

// GET /analytics/alertes.
ApiResult<LaAlertesResp> fetch_analytics_alerts(const ApiContext& context, std::string_view access_token);

// PUT /analytics/alertes with {key: on}: the alerts as the service holds
// them after the change.
ApiResult<LaAlertesResp> set_analytics_alert(const ApiContext& context, std::string_view access_token,
                                             std::string_view key, bool on);

// GET /analytics/carte?<the filter query without paging>.
ApiResult<LaCarteResp> fetch_live_map(const ApiContext& context, std::string_view access_token,
                                      const AnalyticsQuery& filters);

// GET /analytics/gardien.
ApiResult<GdResp> fetch_guardian(const ApiContext& context, std::string_view access_token);

// POST /analytics/gardien with {"reactiver": site}.
ApiResult<GdResp> reactivate_guardian_site(const ApiContext& context, std::string_view access_token,
                                           std::string_view site);

// The statistics report: GET /analytics/pdf?<filter query without paging>,
// Accept "application/pdf"; a body that is not a PDF file is the Decode
// error "réponse inattendue".
ApiResult<std::string> download_analytics_pdf(const ApiContext& context, std::string_view access_token,
                                              const AnalyticsQuery& filters);

// The tracking script's WordPress extension: GET
// /analytics/wordpress?site=<slug>, Accept "application/zip"; a body that is
// not a ZIP archive is "réponse inattendue". Refused in discovery mode with
// HTTP 409 "unavailable".
ApiResult<std::string> download_wordpress_extension(const ApiContext& context, std::string_view access_token,
                                                    std::string_view site_slug);

// The visit journal as the service's CSV: GET /analytics/export?<filter
// query without paging>, Accept "text/csv"; a JSON object instead is
// "réponse inattendue".
ApiResult<std::string> download_visits_csv(const ApiContext& context, std::string_view access_token,
                                           const AnalyticsQuery& filters);

}  // namespace pm
