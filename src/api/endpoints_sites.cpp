#include "api/endpoints_sites.h"

namespace pm {

std::string site_path(std::int32_t site_id) { return "/sites/" + std::to_string(site_id); }

ApiResult<OkResponse> request_process_pause(const ApiContext& context, bool pause, std::string_view access_token) {
    return request_ok(context, "POST", "/process/pause", access_token, nlohmann::json{{"paused", pause}});
}

ApiResult<StartResponse> request_new_referencing(const ApiContext& context, const NewSiteRequest& site,
                                                 std::string_view access_token) {
    return request_referencing_start(context, "/sites", access_token,
                                     nlohmann::json{{"url", site.url},
                                                    {"title", site.title},
                                                    {"description", site.description},
                                                    {"keywords", site.keywords},
                                                    {"engines", site.engines}});
}

ApiResult<StartResponse> request_referencing_update(const ApiContext& context, std::int32_t site_id,
                                                    const SiteUpdateRequest& update, std::string_view access_token) {
    return request_referencing_start(context, site_path(site_id) + "/maj", access_token,
                                     nlohmann::json{{"title", update.title},
                                                    {"description", update.description},
                                                    {"keywords", update.keywords},
                                                    {"engines", update.engines}});
}

}  // namespace pm
