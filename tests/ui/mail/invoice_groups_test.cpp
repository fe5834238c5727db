// The invoices' lists: every invoice once, and the same invoices by year,
// month and line, with their open groups, their counts and their download
// marks; a new list changes the lists already shown in place, and a
// change of language writes the months' names again.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

#include "app/handler_context.h"
#include "test_support.h"
#include "ui/mail/invoice_groups.h"
#include "ui/mail/mail_results.h"
#include "ui/window/app_window.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "offline_window.h"

using namespace pm;

namespace {

InvoiceRow invoice(int id, const char* year, const char* month_key, const char* month_label) {
    InvoiceRow row;
    row.id = id;
    row.name = QString("F-%1").arg(id);
    row.date = "01/01/2024";
    row.year = year;
    row.month_key = month_key;
    row.month_label = month_label;
    return row;
}

// Four invoices of two years, newest first, as the reply's handler lists them.
std::vector<InvoiceRow> four_invoices() {
    return {invoice(1, "2024", "2024-11", "Novembre"), invoice(2, "2024", "2024-11", "Novembre"),
            invoice(3, "2024", "2024-02", "Février"), invoice(4, "2023", "2023-11", "Novembre")};
}

std::string open_text(bool open) { return open ? "open" : "closed"; }

// The years as a line each, each followed by its months with their lines' ids.
std::vector<std::string> listed(UiState& ui) {
    std::vector<std::string> out;
    for (const InvoiceYearRow& year : ui.invoice_years_list().rows()) {
        out.push_back(year.label.toStdString() + " " + std::to_string(year.count) + " " + open_text(year.expanded));
        for (const InvoiceMonthRow& month : year.months->rows()) {
            std::string line = "  " + month.key.toStdString() + " " + month.label.toStdString() + " " +
                               std::to_string(month.count) + " " + open_text(month.expanded) + ":";
            for (const InvoiceLineRow& row : month.invoices->rows()) line += " " + std::to_string(row.id);
            out.push_back(line);
        }
    }
    return out;
}

struct InvoiceLists : ::testing::Test {
    InvoiceLists() { ui.invoice_years_list().clear(); ui.invoice_rows_list().clear(); }
    ~InvoiceLists() override { ui.invoice_years_list().clear(); ui.invoice_rows_list().clear(); }
    UiState& ui = *UiState::instance();
};

TEST_F(InvoiceLists, GroupByYearThenMonthInTheOrderOfTheRows) {
    const struct {
        const char* what;
        std::vector<InvoiceRow> rows;
        ShownInvoiceGroups open;
        std::vector<std::string> listed;
    } cases[] = {
        {"no invoice", {}, {}, {}},
        {"two years, newest first",
         four_invoices(),
         {true, {"2024"}, {"2024-11"}},
         {"2024 3 open", "  2024-11 Novembre 2 open: 1 2", "  2024-02 Février 1 closed: 3", "2023 1 closed",
          "  2023-11 Novembre 1 closed: 4"}},
        // The rows of a group need not follow each other: a year or month
        // named again joins the group it first made.
        {"a year and a month named again",
         {invoice(1, "2024", "2024-11", "Novembre"), invoice(2, "2023", "2023-05", "Mai"),
          invoice(3, "2024", "2024-02", "Février"), invoice(4, "2024", "2024-11", "Novembre")},
         {true, {}, {}},
         {"2024 3 closed", "  2024-11 Novembre 2 closed: 1 4", "  2024-02 Février 1 closed: 3", "2023 1 closed",
          "  2023-05 Mai 1 closed: 2"}},
        // A month stays open inside a closed year, ready for the year to open.
        {"an open month of a closed year",
         four_invoices(),
         {true, {"2023"}, {"2024-02"}},
         {"2024 3 closed", "  2024-11 Novembre 2 closed: 1 2", "  2024-02 Février 1 open: 3", "2023 1 open",
          "  2023-11 Novembre 1 closed: 4"}},
    };
    for (const auto& c : cases) {
        show_invoice_groups(ui, c.rows, c.open);
        EXPECT_EQ(listed(ui), c.listed) << c.what;
        EXPECT_EQ(ui.invoice_rows_list().rows(), c.rows) << c.what << ": every invoice once, in row order";
        const ShownInvoiceGroups shown = shown_invoice_groups(ui);
        EXPECT_EQ(shown.any, !c.rows.empty()) << c.what;
        EXPECT_EQ(shown.open_years, c.open.open_years) << c.what;
        EXPECT_EQ(shown.open_months, c.open.open_months) << c.what;
    }
}

// A new list keeps each group's list of months or lines and changes it
// where it differs: a download's mark changes one line, a year that comes
// and a month that goes leave the other groups' lists as they were.
TEST_F(InvoiceLists, ANewListChangesTheListsShownInPlace) {
    const ShownInvoiceGroups open{true, {"2024"}, {"2024-11"}};
    show_invoice_groups(ui, four_invoices(), open);
    RowList<InvoiceMonthRow>* months_2024 = ui.invoice_years_list().rows()[0].months.get();
    RowList<InvoiceLineRow>* lines_november = months_2024->rows()[0].invoices.get();
    RowList<InvoiceLineRow>* lines_2023 = ui.invoice_years_list().rows()[1].months->rows()[0].invoices.get();
    QSignalSpy years_changed(&ui.invoice_years_list(), &QAbstractItemModel::dataChanged);
    QSignalSpy lines_changed(lines_november, &QAbstractItemModel::dataChanged);
    QSignalSpy lines_reset(lines_november, &QAbstractItemModel::modelReset);
    QSignalSpy lines_removed(lines_november, &QAbstractItemModel::rowsRemoved);

    std::vector<InvoiceRow> rows = four_invoices();
    rows[1].downloading = true;
    show_invoice_groups(ui, rows, open);
    EXPECT_EQ(years_changed.count(), 0) << "no year changed";
    EXPECT_EQ(ui.invoice_years_list().rows()[0].months.get(), months_2024);
    EXPECT_EQ(months_2024->rows()[0].invoices.get(), lines_november);
    ASSERT_EQ(lines_changed.count(), 1);
    EXPECT_EQ(lines_changed.at(0).at(0).toModelIndex().row(), 1) << "only the second line changed";
    EXPECT_EQ(lines_changed.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_TRUE(lines_november->rows()[1].downloading);

    // A year comes first, February 2024 goes.
    rows = {invoice(5, "2025", "2025-01", "Janvier"), invoice(1, "2024", "2024-11", "Novembre"),
            invoice(2, "2024", "2024-11", "Novembre"), invoice(4, "2023", "2023-11", "Novembre")};
    show_invoice_groups(ui, rows, open);
    EXPECT_EQ(listed(ui), (std::vector<std::string>{"2025 1 closed", "  2025-01 Janvier 1 closed: 5", "2024 2 open",
                                                    "  2024-11 Novembre 2 open: 1 2", "2023 1 closed",
                                                    "  2023-11 Novembre 1 closed: 4"}));
    const std::vector<InvoiceYearRow>& years = ui.invoice_years_list().rows();
    EXPECT_EQ(years[1].months.get(), months_2024) << "2024 keeps its months' list";
    EXPECT_EQ(years[1].months->rows()[0].invoices.get(), lines_november);
    EXPECT_EQ(years[2].months->rows()[0].invoices.get(), lines_2023);
    EXPECT_NE(years[0].months.get(), months_2024) << "the new year has a list of its own";
    EXPECT_EQ(lines_reset.count() + lines_removed.count(), 0) << "November's lines stayed";

    // No invoice left: no year.
    show_invoice_groups(ui, {}, open);
    EXPECT_TRUE(listed(ui).empty());
    EXPECT_FALSE(shown_invoice_groups(ui).any);
}

// A download's marks reach the invoice's row in the flat list and its line
// in its month, whichever month it is in; the other rows keep theirs.
TEST_F(InvoiceLists, DownloadMarksReachBothLists) {
    show_invoice_groups(ui, four_invoices(), {true, {"2024"}, {"2024-11"}});
    const auto marks = [this](int id) {
        std::string out;
        for (const InvoiceRow& row : ui.invoice_rows_list().rows())
            if (row.id == id) out += std::string(row.downloading ? "D" : "-") + (row.saved ? "S" : "-");
        out += " ";
        for (const InvoiceYearRow& year : ui.invoice_years_list().rows())
            for (const InvoiceMonthRow& month : year.months->rows())
                for (const InvoiceLineRow& row : month.invoices->rows())
                    if (row.id == id) out += std::string(row.downloading ? "D" : "-") + (row.saved ? "S" : "-");
        return out;
    };
    const struct {
        int id;
        bool downloading;
        std::optional<bool> saved;
        std::string marks_of_id, marks_of_2;
    } steps[] = {
        {4, true, std::nullopt, "D- D-", "-- --"},
        {4, false, true, "-S -S", "-- --"},
        {4, true, std::nullopt, "DS DS", "-- --"},
        {4, false, std::nullopt, "-S -S", "-- --"},
        {99, true, true, "", "-- --"},
    };
    for (const auto& s : steps) {
        set_invoice_row_state(ui, s.id, s.downloading, s.saved);
        if (s.id != 99) EXPECT_EQ(marks(s.id), s.marks_of_id) << s.id;
        EXPECT_EQ(marks(2), s.marks_of_2) << "another invoice";
    }
}

// A change of language writes the months' names again from the list held,
// keeping the open groups and the lists shown.
struct InvoiceListsOnAWindow : test::OfflineWindowFixture {
    InvoiceListsOnAWindow() {
        ui.invoice_years_list().clear();
        ui.invoice_rows_list().clear();
    }
    ~InvoiceListsOnAWindow() override {
        switch_ui_language(window, "fr");
        forget_language_rebuilds();
        ui.invoice_years_list().clear();
        ui.invoice_rows_list().clear();
    }
    test::TempDir home;
    test::ScopedEnv home_env{"HOME", home.path()};
};

TEST_F(InvoiceListsOnAWindow, ALanguageChangeRenamesTheMonthsInPlace) {
    switch_ui_language(window, "fr");
    InvoiceDto february{3, "Facture 3", "14/02/2024", "2024", "Février", "f3.pdf"};
    InvoiceDto november{1, "Facture 1", "30/11/2024", "2024", "Novembre", "f1.pdf"};
    show_invoices(window, ctx, InvoicesResponse{{february, november}}, true);
    ASSERT_EQ(listed(ui), (std::vector<std::string>{"2024 2 open", "  2024-11 Novembre 1 open: 1",
                                                    "  2024-02 Février 1 closed: 3"}));
    toggle_invoice_month(ui, "2024-02");
    RowList<InvoiceMonthRow>* months = ui.invoice_years_list().rows()[0].months.get();
    RowList<InvoiceLineRow>* lines = months->rows()[1].invoices.get();

    const struct {
        const char* lang;
        std::vector<std::string> listed;
    } langs[] = {
        {"en", {"2024 2 open", "  2024-11 November 1 closed: 1", "  2024-02 February 1 open: 3"}},
        {"es", {"2024 2 open", "  2024-11 Noviembre 1 closed: 1", "  2024-02 Febrero 1 open: 3"}},
        {"fr", {"2024 2 open", "  2024-11 Novembre 1 closed: 1", "  2024-02 Février 1 open: 3"}},
    };
    for (const auto& l : langs) {
        switch_ui_language(window, l.lang);
        EXPECT_EQ(listed(ui), l.listed) << l.lang;
        EXPECT_EQ(ui.invoice_years_list().rows()[0].months.get(), months) << l.lang;
        EXPECT_EQ(months->rows()[1].invoices.get(), lines) << l.lang;
    }
}

}  // namespace
