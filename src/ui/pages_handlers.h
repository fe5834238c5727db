// The handlers of the pages callbacks: the help centre's search field and
// the admin screen's live refresh.
#pragma once

#include <QString>

#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Installs the pages handlers on the window's callbacks, replacing the
// handlers they had.
void install_pages_handlers(AppWindow& window, const HandlerContext& ctx);

// The help centre's search field changed: its whole text becomes the kept
// query of the help centre and of UiState's help_search_text, as typed.
void keep_help_query(AppWindow& window, const QString& query);

// The admin screen's refresh: one live-view request at a time, with
// admin_live_refreshing set while it runs; a second request meanwhile does
// nothing.
void refresh_admin_live_once(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
