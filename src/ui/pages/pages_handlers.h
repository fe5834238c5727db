// The handlers of the pages callbacks: the help centre's search field and
// questions, the admin screen's live view, the discovery mode's e-mail
// prompt, the company-number form's reset and the invoices' rows.
#pragma once

#include <QString>

#include "ui/window/app_window.h"
#include "app/handler_context.h"

class UiState;

namespace pm {

// Installs the pages handlers on the window's callbacks, replacing the
// handlers they had.
void install_pages_handlers(AppWindow& window, const HandlerContext& ctx);

// The help centre's search field changed: its whole text becomes the kept
// query of the help centre and of UiState's help_query, as typed, and
// the rows are rebuilt.
void keep_help_query(AppWindow& window, const QString& query);

// The help centre's sections, articles and the open article's blocks
// rebuilt from the kept query and open article.
void render_help_centre(UiState& ui);

// A click on the question at `article` of `section`: it closes when it is
// the open one, else it opens (negative values count as 0); the rows are
// rebuilt.
void toggle_help_question(UiState& ui, int section, int article);

// The administrator's live view: the admin page opened (a non-administrator
// lands on the dashboard) and its refresh timer set to the page's period.
void open_live_admin_page(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
