// The requests of the referencing jobs that need a body built: pausing or
// resuming the running job, starting a first referencing and starting an
// update of a site's referencing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/executors_acks.h"
#include "api/executors_sites.h"

namespace pm {

// The new-referencing form.
struct NewSiteRequest {
    std::string url;
    std::string title;
    std::string description;
    std::string keywords;  // the form's keyword text, as typed
    std::vector<std::string> engines;
};

// The update form of one site (the site id travels beside it).
struct SiteUpdateRequest {
    std::string title;
    std::string description;
    std::string keywords;
    std::vector<std::string> engines;
};

// POST /process/pause with {"paused": pause}.
ApiResult<OkResponse> request_process_pause(const ApiContext& context, bool pause, std::string_view access_token);

// POST /sites with {"description", "engines", "keywords", "title", "url"};
// the keywords go out as the form's text, as typed.
ApiResult<StartResponse> request_new_referencing(const ApiContext& context, const NewSiteRequest& site,
                                                 std::string_view access_token);

// POST /sites/<id>/maj with {"description", "engines", "keywords", "title"},
// the keywords as typed.
ApiResult<StartResponse> request_referencing_update(const ApiContext& context, std::int32_t site_id,
                                                    const SiteUpdateRequest& update, std::string_view access_token);

// "/sites/" and the id in decimal, a negative id with its sign.
std::string site_path(std::int32_t site_id);

}  // namespace pm
