// The handlers of the tools callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the tools handlers on the window's callbacks, replacing the
// handlers they had.
void install_tools_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
