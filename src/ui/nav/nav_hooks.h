// Page opening and the back/forward history as the window's handlers see
// them. UI thread only.
#pragma once

#include <string>

#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "nav/nav_history.h"

namespace pm {

// Switches the app shell to a page and starts what the page needs to be
// fresh (its load, a local rebuild, a reset). Closes the account menu. Does
// not record the history: the recorder notices the new page.
void open_page(AppWindow& window, const HandlerContext& ctx, const std::string& page);
// A page chosen in the side menu: opened fresh, without the client card on
// the admin page (the update page comes back on its last chosen site), then
// recorded in the history.
void open_menu_page(AppWindow& window, const HandlerContext& ctx, const std::string& page);
// Closes what the current page has open inside it and gives back the page's
// main view: the update page's list, the e-mail list, the admin page without
// its client card (any other page has nothing of its own to close); then
// records the page in the history, which empties the sub-view title.
void leave_sub_page(AppWindow& window, const HandlerContext& ctx);
// Opens the current page again so that its hand-built texts are rebuilt,
// with its sub-page and its open e-mail kept open.
void reopen_page(AppWindow& window, const HandlerContext& ctx, const std::string& page);

// Records what is on screen in the history (every 120 ms, and right after a
// handler changes a sub-page). Only while the app state is "app".
void nav_record_current(AppWindow& window);
// Moves back (-1) or forward (+1) and puts the entry's page back with its
// saved state and scroll offset. Only while the app state is "app".
void nav_step(AppWindow& window, const HandlerContext& ctx, int step);
// Empties the history and disables the controls (every session reset).
void nav_clear(AppWindow& window);
// The controls' enabled flags, tooltips and the context label.
void nav_refresh_controls(AppWindow& window);
// Makes the controls' tooltips and the context label again at each change of
// the UI language, so that they never stay in the previous one.
void follow_language_in_nav_controls(AppWindow& window);

// What the window shows, as the history sees it.
std::string nav_current_key(AppWindow& window);
NavState nav_save_page_state(AppWindow& window);
// What the open page shows in particular, as shown: an open e-mail's
// subject (already in the UI language), a client's name or e-mail address,
// the chosen site's domain; empty when the page shows nothing in particular.
std::string nav_context_label(AppWindow& window);

// The history of the UI thread (tests read it).
NavHistory& ui_nav_history();

}  // namespace pm
