// The worker that runs only the latest job of each requester, one at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/bounded_worker.h"

namespace pm {
namespace {

// What the jobs did, in order, and a gate that holds the first job until
// the test has posted the others.
struct Journal {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> ran;
    bool open = false;

    void add(std::string what) {
        std::lock_guard lock(mutex);
        ran.push_back(std::move(what));
        changed.notify_all();
    }
    void hold() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    // Waits until `what` has run (the worker runs in order, so all before it).
    bool wait_for(const std::string& what) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60),
                                [&] { return !ran.empty() && ran.back() == what; });
    }
    bool started() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return !ran.empty(); });
    }
};

TEST(BoundedWorker, RunsTheLatestJobOfEachRequesterAndTheNewestWaiting) {
    const int shadow = 0, card = 0, held = 0, last = 0;
    struct Case {
        const char* what;
        std::size_t capacity;
        std::vector<std::pair<const void*, std::string>> posts;
        std::vector<std::string> ran;  // after the held first job
    };
    const Case cases[] = {
        {"a requester's new job replaces its waiting one", 8,
         {{&shadow, "s1"}, {&shadow, "s2"}, {&card, "c1"}, {&shadow, "s3"}, {&last, "end"}},
         {"c1", "s3", "end"}},
        {"the oldest waiting job is dropped for one more", 2,
         {{&shadow, "s1"}, {&card, "c1"}, {&last, "end"}},
         {"c1", "end"}},
    };
    for (const Case& c : cases) {
        Journal journal;
        BoundedWorker worker(c.capacity);
        worker.post(&held, [&] {
            journal.add("held");
            journal.hold();
        });
        ASSERT_TRUE(journal.started()) << c.what;
        for (const auto& [requester, name] : c.posts) worker.post(requester, [&journal, name] { journal.add(name); });
        journal.release();
        ASSERT_TRUE(journal.wait_for("end")) << c.what;
        std::vector<std::string> want = {"held"};
        want.insert(want.end(), c.ran.begin(), c.ran.end());
        std::lock_guard lock(journal.mutex);
        EXPECT_EQ(journal.ran, want) << c.what;
    }
}

TEST(BoundedWorker, AJobThatThrowsLeavesTheWorkerRunning) {
    Journal journal;
    BoundedWorker worker(4);
    const int a = 0, b = 0;
    worker.post(&a, [] { throw std::runtime_error("tile too large"); });
    worker.post(&b, [&] { journal.add("end"); });
    EXPECT_TRUE(journal.wait_for("end"));
}

TEST(BoundedWorker, DestroyedWhileHoldingJobsEndsAfterTheRunningOne) {
    Journal journal;
    {
        BoundedWorker worker(4);
        const int a = 0, b = 0;
        worker.post(&a, [&] {
            journal.add("held");
            journal.hold();
        });
        ASSERT_TRUE(journal.started());
        worker.post(&b, [&] { journal.add("dropped"); });
        journal.release();
    }
    std::lock_guard lock(journal.mutex);
    EXPECT_TRUE(journal.ran == std::vector<std::string>{"held"} ||
                journal.ran == (std::vector<std::string>{"held", "dropped"}))
        << "a job still waiting may be dropped, never run twice nor after the worker is gone";
}

}  // namespace
}  // namespace pm
