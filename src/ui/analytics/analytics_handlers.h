// The handlers of the statistics and SEO audit callbacks.
#pragma once

#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Installs the statistics and SEO audit handlers on the window's callbacks,
// replacing the handlers they had.
void install_analytics_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
