#include "ui/selftest/probe_rows.h"

#include <QObject>
#include <QVariantList>
#include <vector>

#include "ui/mail/invoice_groups.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

// `show` hands the grown rows over (by default, to the list itself).
template <class Row, class Show>
void hold(UiState& ui, RowList<Row>& list, int rows, Show show) {
    auto grow = [&list, rows, show] {
        const std::vector<Row>& held = list.rows();
        if (held.empty() || held.size() >= static_cast<size_t>(rows)) return;
        std::vector<Row> grown;
        grown.reserve(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i) grown.push_back(held[static_cast<size_t>(i) % held.size()]);
        show(std::move(grown));
    };
    QObject::connect(&list, &GadgetListModel::count_changed, &ui, grow, Qt::QueuedConnection);
    grow();
}

template <class Row>
void hold(UiState& ui, RowList<Row>& list, int rows) {
    hold(ui, list, rows, [&list](std::vector<Row> grown) { list.replace(std::move(grown)); });
}

void hold(UiState& ui, QVariantList (UiState::*get)() const, void (UiState::*set)(const QVariantList&),
          void (UiState::*changed)(), int rows) {
    auto grow = [&ui, get, set, rows] {
        const QVariantList held = (ui.*get)();
        if (held.isEmpty() || held.size() >= rows) return;
        QVariantList grown;
        grown.reserve(rows);
        for (int i = 0; i < rows; ++i) grown.append(held[i % held.size()]);
        (ui.*set)(grown);
    };
    QObject::connect(&ui, changed, &ui, grow, Qt::QueuedConnection);
    grow();
}

}  // namespace

void hold_rows(UiState& ui, int rows) {
    hold(ui, ui.dashboard_alerts_list(), rows);
    hold(ui, ui.activity_entries_list(), rows);
    hold(ui, ui.majauto_sites_list(), rows);
    hold(ui, ui.sitemap_sites_list(), rows);
    hold(ui, ui.mail_rows_list(), rows);
    hold(ui, ui.visit_journal_rows_list(), rows);
    hold(ui, ui.history_rows_list(), rows);
    hold(ui, ui.support_messages_list(), rows);
    hold(ui, ui.seo_summary_rows_list(), rows);
    hold(ui, ui.seo_blocks_list(), rows);
    hold(ui, ui.path_rows_list(), rows);
    hold(ui, ui.pages_items_list(), rows);
    hold(ui, &UiState::visible_sites, &UiState::set_visible_sites, &UiState::visible_sites_changed, rows);
    hold(ui, &UiState::new_site_engines, &UiState::set_new_site_engines, &UiState::new_site_engines_changed, rows);
    hold(ui, &UiState::update_engines, &UiState::set_update_engines, &UiState::update_engines_changed, rows);
    // The invoices grow as a reply of that many would: grouped by year and month.
    hold(ui, ui.invoice_rows_list(), rows, [&ui](std::vector<InvoiceRow> grown) {
        show_invoice_groups(ui, std::move(grown), shown_invoice_groups(ui));
    });
}

}  // namespace pm
