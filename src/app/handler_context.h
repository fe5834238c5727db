// The bundle that start-up builds once and clones into every window
// handler, the deep-link handler and the start-up timers. Clones share the
// same objects.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "api/context.h"
#include "api/session.h"

namespace pm {

struct HandlerContext {
    std::string api_base;
    std::shared_ptr<Guarded<ApiContext>> api;
    std::shared_ptr<Guarded<SessionState>> session;
    // Held for the whole of one token renewal, its request included, so that
    // workers that meet HTTP 401 together renew once. Taken before the
    // session's mutex, never after it.
    std::shared_ptr<std::mutex> renewal_lock;
    // The epoch of the session the window shows (written on the UI thread):
    // workers are started under it, and a result posted under another epoch
    // only clears its busy flags.
    std::shared_ptr<std::atomic<uint64_t>> shown_epoch;
    // Bumped when a job's follow-up starts or ends, on cancel, sign-out,
    // account switch and session expiry; a tick of another value does nothing.
    std::shared_ptr<std::atomic<uint64_t>> session_generation;
    // Set by a follow-up tick before it sends a step request.
    std::shared_ptr<std::atomic<bool>> step_in_flight;
    // Set while a presence request is out.
    std::shared_ptr<std::atomic<bool>> presence_in_flight;
    // The follow-up period in milliseconds (used raised to at least 300).
    std::shared_ptr<std::atomic<uint64_t>> poll_interval_ms;
    // Numbers the site-detail requests of the update form.
    std::shared_ptr<std::atomic<uint64_t>> site_detail_requests;
};

// A fresh context around an API client state.
HandlerContext make_handler_context(std::string api_base, ApiContext api);

// A snapshot of the API client state, taken under its mutex: the texts
// copied, the agent shared.
ApiContext snapshot_api_context(const HandlerContext& ctx);

}  // namespace pm
