#include "api/demo_hook.h"

#include <memory>
#include <mutex>
#include <string>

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

ApiHttpError unknown_endpoint(std::string_view path) {
    ApiHttpError e;
    e.status = 404;
    e.code = "not_found";
    e.message = "Unknown endpoint: " + std::string(path.substr(0, path.find('?')));
    return e;
}

}  // namespace pm
