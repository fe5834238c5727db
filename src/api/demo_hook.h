// The discovery mode's stand-in for the web service. Every API call made
// while the discovery flag of its context is set is handed to the answerer
// installed here instead of the network: it gets the method, the full path
// (query included) and the body (null when there is none) and gives the
// JSON value the service would send, the file it would send (an invoice
// PDF, a report, a CSV journal, a site's picture), or the failure it would
// cause. A picture is asked by its address, which does not start with "/".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "api/api_error.h"

namespace pm {

// The bytes of a file answer.
struct DemoFile {
    std::string bytes;
    bool operator==(const DemoFile&) const = default;
};

using DemoAnswer = std::variant<nlohmann::json, ApiError, DemoFile>;
using DemoAnswerer =
    std::function<DemoAnswer(std::string_view method, std::string_view path, const nlohmann::json& body)>;

// Installs the process-wide answerer; an empty function puts back the
// default, which knows no endpoint.
void set_demo_answerer(DemoAnswerer answerer);

// Asks the installed answerer, on the caller's thread.
DemoAnswer demo_answer(std::string_view method, std::string_view path, const nlohmann::json& body);

// The file the answerer gives for a GET of `path`; its failure as it is,
// and a JSON answer as the Decode error "demo <path before ?>: réponse
// inattendue".
ApiResult<std::string> demo_file(std::string_view path);

// The failure for a path nobody answers: HTTP 404, code "not_found",
// message "Unknown endpoint: " and the path before its "?".
ApiHttpError unknown_endpoint(std::string_view path);

}  // namespace pm
