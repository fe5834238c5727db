#include "api/endpoints_tools.h"

namespace pm {

ApiResult<ToolStartResponse> start_ping_run(const ApiContext& context, std::string_view access_token,
                                            std::string_view urls, const std::vector<std::string>& engines) {
    return request_tool_start(context, "/tools/ping", access_token,
                              nlohmann::json{{"urls", std::string(urls)}, {"engines", engines}});
}

ApiResult<SitemapInfo> fetch_sitemap_info(const ApiContext& context, std::string_view access_token) {
    return api_request<SitemapInfo>(context, "GET", "/tools/sitemap", access_token);
}

ApiResult<ToolStartResponse> start_sitemap_run(const ApiContext& context, std::string_view access_token,
                                               std::int32_t site_id) {
    return request_tool_start(context, "/tools/sitemap", access_token, nlohmann::json{{"site_id", site_id}});
}

ApiResult<TitledMessage> save_majauto_config(const ApiContext& context, std::string_view access_token,
                                             const MajAutoConfig& config) {
    return request_titled_message(context, "/majauto/config", access_token,
                                  nlohmann::json{{"url", config.url},
                                                 {"titre", config.titre},
                                                 {"description", config.description},
                                                 {"keywords", config.keywords},
                                                 {"moteurs", config.moteurs}});
}

ApiResult<TitledMessage> cancel_majauto(const ApiContext& context, std::string_view access_token,
                                        std::string_view site_url) {
    return request_titled_message(context, "/majauto/cancel", access_token,
                                  nlohmann::json{{"url", std::string(site_url)}});
}

}  // namespace pm
