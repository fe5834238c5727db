// Handing results back to the UI thread. Workers never touch the UI: they
// end by posting one closure. The dispatcher is open from the window's
// creation until just after the event loop returns: a closure posted before
// the loop runs waits in its queue, one posted while it is closed is dropped.
#pragma once

#include <functional>

#include "ui/window/app_window.h"

namespace pm {

// Called on the UI thread around the event loop.
void open_ui_dispatch();
void close_ui_dispatch();

// Queues fn on the UI event loop; false (and fn dropped) when closed.
bool post_to_ui(std::function<void()> fn);

// True on the thread that opened the dispatcher.
bool on_ui_thread();

// A result posted back: runs fn with the window on the UI thread, only while
// the window still exists.
using UiUpdate = std::function<void(AppWindow&)>;
bool post_ui_update(WeakWindow window, UiUpdate fn);

}  // namespace pm
