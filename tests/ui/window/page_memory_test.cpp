// The memory of a page left is given back: what its script objects held is
// collected once the page has changed, with no other allocation to set a
// collection off, and page changes in quick succession collect once.
#include <gtest/gtest.h>

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>

#include "event_wait.h"
#include "ui/window/app_window.h"
#include "ui/window/page_memory.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

// An object that only the engine's heap holds, as a page's script objects
// are once the page is dropped.
QPointer<QObject> garbage_of(QQmlEngine& engine) {
    QJSValue made = engine.newQObject(new QObject);
    return made.toQObject();
}

}  // namespace

TEST(PageMemory, WhatAPageLeftHeldIsCollectedAfterThePageChange) {
    UiState& ui = *UiState::instance();
    QQmlEngine engine;
    AppWindow window(nullptr, &ui);
    release_memory_of_left_pages(window, engine);

    for (const char* change : {"page", "login screen"}) {
        SCOPED_TRACE(change);
        QPointer<QObject> dropped = garbage_of(engine);
        ASSERT_TRUE(dropped);
        if (change == std::string("page")) {
            ui.set_current_page(QStringLiteral("sites"));
            ui.set_current_page(QStringLiteral("history"));
        } else {
            ui.set_app_state(QStringLiteral("app"));
            ui.set_app_state(QStringLiteral("login"));
        }
        EXPECT_TRUE(dropped) << "nothing is collected while the change is still going on";
        // The collection comes a second after the change: far less than the
        // limit, which only bounds a failing run.
        EXPECT_TRUE(test::run_events_until([&] { return dropped.isNull(); }, std::chrono::seconds(30)));
    }
    ui.set_current_page(QStringLiteral("dashboard"));
}
