#include "api/workers.h"

#include <thread>

#include "app/thread_guard.h"

namespace pm {

void start_worker(std::function<void()> body) {
    std::thread([body = std::move(body)]() mutable { run_guarded(body); }).detach();
}

}  // namespace pm
