// The requests of the sites, their referencing jobs, the ping and sitemap
// tools, the automatic-update service, the dashboard and the job history.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/executors.h"
#include "api/records_dashboard.h"
#include "api/records_engines.h"
#include "api/records_history.h"
#include "api/records_majauto.h"
#include "api/records_process.h"
#include "api/records_replies.h"
#include "api/records_sites.h"
#include "api/records_tools.h"

namespace pm {

// The reply of GET /sites.
struct SitesResponse {
    std::vector<SiteItem> sites;
    std::int32_t count = 0;
    std::int32_t credits_remaining = 0;
    std::string pack_label;
    bool operator==(const SitesResponse&) const = default;
};

// The reply of GET /sites/<id>: the site with its referencing form's engines and limits.
struct SiteDetailResponse {
    SiteItem site;
    std::vector<EngineDto> engines;
    std::int32_t keywords_min = 0;
    std::int32_t keywords_max = 0;
    bool operator==(const SiteDetailResponse&) const = default;
};

// The reply of POST /tools/ping and POST /tools/sitemap.
struct ToolStartResponse {
    bool ok = false;
    bool started = false;
    std::int64_t idref = 0;
    bool operator==(const ToolStartResponse&) const = default;
};

template <>
struct RecordDecl<SitesResponse> {
    static constexpr std::string_view name = "SitesResponse";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"sites", &SitesResponse::sites},
        Field{"count", &SitesResponse::count},
        Field{"credits_remaining", &SitesResponse::credits_remaining},
        Field{"pack_label", &SitesResponse::pack_label},
    };
};

template <>
struct RecordDecl<SiteDetailResponse> {
    static constexpr std::string_view name = "SiteDetailResponse";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"site", &SiteDetailResponse::site},
        Field{"engines", &SiteDetailResponse::engines},
        Field{"keywords_min", &SiteDetailResponse::keywords_min},
        Field{"keywords_max", &SiteDetailResponse::keywords_max},
    };
};

template <>
struct RecordDecl<ToolStartResponse> {
    static constexpr std::string_view name = "ToolStartResponse";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"ok", &ToolStartResponse::ok},
        Field{"started", &ToolStartResponse::started},
        Field{"idref", &ToolStartResponse::idref},
    };
};

// GET /sites.
ApiResult<SitesResponse> fetch_sites(const ApiContext& context, std::string_view token,
                                     const JsonBody& body = std::nullopt);

// GET of `path` ("/sites/" and the site's id).
ApiResult<SiteDetailResponse> fetch_site_detail(const ApiContext& context, std::string_view path,
                                                std::string_view token, const JsonBody& body = std::nullopt);

// POST of `path` (/sites for a new site, /sites/<id>/maj for an update).
ApiResult<StartResponse> request_referencing_start(const ApiContext& context, std::string_view path,
                                                   std::string_view token, const JsonBody& body = std::nullopt);

// GET /process?advance=1 (advance) or /process?advance=0.
ApiResult<ProcessResponse> fetch_process(const ApiContext& context, std::string_view token, bool advance);

// GET /engines.
ApiResult<EnginesResponse> fetch_engines(const ApiContext& context, std::string_view token,
                                         const JsonBody& body = std::nullopt);

// GET /tools/ping.
ApiResult<PingInfo> fetch_ping_info(const ApiContext& context, std::string_view token,
                                    const JsonBody& body = std::nullopt);

// POST of `path` (/tools/ping, /tools/sitemap).
ApiResult<ToolStartResponse> request_tool_start(const ApiContext& context, std::string_view path,
                                                std::string_view token, const JsonBody& body = std::nullopt);

// GET /tools/step: the next step of the running ping or sitemap run.
ApiResult<ToolStep> request_tool_step(const ApiContext& context, std::string_view token,
                                      const JsonBody& body = std::nullopt);

// GET /majauto.
ApiResult<MajAutoInfo> fetch_majauto_info(const ApiContext& context, std::string_view token,
                                          const JsonBody& body = std::nullopt);

// GET /me/dashboard.
ApiResult<DashboardResponse> fetch_dashboard(const ApiContext& context, std::string_view access_token);

// GET /history.
ApiResult<HistoryResp> fetch_history(const ApiContext& context, std::string_view access_token);

}  // namespace pm
