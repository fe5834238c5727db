// One thread that runs jobs in the order they come, for work that is only
// worth doing for the latest request of each requester (a picture made
// ahead for a size that keeps changing). A new job of a requester replaces
// its job still waiting; at most `capacity` jobs wait, and one more drops
// the oldest. The thread starts with the first job and stops when the
// worker is destroyed, after the job it is running; waiting jobs are then
// dropped.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pm {

class BoundedWorker {
public:
    explicit BoundedWorker(std::size_t capacity);
    ~BoundedWorker();
    BoundedWorker(const BoundedWorker&) = delete;
    BoundedWorker& operator=(const BoundedWorker&) = delete;

    // Queues the job of `requester` (an identity only, never read). A job
    // that throws ends with a logged "PANIC" line; the next runs.
    void post(const void* requester, std::function<void()> job);

private:
    struct Waiting {
        const void* requester;
        std::function<void()> job;
    };
    void run();

    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Waiting> waiting_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pm
