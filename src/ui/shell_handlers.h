// The handlers of the shell callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the shell handlers on the window's callbacks, replacing the
// handlers they had.
void install_shell_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
