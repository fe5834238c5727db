// The workers of the sites, referencing jobs and the running process: list
// and read sites, engines and the dashboard, start a first referencing or
// an update, read, pause, resume or cancel the process, delete a site.
#pragma once

#include <cstdint>

#include "api/endpoints_sites.h"
#include "api/executors_sites.h"
#include "app/handler_context.h"

namespace pm {

ApiResult<OkResponse> pause_process_task(const HandlerContext& ctx, std::uint64_t epoch, bool pause);
// POST /process/cancel with the empty object {} as its body.
ApiResult<OkResponse> cancel_process_task(const HandlerContext& ctx, std::uint64_t epoch);
// DELETE /sites/<id>, no body.
ApiResult<OkResponse> delete_site_task(const HandlerContext& ctx, std::uint64_t epoch, std::int32_t site_id);
ApiResult<SitesResponse> fetch_sites_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<StartResponse> start_new_referencing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                    const NewSiteRequest& site);
ApiResult<StartResponse> start_update_referencing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                       std::int32_t site_id, const SiteUpdateRequest& update);
ApiResult<EnginesResponse> fetch_engines_task(const HandlerContext& ctx, std::uint64_t epoch);
// GET /process?advance=0: the running process read, never moved on.
ApiResult<ProcessResponse> fetch_process_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<DashboardResponse> fetch_dashboard_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<SiteDetailResponse> fetch_site_detail_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                     std::int32_t site_id);

}  // namespace pm
