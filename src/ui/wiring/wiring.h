// Connecting the window's callbacks to their handlers. Every handler holds a
// clone of the HandlerContext, a weak handle of the window and the UI
// thread's id; it does nothing on another thread or once the window is gone.
#pragma once

#include <QObject>
#include <QPointer>
#include <thread>
#include <utility>

#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "ui/window/ui_state.h"

namespace pm {

// Installs body(window, context, args...) on a callback of UiState,
// replacing the handler it had.
template <class... Args, class Body>
void install_handler(AppWindow& window, void (UiState::*callback)(Args...), const HandlerContext& ctx,
                     Body body) {
    UiState* state = &window.ui();
    QObject::disconnect(state, callback, nullptr, nullptr);
    QObject::connect(
        state, callback, state,
        [ctx, weak = WeakWindow(&window), ui_thread = std::this_thread::get_id(),
         body = std::move(body)](Args... args) {
            if (std::this_thread::get_id() != ui_thread) return;
            AppWindow* w = weak.data();
            if (!w) return;
            body(*w, ctx, args...);
        },
        Qt::DirectConnection);
}

// Installs every handler of the window's callbacks, the navigation recorder
// and the back/forward window-event hook.
void wire_window_callbacks(AppWindow& window, const HandlerContext& ctx);

// Starts the repeated window-title updater; the returned timer stops it
// when deleted.
QObject* start_window_title_timer(AppWindow& window);

}  // namespace pm
