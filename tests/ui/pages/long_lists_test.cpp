// Pages whose lists hold thousands of rows: the page makes only the rows
// it shows (a few dozen), wherever it is scrolled, while its content stays
// as tall as all its rows.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screenshot_support.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

constexpr int ROWS = 3000;
// Rows the page at 1280 × 800 may make at once: those in view and the
// views' margins, far fewer than the list holds.
constexpr size_t MADE_AT_MOST = 80;

QVariantList site_rows(int n) {
    QVariantList rows;
    for (int i = 1; i <= n; ++i)
        rows.append(QVariantMap{{"id", i}, {"title", QString("Site %1").arg(i)},
                                {"url", QString("https://site%1.fr").arg(i)}, {"domain", QString("site%1.fr").arg(i)},
                                {"description", ""}, {"status", "auto"}, {"status_label", "MAJ auto active"},
                                {"updated_ago", "hier"}, {"keywords_count", 0}, {"screenshot_url", ""},
                                {"is_new", false}, {"can_delete", true}});
    return rows;
}

struct ListCase {
    const char* page;
    const char* row_name;
    std::function<void(UiState&, int)> fill;
    // A page that keeps its own offset names its view; the others scroll
    // by the offset the pages share.
    const char* own_view = nullptr;
};

const ListCase CASES[] = {
    {"dashboard", "alert_card",
     [](UiState& ui, int n) {
         std::vector<AlertRow> rows(static_cast<size_t>(n), AlertRow{"Alerte", "Texte", "warning", "Gérer", "page:majauto"});
         ui.dashboard_alerts_list().replace(std::move(rows));
     }},
    {"dashboard", "activity_row",
     [](UiState& ui, int n) {
         std::vector<ActivityItem> rows;
         for (int i = 0; i < n; ++i) rows.push_back({"", false, i, "site.fr", "Référencement lancé", "hier", "new"});
         ui.activity_feed_list().replace(std::move(rows));
     }},
    {"sites", "site_card",
     [](UiState& ui, int n) {
         ui.set_sites_total(n);
         ui.set_visible_sites(site_rows(n));
     }},
    {"update", "update_site_card",
     [](UiState& ui, int n) {
         ui.set_sites_total(n);
         ui.set_visible_sites(site_rows(n));
     }},
    {"add", "engine_frame",
     [](UiState& ui, int n) {
         QVariantList engines;
         for (int i = 0; i < n; ++i)
             engines.append(QVariantMap{{"key", QString("engine%1").arg(i)}, {"label", "Moteur"}, {"geo", false},
                                        {"available", true}, {"selected", false}});
         ui.set_new_site_engines(engines);
     }},
    {"majauto", "majauto_site_card",
     [](UiState& ui, int n) {
         std::vector<MajAutoRow> rows(static_cast<size_t>(n));
         for (int i = 0; i < n; ++i) {
             rows[static_cast<size_t>(i)].id = i + 1;
             rows[static_cast<size_t>(i)].domain = QString("site%1.fr").arg(i);
         }
         ui.majauto_sites_list().replace(std::move(rows));
     }},
    {"history", "history_card",
     [](UiState& ui, int n) {
         std::vector<HistoryRow> rows(static_cast<size_t>(n),
                                      HistoryRow{"01/12/2026 à 10:00", "", "update", "Mise à jour", "success", "Réussi",
                                                 "site.fr"});
         ui.history_rows_list().replace(std::move(rows));
     }},
    // Messages of very different heights: one line up to many.
    {"support", "support_message",
     [](UiState& ui, int n) {
         std::vector<SupportMessageRow> rows(static_cast<size_t>(n));
         for (int i = 0; i < n; ++i) {
             SupportMessageRow& row = rows[static_cast<size_t>(i)];
             row.id = i + 1;
             row.from_support = i % 2 == 1;
             row.author = row.from_support ? "SUPPORT" : "VOUS";
             row.text = QString("Message %1, ").arg(i + 1).repeated(1 + (i * 7) % 40);
             row.date_label = "12/05";
             row.blocks = {QVariantMap{{"kind", "text"}, {"markdown", row.text}}};
         }
         ui.support_messages_list().replace(std::move(rows));
     },
     "support_conversation_view"},
};

// A 1280 x 800 window signed in, every list loaded (so that none shows its
// placeholder), at the top of `page`. The state is one per process: what
// an earlier test left in it (its rows, the dashboard's own position) is
// forgotten first, as a sign-out does.
ScreenshotWindow open_loaded_page(QQmlEngine& engine, const char* folder, const char* page) {
    ScreenshotWindow shots = open_screenshot_window(engine, folder);
    if (!shots.problem.empty()) return shots;
    shots.window->resize(1280, 800);
    UiState& ui = shots.app->ui();
    forget_account_state(ui);
    reset_account_lists(ui);
    ui.set_app_state("app");
    ui.set_dashboard_loading(false);
    ui.set_sites_loading(false);
    ui.set_majauto_loading(false);
    ui.set_history_loading(false);
    ui.set_support_loading(false);
    ui.set_page_scroll_y(0);
    ui.set_current_page(page);
    return shots;
}

class LongLists : public testing::TestWithParam<ListCase> {};

TEST_P(LongLists, PageMakesOnlyTheRowsInView) {
    const ListCase& c = GetParam();
    QQmlEngine engine;
    ScreenshotWindow shots = open_loaded_page(engine, "/tmp/pm-long-lists-XXXXXX", c.page);
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    // The rows come once the page is open, as a reply's do.
    c.fill(ui, ROWS);
    QQuickItem* root = shots.window->contentItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items_named(root, c.row_name).empty(); }, 10000)) << c.row_name;
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    EXPECT_LE(items_named(root, c.row_name).size(), MADE_AT_MOST) << "at the top";

    // Scrolled halfway down, into the list, then to the end: the content
    // holds every row, the view makes those around where it stands.
    auto* page = c.own_view ? items_named(root, c.own_view).at(0)
                            : QQmlProperty::read(items_named(root, QString("page_slot_") + c.page).at(0), "item")
                                  .value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    const auto scroll_to = [&](double y) {
        if (!c.own_view) return ui.set_page_scroll_y(-y);
        const double end = page->property("contentHeight").toDouble() - page->height();
        page->setProperty("contentY", std::min(y, end));
    };
    const double content_height = page->property("contentHeight").toDouble();
    EXPECT_GT(content_height, ROWS * 10.0 / 4) << "the content is as tall as every row";
    for (const double y : {content_height / 2, 1e9}) {
        scroll_to(y);
        ASSERT_TRUE(wait_until_at_rest(shots.window));
        const std::vector<QQuickItem*> made = items_named(root, c.row_name);
        EXPECT_LE(made.size(), MADE_AT_MOST) << "scrolled to " << y;
        if (y > content_height) continue;  // the end may show the blocks after the list only
        const bool one_in_view = std::any_of(made.begin(), made.end(), [](QQuickItem* row) {
            const double bottom = row->mapToScene(QPointF(0, row->height())).y();
            return bottom > 0 && bottom <= 800;
        });
        EXPECT_TRUE(one_in_view) << "rows stand where the page is scrolled";
    }
    if (c.own_view) {
        // Rows of different heights: the end is known once the last rows
        // are made, and a second move to it reaches it.
        scroll_to(1e9);
        ASSERT_TRUE(wait_until_at_rest(shots.window));
        EXPECT_LE(items_named(root, c.row_name).size(), MADE_AT_MOST) << "at the end";
    }
    EXPECT_NEAR(page->property("contentY").toDouble() + page->height(),
                c.own_view ? page->property("contentHeight").toDouble() : content_height, 1)
        << "at the end";

    ui.set_page_scroll_y(0);
    ui.set_current_page("prefs");
    ui.set_app_state("login");
}

INSTANTIATE_TEST_SUITE_P(Pages, LongLists, testing::ValuesIn(CASES), [](const auto& info) {
    return std::string(info.param.page) + "_" + info.param.row_name;
});

// A page whose least width is that of its widest row: a row far down the
// list, out of view, that is wider than those in view sets it as well, so
// the page keeps its width while it scrolls. `fill` puts `n` ordinary rows,
// then the wide one while `wide`.
struct WidestCase {
    const char* name;
    const char* page;
    std::function<void(UiState&, int, bool)> fill;
};

const WidestCase WIDEST[] = {
    {"alert_title", "dashboard",
     [](UiState& ui, int n, bool wide) {
         std::vector<AlertRow> rows(static_cast<size_t>(n), AlertRow{"Alerte", "Texte", "warning", "Gérer", "page:majauto"});
         if (wide)
             rows.push_back({"Une alerte dont le titre est bien plus long que ceux des autres alertes", "Texte", "warning",
                             "Gérer", "page:majauto"});
         ui.dashboard_alerts_list().replace(std::move(rows));
     }},
    {"alert_action", "dashboard",
     [](UiState& ui, int n, bool wide) {
         std::vector<AlertRow> rows(static_cast<size_t>(n), AlertRow{"Alerte", "Texte", "warning", "", ""});
         if (wide)
             rows.push_back({"Alerte", "Texte", "warning", "Voir tous les sites dont les certificats expirent bientôt",
                             "page:sites"});
         ui.dashboard_alerts_list().replace(std::move(rows));
     }},
    {"update_dates", "update",
     [](UiState& ui, int n, bool wide) {
         QVariantList rows = site_rows(n + (wide ? 1 : 0));
         if (wide) {
             QVariantMap last = rows.last().toMap();
             last["updated_label"] = "28/12/2026 à 09:00:00, heure de Paris";
             last["next_update_label"] = "27/01/2027 à 18:30:00, heure de Paris";
             rows.last() = last;
         }
         ui.set_sites_total(rows.size());
         ui.set_visible_sites(rows);
     }},
};

class WidestRow : public testing::TestWithParam<WidestCase> {};

TEST_P(WidestRow, RowsOutOfViewCountInThePageLeastWidth) {
    const WidestCase& c = GetParam();
    QQmlEngine engine;
    ScreenshotWindow shots = open_loaded_page(engine, "/tmp/pm-widest-row-XXXXXX", c.page);
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    QQuickItem* root = shots.window->contentItem();
    auto least_width = [&] {
        auto* page = QQmlProperty::read(items_named(root, QString("page_slot_") + c.page).at(0), "item").value<QQuickItem*>();
        return page ? page->property("content_min_width").toDouble() : -1.0;
    };
    c.fill(ui, 400, false);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const double ordinary = least_width();
    c.fill(ui, 400, true);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const double far_down = least_width();
    c.fill(ui, 0, true);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const double alone = least_width();
    EXPECT_GT(alone, ordinary + 20) << "the wide row widens the page";
    EXPECT_NEAR(far_down, alone, 1) << "at the top of the list, the wide row out of view";

    ui.set_page_scroll_y(0);
    ui.set_current_page("prefs");
    ui.set_app_state("login");
}

INSTANTIATE_TEST_SUITE_P(Pages, WidestRow, testing::ValuesIn(WIDEST), [](const auto& info) {
    return std::string(info.param.name);
});

}  // namespace
