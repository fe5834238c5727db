#include "ui/analytics/analytics_handlers.h"

#include <QDate>

#include <algorithm>

#include "ui/analytics/analytics_exports.h"
#include "ui/analytics/analytics_publish.h"
#include "ui/analytics/analytics_results.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {
namespace {

CalendarDate local_today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// A change of the query that asks for the whole screen again.
template <class Edit>
void refetch_after(AppWindow& window, const HandlerContext& ctx, Edit edit) {
    edit(analytics_state().query);
    start_analytics_fetch(window, ctx, true);
}

}  // namespace

void install_analytics_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::set_analytics_tab, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& tab) { set_analytics_tab(w, ss(tab)); });
    install_handler(window, &UiState::set_analytics_period, ctx,
                    [](AppWindow& w, const HandlerContext& c, int days) { set_analytics_period(w, c, days); });
    install_handler(window, &UiState::reset_analytics_period, ctx,
                    [](AppWindow& w, const HandlerContext& c) { set_analytics_period(w, c, 30); });
    install_handler(window, &UiState::apply_analytics_date_range, ctx, [](AppWindow& w, const HandlerContext& c) {
        const UiState& ui = w.ui();
        apply_analytics_date_range(w, c, ss(ui.analytics_range_from()), ss(ui.analytics_range_to()),
                                   ss(ui.analytics_compare_from()), ss(ui.analytics_compare_to()), local_today());
    });
    install_handler(window, &UiState::analytics_site_selected, ctx,
                    [](AppWindow& w, const HandlerContext& c, int index) {
                        select_analytics_site(w, c, index);
                    });
    install_handler(window, &UiState::open_site_analytics, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QString& address) {
                        open_site_analytics(w, c, ss(address));
                    });
    install_handler(window, &UiState::export_analytics_report_pdf, ctx, save_analytics_pdf_report);
    install_handler(window, &UiState::download_wordpress_extension, ctx, save_wordpress_extension);
    install_handler(window, &UiState::export_analytics_csv, ctx, start_visits_csv_save);
    // The journal's search field, under either callback.
    const auto search_visits = [](AppWindow& w, const HandlerContext& c, const QString& text) {
        if (set_visit_search(analytics_state().query, ss(text))) start_analytics_fetch(w, c, false);
    };
    install_handler(window, &UiState::analytics_search_edited, ctx, search_visits);
    install_handler(window, &UiState::set_visit_journal_filter, ctx, search_visits);
    install_handler(window, &UiState::refresh_analytics, ctx,
                    [](AppWindow& w, const HandlerContext& c) { start_analytics_fetch(w, c, false); });
    install_handler(window, &UiState::reload_analytics_page, ctx,
                    [](AppWindow& w, const HandlerContext& c) { start_analytics_fetch(w, c, true); });
    install_handler(window, &UiState::set_visit_journal_page, ctx, [](AppWindow& w, const HandlerContext& c, int page) {
        go_to_visits_page(analytics_state().query, page);
        start_analytics_fetch(w, c, false);
    });
    // A click on a breakdown row, under either callback: the row's item key
    // becomes the block's filter.
    const auto filter_by_row = [](AppWindow& w, const HandlerContext& c, const QString& block, const QString& key) {
        if (add_click_filter(analytics_state().query, ss(block), ss(key))) start_analytics_fetch(w, c, true);
    };
    install_handler(window, &UiState::sort_visits_by, ctx, [](AppWindow& w, const HandlerContext& c, const QString& column) {
        AnalyticsQuery& query = analytics_state().query;
        sort_visits_by(query, ss(column));
        w.ui().set_visits_sort_column(qs(query.sort_col));
        w.ui().set_visits_sort_ascending(query.sort_ascending);
        start_analytics_fetch(w, c, false);
    });
    install_handler(window, &UiState::journal_rows_per_page_changed, ctx, [](AppWindow& w, const HandlerContext& c, int rows) {
        w.ui().set_visits_page_size(set_visits_page_size(analytics_state().query, rows));
        start_analytics_fetch(w, c, false);
    });
    install_handler(window, &UiState::add_analytics_filter, ctx, filter_by_row);
    install_handler(window, &UiState::analytics_click_filter, ctx, filter_by_row);
    install_handler(window, &UiState::remove_analytics_filter, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QString& key) {
                        refetch_after(w, c, [&](AnalyticsQuery& q) { remove_click_filter(q, ss(key)); });
                    });
    install_handler(window, &UiState::refresh_live_map, ctx, refresh_live_map);
    install_handler(window, &UiState::block_search_changed, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& block, const QString& text) {
                        set_block_search_later(w, ss(block), ss(text));
                    });
    install_handler(window, &UiState::export_analytics_block, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QString& key, const QString& format) {
                        export_analytics_data(w, c, ss(key), ss(format));
                    });
    install_handler(window, &UiState::export_analytics_excel, ctx,
                    [](AppWindow& w, const HandlerContext&) { export_complete_workbook(w); });
    install_handler(window, &UiState::copy_analytics_block, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) { copy_analytics_block(w, ss(key)); });
    install_handler(window, &UiState::copy_analytics_summary, ctx,
                    [](AppWindow& w, const HandlerContext&) { copy_analytics_summary(w); });
    install_handler(window, &UiState::copy_tracking_script, ctx,
                    [](AppWindow& w, const HandlerContext&) { copy_tracking_script(w); });
    // A screenshot that arrives after the reply is shown when it is the one
    // of the site shown.
    static QMetaObject::Connection capture_watch;
    watch_arriving_pictures(window, capture_watch, [](AppWindow& w) {
        if (!w.ui().analytics_capture_ready()) show_stored_analytics_capture(w.ui(), analytics_state().capture_address);
    });
    install_handler(window, &UiState::clear_analytics_filters, ctx, [](AppWindow& w, const HandlerContext& c) {
        refetch_after(w, c, clear_click_filters);
    });
}

}  // namespace pm
