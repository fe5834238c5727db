#include "app/bounded_worker.h"

#include <algorithm>

#include "app/thread_guard.h"

namespace pm {

BoundedWorker::BoundedWorker(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

BoundedWorker::~BoundedWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BoundedWorker::post(const void* requester, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        std::erase_if(waiting_, [requester](const Waiting& w) { return w.requester == requester; });
        if (waiting_.size() >= capacity_) waiting_.pop_front();
        waiting_.push_back({requester, std::move(job)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BoundedWorker::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            job = std::move(waiting_.front().job);
            waiting_.pop_front();
        }
        run_guarded(job);
    }
}

}  // namespace pm
