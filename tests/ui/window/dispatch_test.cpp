// Results reach the UI only on the UI thread, only while the dispatcher is
// open and the window lives; handlers ignore calls from other threads.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "ui/window/post.h"
#include "ui/window/ui_state.h"
#include "ui/wiring/wiring.h"

using namespace pm;

namespace {

void run_events() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

HandlerContext test_context() { return make_handler_context("https://example.test/api/v1", ApiContext{}); }

}  // namespace

TEST(PostToUi, RunsOnlyWhileTheDispatcherIsOpen) {
    int runs = 0;
    EXPECT_FALSE(post_to_ui([&] { ++runs; })) << "nothing runs before the loop opens";
    open_ui_dispatch();
    EXPECT_TRUE(post_to_ui([&] { ++runs; }));
    run_events();
    EXPECT_EQ(runs, 1);

    // Posted, then the loop ends before it ran: dropped.
    EXPECT_TRUE(post_to_ui([&] { ++runs; }));
    close_ui_dispatch();
    run_events();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(post_to_ui([&] { ++runs; }));
}

TEST(PostToUi, WorkerResultReachesTheUiThread) {
    open_ui_dispatch();
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    std::atomic<bool> ran_on_ui{false};
    std::thread worker([&, weak = WeakWindow(window.get())] {
        post_ui_update(weak, [&](AppWindow&) { ran_on_ui = on_ui_thread(); });
    });
    worker.join();
    run_events();
    EXPECT_TRUE(ran_on_ui);
    close_ui_dispatch();
}

TEST(WeakWindowHandle, GivesTheWindowOnlyOnItsOwnThreadWhileItLives) {
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    const WeakWindow weak(window.get());
    EXPECT_EQ(weak.data(), window.get());
    AppWindow* seen_by_worker = window.get();
    std::thread worker([&seen_by_worker, copy = weak] { seen_by_worker = copy.data(); });
    worker.join();
    EXPECT_EQ(seen_by_worker, nullptr) << "a copy carried to a worker never reaches the window";
    EXPECT_EQ(WeakWindow().data(), nullptr);
    window.reset();
    EXPECT_EQ(weak.data(), nullptr);
}

TEST(PostToUi, ResultForADestroyedWindowIsDropped) {
    open_ui_dispatch();
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    bool ran = false;
    post_ui_update(WeakWindow(window.get()), [&](AppWindow&) { ran = true; });
    window.reset();
    run_events();
    EXPECT_FALSE(ran);
    close_ui_dispatch();
}

TEST(Handlers, RunOnlyOnTheUiThreadWhileTheWindowLives) {
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    int calls = 0;
    QString seen;
    install_handler(*window, &UiState::open_search_result, test_context(),
                    [&](AppWindow&, const HandlerContext&, const QString& route) {
                        ++calls;
                        seen = route;
                    });

    emit UiState::instance()->open_search_result("page:sites");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "page:sites");

    std::thread other([] { emit UiState::instance()->open_search_result("page:faq"); });
    other.join();
    EXPECT_EQ(calls, 1) << "a call from another thread does nothing";

    window.reset();
    emit UiState::instance()->open_search_result("page:ping");
    EXPECT_EQ(calls, 1) << "a late call after the window is gone does nothing";
}

TEST(Handlers, InstallingReplacesThePreviousHandler) {
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    int first = 0, second = 0;
    install_handler(*window, &UiState::help_search, test_context(),
                    [&](AppWindow&, const HandlerContext&, const QString&) { ++first; });
    install_handler(*window, &UiState::help_search, test_context(),
                    [&](AppWindow&, const HandlerContext&, const QString&) { ++second; });
    emit UiState::instance()->help_search("facture");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Handlers, ClonesShareTheContextCells) {
    HandlerContext a = test_context();
    HandlerContext b = a;
    a.session_generation->fetch_add(1);
    EXPECT_EQ(b.session_generation->load(), 1u);
    EXPECT_EQ(b.poll_interval_ms->load(), 2000u);
    EXPECT_FALSE(b.step_in_flight->load());
}
