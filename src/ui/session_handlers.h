// The handlers of the session callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the session handlers on the window's callbacks, replacing the
// handlers they had.
void install_session_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
