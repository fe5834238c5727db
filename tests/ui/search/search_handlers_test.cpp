// The palette's handlers: the results they put in the window's state and
// what opening a result asks of the window.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/window/app_window.h"
#include "help/help.h"
#include "text/i18n.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/pages/pages_handlers.h"
#include "ui/search/search_handlers.h"
#include "ui/window/ui_state.h"
#include "test_support.h"

using namespace pm;

namespace {

struct PaletteFixture : ::testing::Test {
    UiState& ui = *UiState::instance();
    AppWindow window{nullptr, UiState::instance()};
    HandlerContext ctx{};
    void SetUp() override {
        ui.set_ui_lang("fr");
        ui.set_search_selected(0);
    }
    void TearDown() override { ui.set_ui_lang("fr"); }
    const std::vector<SearchResult>& rows() { return ui.search_results_list().rows(); }
};

}  // namespace

TEST_F(PaletteFixture, EmptyQueryGivesTheFirstEightPages) {
    run_palette_search(window, ctx, QString());
    ASSERT_EQ(rows().size(), 8u);
    EXPECT_EQ(rows()[0].target, "page:dashboard");
    EXPECT_EQ(rows()[0].title, "Tableau de Bord");
    for (const auto& r : rows()) EXPECT_EQ(r.group, "Pages");
}

TEST_F(PaletteFixture, PagesFirstThenHelpEntries) {
    run_palette_search(window, ctx, QStringLiteral("zeza"));
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(rows()[0].target, "page:analytics");
    bool help_seen = false;
    for (const auto& r : rows())
        if (r.target.startsWith("faq:")) {
            help_seen = true;
            EXPECT_EQ(r.group, "Aide");
            EXPECT_FALSE(r.subtitle.isEmpty()) << "the section under the question";
        }
    EXPECT_TRUE(help_seen);
    EXPECT_LE(rows().size(), 10u);
}

// The account's sites are searched by title and address, in every language;
// a chosen site leads to the sites page searching its untranslated address.
TEST_F(PaletteFixture, FindsTheAccountsSites) {
    SiteItem yoga;
    yoga.url = "https://studio-lumiere.fr/Pivomark-test";
    yoga.title = "Studio Lumière — yoga à Bordeaux";
    SiteItem untitled;
    untitled.url = "https://www.plomberie-martin.fr";
    untitled.domain = "plomberie-martin.fr";
    const std::vector<SiteItem> kept = cached_sites();
    cached_sites() = {yoga, untitled};
    const struct {
        const char* lang;
        const char* query;
        QString title, subtitle, target;
    } cases[] = {
        {"fr", "yoga", "Studio Lumière — yoga à Bordeaux", "https://studio-lumiere.fr/Pivomark-test",
         "site:https://studio-lumiere.fr/Pivomark-test"},
        {"en", "LUMIERE", "Studio Lumière — yoga à Bordeaux", "https://studio-lumiere.fr/Pivomark-test",
         "site:https://studio-lumiere.fr/Pivomark-test"},
        {"fr", "plomb", "plomberie-martin.fr", "https://www.plomberie-martin.fr", "site:https://www.plomberie-martin.fr"},
        {"he", "plomb", "plomberie-martin.fr", "https://www.plomberie-martin.fr", "site:https://www.plomberie-martin.fr"},
    };
    for (const auto& c : cases) {
        ui.set_ui_lang(c.lang);
        set_current_lang(c.lang);
        run_palette_search(window, ctx, QString::fromUtf8(c.query));
        ASSERT_EQ(rows().size(), 1u) << c.lang << " " << c.query;
        // The group's name in the UI language (the row's icon is chosen by it).
        EXPECT_EQ(rows()[0].group, std::string_view(c.lang) == "he" ? QStringLiteral("אתרים") : QStringLiteral("Sites"));
        EXPECT_EQ(rows()[0].title, c.title) << c.lang << " " << c.query;
        EXPECT_EQ(rows()[0].subtitle, c.subtitle) << c.lang << " " << c.query;
        EXPECT_EQ(rows()[0].target, c.target) << c.lang << " " << c.query;
    }
    set_current_lang("fr");
    cached_sites() = kept;
}

TEST_F(PaletteFixture, SelectionResetOnlyWhenPastTheEnd) {
    run_palette_search(window, ctx, QString());
    ui.set_search_selected(5);
    run_palette_search(window, ctx, QString());
    EXPECT_EQ(ui.search_selected(), 5) << "still names a row";
    run_palette_search(window, ctx, QStringLiteral("zzzzzz"));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(ui.search_selected(), 0);
}

TEST_F(PaletteFixture, OpeningAResultClosesThePaletteAndFollowsItsTarget) {
    struct Case {
        const char* target;
        std::vector<QString> pages;
        QString filter, search;
    } cases[] = {
        {"page:history", {"history"}, "", ""},
        {"site:boutique.fr", {"sites"}, "all", "boutique.fr"},
        {"faq:1:2", {"faq"}, "", ""},
        {"", {}, "", ""},
        {"mailto:x", {}, "", ""},
    };
    for (const Case& c : cases) {
        ui.set_search_palette_open(true);
        QSignalSpy pages(&ui, &UiState::open_page);
        QSignalSpy filters(&ui, &UiState::set_sites_list_filter);
        QSignalSpy searches(&ui, &UiState::set_sites_list_search);
        open_search_result(window, ctx, QString::fromUtf8(c.target));
        EXPECT_FALSE(ui.search_palette_open()) << c.target;
        ASSERT_EQ(pages.size(), static_cast<qsizetype>(c.pages.size())) << c.target;
        for (size_t i = 0; i < c.pages.size(); ++i) EXPECT_EQ(pages[i][0].toString(), c.pages[i]);
        EXPECT_EQ(filters.isEmpty() ? QString() : filters[0][0].toString(), c.filter) << c.target;
        EXPECT_EQ(searches.isEmpty() ? QString() : searches[0][0].toString(), c.search) << c.target;
    }
}

// A help route that opens an article empties the kept query in the help
// centre and in the field the page shows, so the article is not filtered
// out; a route without an article keeps both. The help centre already
// shown lists the article open.
TEST_F(PaletteFixture, HelpRoutesKeepTheQueryConsistent) {
    const struct {
        const char* target;
        QString kept;
        QString open;  // id of the article shown open, if any
    } cases[] = {
        {"faq:1:2", "", "1:2"},
        {"faq:x:0:8", "", "0:8"},
        {"faq:1", "facture", ""},
        {"faq:", "facture", ""},
    };
    auto open_ids = [&] {
        QStringList ids;
        for (const HelpSectionItem& section : ui.help_sections_list().rows())
            for (const QVariant& article : section.articles)
                if (article.toMap()[QStringLiteral("open")].toBool())
                    ids << article.toMap()[QStringLiteral("id")].toString();
        return ids;
    };
    const QString page = ui.current_page();
    ui.set_current_page(QStringLiteral("faq"));
    for (const auto& c : cases) {
        help_state().open = false;
        keep_help_query(window, QStringLiteral("facture"));
        open_search_result(window, ctx, QString::fromUtf8(c.target));
        EXPECT_EQ(ui.help_query(), c.kept) << c.target;
        EXPECT_EQ(QString::fromStdString(help_state().query), c.kept) << c.target;
        EXPECT_EQ(open_ids(), c.open.isEmpty() ? QStringList() : QStringList{c.open}) << c.target;
    }
    help_state().open = false;
    keep_help_query(window, QString());
    ui.set_current_page(page);
}

// The help centre's field shows the query as the user typed it: a French
// word that has a row is not rewritten into the UI language under the
// cursor. A click on a question raises its section and place, and the rows
// come back with it open.
TEST_F(PaletteFixture, TheHelpFieldKeepsWhatWasTypedAndAClickOpensByPlace) {
    install_pages_handlers(window, ctx);
    const test::ScopedLang de("de");
    ui.set_ui_lang("de");
    emit ui.help_search(QStringLiteral("Aide"));
    EXPECT_EQ(ui.help_query(), QStringLiteral("Aide"));
    EXPECT_EQ(help_state().query, "Aide");
    emit ui.help_search(QString());

    auto open_ids = [&] {
        QStringList ids;
        for (const HelpSectionItem& section : ui.help_sections_list().rows())
            for (const QVariant& article : section.articles)
                if (article.toMap()[QStringLiteral("open")].toBool())
                    ids << QString::number(article.toMap()[QStringLiteral("section")].toInt()) + ":" +
                               QString::number(article.toMap()[QStringLiteral("article")].toInt());
        return ids;
    };
    help_state().open = false;
    emit ui.help_toggle(1, 2);
    EXPECT_EQ(open_ids(), QStringList{QStringLiteral("1:2")});
    help_state().open = false;
}
