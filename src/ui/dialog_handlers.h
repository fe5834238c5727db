// The handlers of the dialog callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the dialog handlers on the window's callbacks, replacing the
// handlers they had.
void install_dialog_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
