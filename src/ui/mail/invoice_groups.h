// The invoices as the window lists them: every invoice once
// (`invoice_rows`), and the same invoices by year, each year's months and
// each month's lines (`invoice_years`, a year's `months`, a month's
// `invoices`), so that the page only shows what these lists hold. UI
// thread only.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "nav/row_toggle.h"

class UiState;
struct InvoiceRow;

namespace pm {

// What the lists show now: `any` once a year is listed, the years and
// months open.
ShownInvoiceGroups shown_invoice_groups(UiState& ui);

// Lists `rows`, the invoices in the order they came, as they are and by
// group. The groups take the rows in `shown_order` (their positions,
// newest year and month first; empty: as they come): one year per `year`
// text and, in it, one month per `month_key`, in the order the rows first
// name them, each month's lines in that order; a year or a month is open
// when `open` names it. A year or month listed before keeps its list of
// months or lines, changed only where it differs, so the views keep the
// rows they have made.
void show_invoice_groups(UiState& ui, std::vector<InvoiceRow> rows, const ShownInvoiceGroups& open,
                         const std::vector<size_t>& shown_order = {});

// A click on a year's header: the years of that text open, or close when
// they were open, and every other open year closes.
void toggle_invoice_year(UiState& ui, const QString& year);
// The same for a month key, within each year that holds it: the other
// open month of that year closes, the months of other years stay as they are.
void toggle_invoice_month(UiState& ui, const QString& month_key);

// Every listed row of that invoice, in the flat list and in its month's
// lines: its `downloading` mark set, its `saved` mark set when asked
// (nothing leaves it as it is).
void set_invoice_row_state(UiState& ui, std::int32_t invoice_id, bool downloading, std::optional<bool> saved);

}  // namespace pm
