// The requests of the ping and sitemap tools and of one site's automatic
// update: starting a ping or sitemap run, reading the sitemap tool, saving
// and ending a site's automatic update.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/executors_acks.h"
#include "api/executors_sites.h"
#include "api/records_tools.h"

namespace pm {

// One site's automatic-update settings, as the settings form sends them.
struct MajAutoConfig {
    std::string url;
    std::string titre;
    std::string description;
    std::string keywords;  // one text, the keywords separated by ", "
    std::vector<std::string> moteurs;
};

// POST /tools/ping with {"engines": [...], "urls": the URLs joined by line feeds}.
ApiResult<ToolStartResponse> start_ping_run(const ApiContext& context, std::string_view access_token,
                                            std::string_view urls, const std::vector<std::string>& engines);

// GET /tools/sitemap.
ApiResult<SitemapInfo> fetch_sitemap_info(const ApiContext& context, std::string_view access_token);

// POST /tools/sitemap with {"site_id": id}.
ApiResult<ToolStartResponse> start_sitemap_run(const ApiContext& context, std::string_view access_token,
                                               std::int32_t site_id);

// POST /majauto/config.
ApiResult<TitledMessage> save_majauto_config(const ApiContext& context, std::string_view access_token,
                                             const MajAutoConfig& config);

// POST /majauto/cancel with {"url": address}.
ApiResult<TitledMessage> cancel_majauto(const ApiContext& context, std::string_view access_token,
                                        std::string_view site_url);

}  // namespace pm
