// Expandable rows: one open at a time, and the month an invoice is filed
// under.
#include <gtest/gtest.h>

#include "nav/row_toggle.h"

using namespace pm;

namespace {

TEST(RowToggle, OneOpenAtATime) {
    const std::vector<std::string> keys{"2024", "2024", "2023", "2022"};
    const struct {
        const char* what;
        std::vector<bool> before;
        const char* key;
        std::vector<bool> after;
    } cases[] = {
        {"opens the clicked group, closes the open one", {false, false, true, false}, "2024", {true, true, false, false}},
        {"the open group closes", {true, true, false, false}, "2024", {false, false, false, false}},
        {"whole-text comparison", {true, true, false, false}, "202", {false, false, false, false}},
        {"no such key closes every row", {false, false, false, true}, "2021", {false, false, false, false}},
        {"every open row but the clicked one closes", {false, false, true, true}, "2022", {false, false, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(toggle_one_open(keys, c.before, c.key), c.after) << c.what;
}

TEST(RowToggle, InvoiceMonthFromDateElseFrenchName) {
    const struct {
        const char* year;
        const char* date;
        const char* month;
        const char* key;
    } cases[] = {
        {"2024", "14/02/2024", "Février", "2024-02"},
        {"2024", "30/11/2024", "", "2024-11"},
        {"2024", "01/+3/2024", "", "2024-03"},
        {"2024", "5/3/2024", "Mars", "2024-03"},    // no month as the 4th and 5th characters: the name
        {"2024", "5/3/2024", "mars", "2024-00"},    // names compare as written
        {"2024", "01/13/2024", "Août", "2024-08"},  // 13 is no month
        {"2024", "", "Décembre", "2024-12"},
        {"2024", "01/00/2024", "", "2024-00"},
        {"2023", "01/é1/2023", "Juin", "2023-06"},  // a letter among them
        {"2024", "é1/03/2024", "", "2024-03"},      // characters, not bytes, are counted
        {"2024", "01/1é/2024", "Mai", "2024-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(invoice_month_key(c.year, c.date, c.month), c.key) << c.date << " " << c.month;
}

// Newest year and month first, each group in reply order; a first list
// opens its newest year and month, a reload keeps what was open.
TEST(RowToggle, InvoicesGroupedNewestFirstWithTheirOpenState) {
    const std::vector<InvoiceGroupInput> invoices = {
        {"2023", "2023", "2023-11"}, {"2024", "2024", "2024-02"}, {"2024", "2024", "2024-00"},
        {"2024", "2024", "2024-11"}, {"2024", "2024", "2024-11"},
    };
    const struct {
        const char* what;
        ShownInvoiceGroups shown;
        std::vector<bool> year_open, month_open;
    } cases[] = {
        {"first list", {}, {true, true, true, true, false}, {true, true, false, false, false}},
        {"reload keeps the groups opened", {true, {"2023"}, {"2024-02", "2023-11"}},
         {false, false, false, false, true}, {false, false, true, false, true}},
        {"reload with nothing open", {true, {}, {}}, {false, false, false, false, false},
         {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        const InvoiceGrouping g = group_invoices(invoices, c.shown);
        EXPECT_EQ(g.order, (std::vector<size_t>{3, 4, 1, 2, 0})) << c.what;
        EXPECT_EQ(g.year_open, c.year_open) << c.what;
        EXPECT_EQ(g.month_open, c.month_open) << c.what;
    }
    EXPECT_TRUE(group_invoices({}, {}).order.empty());
    EXPECT_EQ(invoice_month_label("30/11/2024", ""), "Novembre");
    EXPECT_EQ(invoice_month_label("5/3/2024", "mars"), "mars");
}

}  // namespace
