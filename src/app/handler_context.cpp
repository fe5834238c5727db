#include "app/handler_context.h"

namespace pm {

HandlerContext make_handler_context(std::string api_base, ApiContext api) {
    HandlerContext ctx;
    ctx.api_base = std::move(api_base);
    ctx.api = std::make_shared<Guarded<ApiContext>>();
    ctx.api->value = std::move(api);
    ctx.session = std::make_shared<Guarded<SessionState>>();
    ctx.renewal_lock = std::make_shared<std::mutex>();
    ctx.shown_epoch = std::make_shared<std::atomic<uint64_t>>(0);
    ctx.session_generation = std::make_shared<std::atomic<uint64_t>>(0);
    ctx.step_in_flight = std::make_shared<std::atomic<bool>>(false);
    ctx.presence_in_flight = std::make_shared<std::atomic<bool>>(false);
    ctx.poll_interval_ms = std::make_shared<std::atomic<uint64_t>>(2000);
    ctx.site_detail_requests = std::make_shared<std::atomic<uint64_t>>(0);
    return ctx;
}

ApiContext snapshot_api_context(const HandlerContext& ctx) {
    std::lock_guard lock(ctx.api->mutex);
    return ctx.api->value;
}

}  // namespace pm
