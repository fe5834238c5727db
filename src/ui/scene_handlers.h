// The handlers of the scene callbacks.
#pragma once

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the scene handlers on the window's callbacks, replacing the
// handlers they had.
void install_scene_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
