// Page opening and back/forward navigation as the window's handlers see them.
#pragma once

#include <string>

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Makes the page with that id the current page of the app shell.
void open_page(AppWindow& window, const HandlerContext& ctx, const std::string& page);
// Opens the current page again so that its hand-built texts are rebuilt.
void reopen_page(AppWindow& window, const HandlerContext& ctx, const std::string& page);
// Records the current page in the back/forward history (120 ms timer).
void nav_record_current(AppWindow& window);
// Moves back (-1) or forward (+1) in the history.
void nav_step(AppWindow& window, const HandlerContext& ctx, int step);

}  // namespace pm
