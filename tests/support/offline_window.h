// The handler tests that reach no service: a handler context whose requests
// go to a closed local port (a started worker fails quietly, and with no
// event loop running its result is dropped), and a window handle on the
// shared UI state beside it.
#pragma once

#include <gtest/gtest.h>

#include "app/handler_context.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"

namespace pm::test {

// A handler context whose requests go to a closed local port.
inline HandlerContext offline_context() { return make_handler_context("http://127.0.0.1:9", ApiContext{}); }

// The window handle, the UI state it writes and an offline context.
struct OfflineWindowFixture : ::testing::Test {
    UiState& ui = *UiState::instance();
    AppWindow window{nullptr, UiState::instance()};
    HandlerContext ctx = offline_context();
};

}  // namespace pm::test
