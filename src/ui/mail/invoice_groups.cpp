#include "ui/mail/invoice_groups.h"

#include <QHash>
#include <QJSEngine>
#include <QSet>
#include <algorithm>
#include <map>
#include <memory>

#include "ui/window/ui_state.h"

namespace pm {
namespace {

// A list of a year's months or of a month's lines. A view may still read
// it while the row that held it is replaced: it goes once the events of
// that change are handled.
template <class Row>
std::shared_ptr<RowList<Row>> new_group_list() {
    auto* list = new RowList<Row>;
    QJSEngine::setObjectOwnership(list, QJSEngine::CppOwnership);
    return std::shared_ptr<RowList<Row>>(list, [](RowList<Row>* gone) { gone->deleteLater(); });
}

QSet<QString> names_of(const std::vector<std::string>& keys) {
    QSet<QString> out;
    for (const std::string& key : keys) out.insert(QString::fromStdString(key));
    return out;
}

struct MonthLines {
    QString key, label;
    std::vector<InvoiceLineRow> lines;
};
struct YearMonths {
    QString key;
    int count = 0;
    std::vector<MonthLines> months;
    QHash<QString, size_t> month_at;
};

}  // namespace

ShownInvoiceGroups shown_invoice_groups(UiState& ui) {
    ShownInvoiceGroups shown;
    for (const InvoiceYearRow& year : ui.invoice_years_list().rows()) {
        shown.any = true;
        if (year.expanded) shown.open_years.push_back(year.label.toStdString());
        for (const InvoiceMonthRow& month : year.months->rows())
            if (month.expanded) shown.open_months.push_back(month.key.toStdString());
    }
    return shown;
}

void show_invoice_groups(UiState& ui, std::vector<InvoiceRow> rows, const ShownInvoiceGroups& open,
                         const std::vector<size_t>& shown_order) {
    std::vector<YearMonths> years;
    QHash<QString, size_t> year_at;
    // The group of a key, added at the end when it is new; the rows of a
    // group mostly follow each other, so the last group is tried first.
    const auto place = [](QHash<QString, size_t>& at, const QString& key, auto& groups, auto added) -> auto& {
        if (!groups.empty() && groups.back().key == key) return groups.back();
        const auto it = at.constFind(key);
        if (it != at.constEnd()) return groups[*it];
        at.insert(key, groups.size());
        return groups.emplace_back(added);
    };
    for (size_t n = 0; n < rows.size(); ++n) {
        const InvoiceRow& row = rows[shown_order.empty() ? n : shown_order[n]];
        YearMonths& year = place(year_at, row.year, years, YearMonths{row.year});
        MonthLines& month = place(year.month_at, row.month_key, year.months, MonthLines{row.month_key, row.month_label});
        month.lines.push_back({row.id, row.name, row.date, row.downloading, row.saved});
        ++year.count;
    }

    // The lists shown now, each handed to the group that keeps its year or
    // month key, once.
    std::map<QString, std::shared_ptr<RowList<InvoiceMonthRow>>> months_of;
    std::map<QString, std::shared_ptr<RowList<InvoiceLineRow>>> lines_of;
    for (const InvoiceYearRow& year : ui.invoice_years_list().rows()) {
        months_of.emplace(year.label, year.months);
        for (const InvoiceMonthRow& month : year.months->rows()) lines_of.emplace(month.key, month.invoices);
    }
    const auto kept = [](auto& lists, const QString& key, auto made) {
        const auto it = lists.find(key);
        if (it == lists.end()) return made();
        auto list = std::move(it->second);
        lists.erase(it);
        return list;
    };

    const QSet<QString> open_years = names_of(open.open_years), open_months = names_of(open.open_months);
    std::vector<InvoiceYearRow> year_rows;
    year_rows.reserve(years.size());
    for (YearMonths& year : years) {
        std::vector<InvoiceMonthRow> month_rows;
        month_rows.reserve(year.months.size());
        for (MonthLines& month : year.months) {
            InvoiceMonthRow row{month.key, month.label, static_cast<int>(month.lines.size()),
                                open_months.contains(month.key),
                                kept(lines_of, month.key, new_group_list<InvoiceLineRow>)};
            row.invoices->replace(std::move(month.lines));
            month_rows.push_back(std::move(row));
        }
        InvoiceYearRow row{year.key, year.count, open_years.contains(year.key),
                           kept(months_of, year.key, new_group_list<InvoiceMonthRow>)};
        row.months->replace(std::move(month_rows));
        year_rows.push_back(std::move(row));
    }
    ui.invoice_years_list().replace(std::move(year_rows));
    ui.invoice_rows_list().replace(std::move(rows));
}

void toggle_invoice_year(UiState& ui, const QString& year) {
    std::vector<InvoiceYearRow> rows = ui.invoice_years_list().rows();
    std::vector<std::string> keys;
    std::vector<bool> open;
    for (const InvoiceYearRow& row : rows) {
        keys.push_back(row.label.toStdString());
        open.push_back(row.expanded);
    }
    const std::vector<bool> toggled = toggle_one_open(keys, open, year.toStdString());
    for (size_t i = 0; i < rows.size(); ++i) rows[i].expanded = toggled[i];
    ui.invoice_years_list().replace(std::move(rows));
}

void toggle_invoice_month(UiState& ui, const QString& month_key) {
    const std::string key = month_key.toStdString();
    for (const InvoiceYearRow& year : ui.invoice_years_list().rows()) {
        std::vector<InvoiceMonthRow> months = year.months->rows();
        std::vector<std::string> keys;
        std::vector<bool> open;
        for (const InvoiceMonthRow& month : months) {
            keys.push_back(month.key.toStdString());
            open.push_back(month.expanded);
        }
        // A year without that month keeps its open month.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        const std::vector<bool> toggled = toggle_one_open(keys, open, key);
        for (size_t i = 0; i < months.size(); ++i) months[i].expanded = toggled[i];
        year.months->replace(std::move(months));
    }
}

void set_invoice_row_state(UiState& ui, std::int32_t invoice_id, bool downloading, std::optional<bool> saved) {
    const auto marked = [&](auto& list) {
        const auto is_it = [invoice_id](const auto& row) { return row.id == invoice_id; };
        if (std::none_of(list.rows().begin(), list.rows().end(), is_it)) return;
        auto rows = list.rows();
        for (auto& row : rows) {
            if (!is_it(row)) continue;
            row.downloading = downloading;
            if (saved) row.saved = *saved;
        }
        list.replace(std::move(rows));
    };
    marked(ui.invoice_rows_list());
    for (const InvoiceYearRow& year : ui.invoice_years_list().rows())
        for (const InvoiceMonthRow& month : year.months->rows()) marked(*month.invoices);
}

}  // namespace pm
