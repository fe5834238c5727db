#include "api/workers_tools.h"

#include "api/renewal.h"

namespace pm {

ApiResult<MajAutoInfo> fetch_majauto_info_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_majauto_info(api, token);
    });
}

ApiResult<SitemapInfo> fetch_sitemap_info_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_sitemap_info);
}

ApiResult<TitledMessage> save_majauto_config_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const MajAutoConfig& config) {
    return call_with_session(ctx, epoch, save_majauto_config, config);
}

ApiResult<TitledMessage> cancel_majauto_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const std::string& site_url) {
    return call_with_session(ctx, epoch, cancel_majauto, site_url);
}

ApiResult<ToolStartResponse> start_ping_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& urls,
                                             const std::vector<std::string>& engines) {
    return call_with_session(ctx, epoch, start_ping_run, urls, engines);
}

ApiResult<ToolStartResponse> start_sitemap_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                std::int32_t site_id) {
    return call_with_session(ctx, epoch, start_sitemap_run, site_id);
}

ApiResult<PingInfo> fetch_ping_info_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_ping_info(api, token);
    });
}

}  // namespace pm
