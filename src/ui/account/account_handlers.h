// The handlers of the account callbacks.
#pragma once

#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Installs the account handlers on the window's callbacks, replacing the
// handlers they had.
void install_account_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
