#include "api/endpoints_analytics.h"

#include "api/json_reader.h"
#include "files/export_folder.h"
#include "text/text.h"

namespace pm {
namespace {

// A downloaded body refused by `check` (its reason) is the Decode error.
ApiResult<std::string> checked(ApiResult<std::string> download,
                               std::optional<std::string> (*check)(std::string_view)) {
    if (!download) return download;
    if (std::optional<std::string> refused = check(*download)) return ApiDecodeError{std::move(*refused)};
    return download;
}

std::optional<std::string> check_not_json(std::string_view body) {
    if (json_body_start(body).starts_with('{')) return std::string(UNEXPECTED_REPLY);
    return std::nullopt;
}

}  // namespace

ApiResult<LaAlertesResp> fetch_analytics_alerts(const ApiContext& context, std::string_view access_token) {
    if (context.demo) return LaAlertesResp{};
    return request_analytics_alerts(context, "GET", access_token);
}

ApiResult<LaAlertesResp> set_analytics_alert(const ApiContext& context, std::string_view access_token,
                                             std::string_view key, bool on) {
    if (context.demo) return LaAlertesResp{};
    nlohmann::json body = nlohmann::json::object();
    body[std::string(key)] = on;
    return request_analytics_alerts(context, "PUT", access_token, body);
}

ApiResult<LaCarteResp> fetch_live_map(const ApiContext& context, std::string_view access_token,
                                      const AnalyticsQuery& filters) {
    if (context.demo) return LaCarteResp{};
    return api_request<LaCarteResp>(context, "GET", "/analytics/carte?" + build_analytics_query(filters, false),
                                    access_token);
}

ApiResult<GdResp> fetch_guardian(const ApiContext& context, std::string_view access_token) {
    if (context.demo) return GdResp{};
    return request_gardien(context, "GET", access_token);
}

ApiResult<GdResp> reactivate_guardian_site(const ApiContext& context, std::string_view access_token,
                                           std::string_view site) {
    if (context.demo) return GdResp{};
    return request_gardien(context, "POST", access_token, nlohmann::json{{"reactiver", std::string(site)}});
}

ApiResult<std::string> download_analytics_pdf(const ApiContext& context, std::string_view access_token,
                                              const AnalyticsQuery& filters) {
    const std::string path = "/analytics/pdf?" + build_analytics_query(filters, false);
    return checked(api_download_file(context, path, "application/pdf", access_token), &check_downloaded_pdf);
}

ApiResult<std::string> download_wordpress_extension(const ApiContext& context, std::string_view access_token,
                                                    std::string_view site_slug) {
    if (context.demo) {
        ApiHttpError refused;
        refused.status = 409;
        refused.code = "unavailable";
        refused.message = "Extension WordPress indisponible en mode démonstration.";
        return refused;
    }
    return checked(api_download_file(context, "/analytics/wordpress?site=" + percent_encode(site_slug),
                                     "application/zip", access_token),
                   &check_downloaded_zip);
}

ApiResult<std::string> download_visits_csv(const ApiContext& context, std::string_view access_token,
                                           const AnalyticsQuery& filters) {
    const std::string path = "/analytics/export?" + build_analytics_query(filters, false);
    return checked(api_download_file(context, path, "text/csv", access_token), &check_not_json);
}

}  // namespace pm
