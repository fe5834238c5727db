#include "api/workers_sites.h"

#include "api/renewal.h"

namespace pm {

ApiResult<OkResponse> pause_process_task(const HandlerContext& ctx, std::uint64_t epoch, bool pause) {
    return call_with_session(ctx, epoch, [pause](const ApiContext& api, const std::string& token) {
        return request_process_pause(api, pause, token);
    });
}

ApiResult<OkResponse> cancel_process_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return request_ok(api, "POST", "/process/cancel", token, nlohmann::json::object());
    });
}

ApiResult<OkResponse> delete_site_task(const HandlerContext& ctx, std::uint64_t epoch, std::int32_t site_id) {
    return call_with_session(ctx, epoch, [site_id](const ApiContext& api, const std::string& token) {
        return request_ok(api, "DELETE", site_path(site_id), token);
    });
}

ApiResult<SitesResponse> fetch_sites_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_sites(api, token);
    });
}

ApiResult<StartResponse> start_new_referencing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                    const NewSiteRequest& site) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return request_new_referencing(api, site, token);
    });
}

ApiResult<StartResponse> start_update_referencing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                       std::int32_t site_id, const SiteUpdateRequest& update) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return request_referencing_update(api, site_id, update, token);
    });
}

ApiResult<EnginesResponse> fetch_engines_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_engines(api, token);
    });
}

ApiResult<ProcessResponse> fetch_process_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_process, false);
}

ApiResult<DashboardResponse> fetch_dashboard_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_dashboard);
}

ApiResult<SiteDetailResponse> fetch_site_detail_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                     std::int32_t site_id) {
    return call_with_session(ctx, epoch, [site_id](const ApiContext& api, const std::string& token) {
        return fetch_site_detail(api, site_path(site_id), token);
    });
}

}  // namespace pm
