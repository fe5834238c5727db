#include "api/executors_sites.h"

namespace pm {

ApiResult<SitesResponse> fetch_sites(const ApiContext& context, std::string_view token, const JsonBody& body) {
    return api_request<SitesResponse>(context, "GET", "/sites", token, body);
}

ApiResult<SiteDetailResponse> fetch_site_detail(const ApiContext& context, std::string_view path,
                                                std::string_view token, const JsonBody& body) {
    return api_request<SiteDetailResponse>(context, "GET", path, token, body);
}

ApiResult<StartResponse> request_referencing_start(const ApiContext& context, std::string_view path,
                                                   std::string_view token, const JsonBody& body) {
    return api_request<StartResponse>(context, "POST", path, token, body);
}

ApiResult<ProcessResponse> fetch_process(const ApiContext& context, std::string_view token, bool advance) {
    return api_request<ProcessResponse>(context, "GET", advance ? "/process?advance=1" : "/process?advance=0", token);
}

ApiResult<EnginesResponse> fetch_engines(const ApiContext& context, std::string_view token, const JsonBody& body) {
    return api_request<EnginesResponse>(context, "GET", "/engines", token, body);
}

ApiResult<PingInfo> fetch_ping_info(const ApiContext& context, std::string_view token, const JsonBody& body) {
    return api_request<PingInfo>(context, "GET", "/tools/ping", token, body);
}

ApiResult<ToolStartResponse> request_tool_start(const ApiContext& context, std::string_view path,
                                                std::string_view token, const JsonBody& body) {
    return api_request<ToolStartResponse>(context, "POST", path, token, body);
}

ApiResult<ToolStep> request_tool_step(const ApiContext& context, std::string_view token, const JsonBody& body) {
    return api_request<ToolStep>(context, "GET", "/tools/step", token, body);
}

ApiResult<MajAutoInfo> fetch_majauto_info(const ApiContext& context, std::string_view token, const JsonBody& body) {
    return api_request<MajAutoInfo>(context, "GET", "/majauto", token, body);
}

ApiResult<DashboardResponse> fetch_dashboard(const ApiContext& context, std::string_view access_token) {
    return api_request<DashboardResponse>(context, "GET", "/me/dashboard", access_token);
}

ApiResult<HistoryResp> fetch_history(const ApiContext& context, std::string_view access_token) {
    return api_request<HistoryResp>(context, "GET", "/history", access_token);
}

}  // namespace pm
