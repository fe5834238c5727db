// The workers of the ping and sitemap tools and of the automatic-update
// service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/endpoints_tools.h"
#include "app/handler_context.h"

namespace pm {

ApiResult<MajAutoInfo> fetch_majauto_info_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<SitemapInfo> fetch_sitemap_info_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<TitledMessage> save_majauto_config_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const MajAutoConfig& config);
ApiResult<TitledMessage> cancel_majauto_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const std::string& site_url);
ApiResult<ToolStartResponse> start_ping_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& urls,
                                             const std::vector<std::string>& engines);
ApiResult<ToolStartResponse> start_sitemap_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                std::int32_t site_id);
ApiResult<PingInfo> fetch_ping_info_task(const HandlerContext& ctx, std::uint64_t epoch);

}  // namespace pm
