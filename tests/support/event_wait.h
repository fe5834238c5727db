// Waiting on a condition in the tests that run the Qt event loop: the
// workers' results reach the UI thread as queued calls, so the loop runs
// while the test waits.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <functional>

namespace pm::test {

// Runs the event loop until `done` holds or `limit` has passed; says
// whether it holds.
inline bool run_events_until(const std::function<bool()>& done,
                             std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace pm::test
