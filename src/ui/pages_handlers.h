// The handlers of the pages callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the pages handlers on the window's callbacks, replacing the
// handlers they had.
void install_pages_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
