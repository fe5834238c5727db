#include "api/demo_hook.h"

#include <memory>
#include <mutex>
#include <string>

#include "files/export_folder.h"

namespace pm {
namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<const DemoAnswerer> answerer;
};

// Never destroyed: a late worker may still ask.
Installed& installed() {
    static auto* state = new Installed;
    return *state;
}

}  // namespace

void set_demo_answerer(DemoAnswerer answerer) {
    auto next = answerer ? std::make_shared<const DemoAnswerer>(std::move(answerer)) : nullptr;
    std::lock_guard lock(installed().mutex);
    installed().answerer = std::move(next);
}

DemoAnswer demo_answer(std::string_view method, std::string_view path, const nlohmann::json& body) {
    std::shared_ptr<const DemoAnswerer> answerer;
    {
        std::lock_guard lock(installed().mutex);
        answerer = installed().answerer;
    }
    // Called outside the lock: an answer may take its time.
    if (answerer) return (*answerer)(method, path, body);
    return ApiError(unknown_endpoint(path));
}

ApiResult<std::string> demo_file(std::string_view path) {
    DemoAnswer answer = demo_answer("GET", path, nlohmann::json());
    if (auto* file = std::get_if<DemoFile>(&answer)) return std::move(file->bytes);
    if (auto* failure = std::get_if<ApiError>(&answer)) return std::move(*failure);
    return ApiDecodeError{"demo " + std::string(path.substr(0, path.find('?'))) + ": " + std::string(UNEXPECTED_REPLY)};
}

ApiHttpError unknown_endpoint(std::string_view path) {
    ApiHttpError e;
    e.status = 404;
    e.code = "not_found";
    e.message = "Unknown endpoint: " + std::string(path.substr(0, path.find('?')));
    return e;
}

}  // namespace pm
