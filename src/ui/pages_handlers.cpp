#include "pages_handlers.h"

#include "admin_results.h"
#include "help.h"
#include "session_results.h"
#include "ui_state.h"
#include "wiring.h"

namespace pm {

void keep_help_query(AppWindow& window, const QString& query) {
    set_help_query(help_state(), query.toStdString());
    window.ui().set_help_search_text(query);
}

void refresh_admin_live_once(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.admin_live_refreshing()) return;
    ui.set_admin_live_refreshing(true);
    run_session_worker(window, ctx, fetch_admin_live_task,
                       [](AppWindow& w, const HandlerContext& c, const ApiResult<AdminLive>& result, bool current) {
                           w.ui().set_admin_live_refreshing(false);
                           show_admin_live(w, c, result, current);
                       });
}

void install_pages_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::set_help_query, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& query) { keep_help_query(w, query); });
    install_handler(window, &UiState::refresh_admin_live_view, ctx,
                    [](AppWindow& w, const HandlerContext& c) { refresh_admin_live_once(w, c); });
}

}  // namespace pm
