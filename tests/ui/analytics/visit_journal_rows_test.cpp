// The visit journal's rows: the place of a visit from its known parts (the
// country apart), the page count never below 1, and the account-data reset
// emptying them.
#include <gtest/gtest.h>

#include "text/i18n.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"

using namespace pm;

TEST(VisitJournal, PlaceFromTheKnownParts) {
    const struct {
        std::string_view town, postcode, region;
        const char* text;
    } cases[] = {
        {"Lyon", "69003", "Auvergne-Rhône-Alpes", "Lyon (69003) · Auvergne-Rhône-Alpes"},
        {"Lyon", "69003", "", "Lyon (69003)"},
        {"  Nantes ", "", "", "Nantes"},
        {"Paris", "-", "Île-de-France", "Paris · Île-de-France"},
        {"-", "75001", "", "—"},  // a postcode without its town says nothing
        {"", "", "Bretagne", "Bretagne"},
        {" ", " - ", "  ", "—"},
        {"", "", "", "—"},
    };
    for (const auto& c : cases) EXPECT_EQ(visit_place_text(c.town, c.postcode, c.region), c.text) << c.text;
}

TEST(VisitJournal, RowsAndPageCountThenTheReset) {
    UiState& ui = *UiState::instance();
    const std::vector<AnalyticsRowDto> rows = {
        {1, "03/11/2026 09:05:07", "203.0.113.7", "Lyon", "69006", "", "France", "Mobile", "https://www.example.fr/"},
        {2, "03/11/2026 08:41:10", "198.51.100.2", "-", "", "", "  ", "Ordinateur", "https://www.example.fr/contact"},
        {3, "03/11/2026 08:12:40", "192.0.2.1", "Nantes", "", "", "France", " Tablette", "https://www.example.fr/"},
    };
    const struct {
        int64_t pages;
        int shown;
    } counts[] = {{4, 4}, {0, 1}, {-3, 1}, {int64_t{1} << 40, INT32_MAX}};
    for (const auto& c : counts) {
        set_visit_journal(ui, rows, c.pages);
        EXPECT_EQ(ui.visit_journal_page_count(), c.shown) << c.pages;
    }
    const std::vector<VisitJournalRow> want = {
        {1, "03/11/2026 09:05:07", "203.0.113.7", "Lyon (69006)", "France", "Mobile", "https://www.example.fr/",
         "mobile"},
        {2, "03/11/2026 08:41:10", "198.51.100.2", "—", "-", "Ordinateur", "https://www.example.fr/contact", ""},
        {3, "03/11/2026 08:12:40", "192.0.2.1", "Nantes", "France", " Tablette", "https://www.example.fr/", ""},
    };
    EXPECT_EQ(ui.visit_journal_rows_list().rows(), want);

    reset_account_lists(ui);
    EXPECT_TRUE(ui.visit_journal_rows_list().rows().empty());
    ui.set_visit_journal_page_count(1);
}

// The icon follows the label as shown, compared exactly with the words for a
// phone and a tablet in the language the rows were made in.
TEST(VisitJournal, DeviceKindFromTheShownLabel) {
    UiState& ui = *UiState::instance();
    const struct {
        const char* lang;
        const char* device;
        const char* kind;
    } cases[] = {
        {"fr", "Mobile", "mobile"},   {"fr", "Tablette", "tablet"}, {"fr", "Ordinateur", ""},
        {"fr", "mobile", ""},         {"fr", " Mobile", ""},        {"fr", "", ""},
        {"en", "Tablette", "tablet"}, {"en", "Tablet", "tablet"},   {"en", "Mobile", "mobile"},
        {"de", "Mobile", "mobile"},   {"de", "Mobil", "mobile"},    {"de", "Tablette ", ""},
    };
    for (const auto& c : cases) {
        set_current_lang(c.lang);
        AnalyticsRowDto row{};
        row.device = c.device;
        set_visit_journal(ui, {row}, 1);
        ASSERT_EQ(ui.visit_journal_rows_list().rows().size(), 1u);
        EXPECT_EQ(ui.visit_journal_rows_list().rows()[0].device_kind.toStdString(), c.kind) << c.lang << " '" << c.device << "'";
    }
    set_current_lang("fr");
    reset_account_lists(ui);
}
