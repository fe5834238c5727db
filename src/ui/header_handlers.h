// The handlers of the header callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the header handlers on the window's callbacks, replacing the
// handlers they had.
void install_header_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
