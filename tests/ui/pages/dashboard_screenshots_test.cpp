// The dashboard of a discovery-mode account at 1280×800 and 1024×680, in
// both themes and in Hebrew: screenshots saved for a look in a private
// folder (PM_SCREENSHOT_DIR when set), and the first tour tile's colour
// checked on the pixels; the update-mode legend's rows read back from the
// page as the segments give them; the activity rows span the list; the
// tracking-script guide's headline follows its first site; a long alert
// title widens the page; the dashboard opens again where it was left.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <cstdio>
#include <string>
#include <vector>

#include "screenshot_support.h"
#include "text/view.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

// The first item of that name in the visual tree under `item`.
QQuickItem* find_item(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_item(child, name)) return found;
    return nullptr;
}

std::vector<QQuickItem*> page_items(ScreenshotWindow& shots, const char* name) {
    return items_named(shots.window->contentItem(), QString::fromUtf8(name));
}

void fill_dashboard(UiState& ui) {
    ui.set_app_state("app");
    ui.set_current_page("dashboard");
    ui.set_discovery_mode(true);
    ui.set_dashboard_loading(false);
    ui.set_greeting_text("Bonjour Claire");
    ui.set_today_text("vendredi 18 décembre 2026");
    ui.set_stat_sites_value("3");
    ui.set_stat_sites_caption("dont 1 en mise à jour automatique");
    ui.set_stat_credits_value("12 500");
    ui.set_stat_credits_caption("Disponibles pour de nouveaux sites");
    ui.set_stat_credits_caption_kind("neutral");
    ui.set_stat_keywords_value("40");
    ui.set_stat_keywords_caption("Jusqu'à 20 mots-clés par site");
    ui.set_stat_visits_value("1 284");
    ui.set_stat_visits_caption("52 visites sur les dernières 24 h");
    ui.set_visits_total_text("611 visites sur 14 jours");
    ui.set_sites_total_text("3");
    std::vector<VisitPoint> points;
    const int counts[] = {31, 44, 38, 52, 47, 29, 24, 40, 55, 61, 48, 36, 52, 54};
    for (int i = 0; i < 14; ++i)
        points.push_back({"", std::to_string(5 + i) + " décembre", std::to_string(5 + i) + "/12", counts[i]});
    set_visits_chart(ui, points);
    ui.update_mode_segments_list().replace({
        {"", "MAJ auto active", QString::fromStdString(donut_segment_path(1, 119)), "#10B981", 1},
        {"", "Mise à jour manuelle", QString::fromStdString(donut_segment_path(121, 239)), "#4F46E5", 1},
        {"", "MAJ auto expirée", QString::fromStdString(donut_segment_path(241, 359)), "#F59E0B", 1},
    });
    ui.dashboard_alerts_list().replace(
        {{"Mise à jour automatique expirée", "Relancez-la pour garder vos mots-clés à jour.", "warning", "Gérer",
          "page:majauto"}});
    ui.activity_entries_list().replace({
        {"", false, 1, "boulangerie-martin.fr", "Référencement lancé", "il y a 2 h", "new"},
        {"", false, 2, "plomberie-durand.fr", "Mise à jour effectuée", "hier", "update"},
    });
}

// A window 1280 × 1600 px on the filled dashboard of a signed-in account
// (discovery mode off), its pictures saved under `folder`.
ScreenshotWindow open_filled_dashboard(QQmlEngine& engine, const char* folder) {
    ScreenshotWindow shots = open_screenshot_window(engine, folder);
    if (!shots.problem.empty()) return shots;
    shots.window->resize(1280, 1600);
    fill_dashboard(shots.app->ui());
    shots.app->ui().set_discovery_mode(false);
    return shots;
}

TEST(DashboardScreenshots, DiscoveryDashboardInBothThemesAndInHebrew) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_screenshot_window(engine, "/tmp/pm-dashboard-shots-XXXXXX");
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    fill_dashboard(ui);
    struct Look {
        bool dark;
        const char* lang;
        QColor card;
    };
    const Look looks[] = {{false, "fr", QColor("#FFFFFF")}, {true, "fr", QColor("#121A2B")},
                          {false, "he", QColor("#FFFFFF")}, {true, "he", QColor("#121A2B")}};
    const QSize sizes[] = {{1280, 800}, {1024, 680}};
    for (const QSize& size : sizes) {
        shots.window->resize(size);
        for (const Look& look : looks) {
            ui.set_dark(look.dark);
            ui.set_ui_lang(look.lang);
            ui.set_right_to_left(QString(look.lang) == "he");
            const QString name = QString("dashboard-%1x%2-%3-%4")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(look.dark ? "dark" : "light", look.lang);
            // The first tour tile shows its theme's colour once the layout and the
            // colour transitions have settled.
            QImage image;
            const bool settled = QTest::qWaitFor([&] {
                image = shots.window->grabWindow();
                QQuickItem* frame = find_item(shots.window->contentItem(), "dashboard_tile_1");
                if (!frame) return false;
                const QPointF at = frame->mapToScene(QPointF(frame->width() - 10, frame->height() - 10));
                image = shots.window->grabWindow();
                return image.pixelColor(at.toPoint()) == look.card;
            }, 5000);
            EXPECT_TRUE(settled) << name.toStdString();
            EXPECT_TRUE(image.save(shots.folder + "/" + name + ".png")) << name.toStdString();
        }
    }
    std::printf("dashboard screenshots in %s\n", qPrintable(shots.folder));
    ui.set_dark(false);
    ui.set_ui_lang("fr");
    ui.set_right_to_left(false);
    ui.set_discovery_mode(false);
    ui.set_app_state("login");
}

}  // namespace

// One legend row per segment, in the segments' order: the mode's colour, its
// name and its count in plain digits; the list emptied leaves no row, and in
// Hebrew both texts are right-aligned while the dot stays on the left.
TEST(DashboardLegend, RowsFollowTheSegments) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_filled_dashboard(engine, "/tmp/pm-dashboard-legend-XXXXXX");
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    ui.update_mode_segments_list().replace({
        {"", "MAJ auto active", QString::fromStdString(donut_segment_path(1, 359)), "#10B981", 1234},
        {"", "Mise à jour manuelle", "", "#4F46E5", 0},
        {"", "MAJ auto expirée", "", "#F59E0B", -2},
    });
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const struct {
        const char* label;
        const char* color;
        const char* count;
    } rows[] = {{"MAJ auto active", "#10B981", "1234"}, {"Mise à jour manuelle", "#4F46E5", "0"},
                {"MAJ auto expirée", "#F59E0B", "-2"}};
    std::vector<QQuickItem*> labels = page_items(shots, "legend_label");
    std::vector<QQuickItem*> counts = page_items(shots, "legend_count");
    std::vector<QQuickItem*> dots = page_items(shots, "legend_dot");
    ASSERT_EQ(labels.size(), 3u);
    ASSERT_EQ(counts.size(), 3u);
    ASSERT_EQ(dots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[i]->property("text").toString(), QString::fromUtf8(rows[i].label)) << i;
        EXPECT_EQ(counts[i]->property("text").toString(), rows[i].count) << i;
        EXPECT_EQ(dots[i]->property("color").value<QColor>(), QColor(rows[i].color)) << i;
        EXPECT_GT(labels[i]->mapToScene({0, 0}).y(), i ? labels[i - 1]->mapToScene({0, 0}).y() : 0.0) << i;
    }

    ui.set_right_to_left(true);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    labels = page_items(shots, "legend_label");
    counts = page_items(shots, "legend_count");
    dots = page_items(shots, "legend_dot");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_EQ(counts[0]->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_LT(dots[0]->mapToScene({0, 0}).x(), labels[0]->mapToScene({0, 0}).x()) << "the dot stays first";
    ui.set_right_to_left(false);

    ui.update_mode_segments_list().replace({});
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    EXPECT_TRUE(page_items(shots, "legend_label").empty());
    ui.set_app_state("login");
}

// The activity list is the card less 16 px on either side, and each row is
// as wide as the list, one under the other 2 px apart, in the feed's order.
TEST(DashboardActivity, RowsSpanTheList) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_filled_dashboard(engine, "/tmp/pm-dashboard-activity-XXXXXX");
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const std::vector<QQuickItem*> panels = page_items(shots, "activity_panel");
    const std::vector<QQuickItem*> lists = page_items(shots, "activity_list");
    const std::vector<QQuickItem*> rows = page_items(shots, "activity_row");
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(rows.size(), 2u);
    const QPointF card = panels[0]->mapToScene({0, 0});
    EXPECT_NEAR(lists[0]->width(), panels[0]->width() - 32, 0.5) << "the layout keeps whole pixels";
    EXPECT_DOUBLE_EQ(lists[0]->mapToScene({0, 0}).x() - card.x(), 16);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i]->width(), lists[0]->width()) << i;
        EXPECT_DOUBLE_EQ(rows[i]->mapToScene({0, 0}).x(), lists[0]->mapToScene({0, 0}).x()) << i;
    }
    EXPECT_DOUBLE_EQ(rows[1]->mapToScene({0, 0}).y() - rows[0]->mapToScene({0, 0}).y(), rows[0]->height() + 2);
    // The card's column gives the list exactly its two rows and their gap.
    for (const char* bound : {"Layout.minimumHeight", "Layout.maximumHeight"})
        EXPECT_DOUBLE_EQ(QQmlProperty(lists[0], bound, qmlContext(lists[0])).read().toDouble(), 2 * 60 + 2) << bound;
    EXPECT_DOUBLE_EQ(lists[0]->height(), 2 * 60 + 2);
    EXPECT_EQ(rows[0]->property("item").toMap().value("domain").toString(), "boulangerie-martin.fr");
    ui.set_app_state("login");
}

// The tracking-script guide tells why by its first site alone: a script
// never installed, or one that stopped sending visits. The first row
// turning stale in place (the same sites, one status changed) or another
// site coming first changes the headline at once.
TEST(DashboardInstallGuide, TheFirstSiteDecidesTheHeadline) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_filled_dashboard(engine, "/tmp/pm-dashboard-guide-XXXXXX");
    ASSERT_EQ(shots.problem, "");
    UiState& ui = shots.app->ui();
    const std::string installing = "Installez Zeza Vevivozar pour voir vos visites";
    const std::string stopped = "Le script ne remonte plus de visites";
    const auto site = [](const char* name, bool stale) {
        return AnOnbItem{name, "", "<script></script>", QString("https://") + name, stale};
    };
    const struct {
        const char* what;
        std::vector<AnOnbItem> rows;
        const std::string& headline;
    } steps[] = {
        {"none stale", {site("a.fr", false), site("b.fr", false)}, installing},
        {"the first turns stale in place", {site("a.fr", true), site("b.fr", false)}, stopped},
        {"a site not stale comes first", {site("b.fr", false), site("a.fr", true)}, installing},
        {"only a later site is stale", {site("b.fr", false), site("a.fr", true), site("c.fr", true)}, installing},
        {"the stale one alone", {site("a.fr", true)}, stopped},
    };
    for (const auto& step : steps) {
        ui.analytics_onboarding_items_list().replace(step.rows);
        ASSERT_TRUE(wait_until_at_rest(shots.window)) << step.what;
        const std::vector<QQuickItem*> headlines = page_items(shots, "guide_headline");
        ASSERT_EQ(headlines.size(), 1u) << step.what;
        EXPECT_EQ(headlines[0]->property("text").toString().toStdString(), step.headline) << step.what;
    }
    ui.analytics_onboarding_items_list().replace({});
    ui.set_app_state("login");
}

// An alert whose title is wider than the page: the title stays whole on its
// line, and the page's content widens to the card's least width, so the page
// scrolls sideways to show it.
TEST(DashboardAlerts, ALongTitleWidensThePage) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_screenshot_window(engine, "/tmp/pm-dashboard-alert-XXXXXX");
    ASSERT_EQ(shots.problem, "");
    shots.window->resize(1024, 680);
    UiState& ui = shots.app->ui();
    fill_dashboard(ui);
    ui.set_discovery_mode(false);
    ui.dashboard_alerts_list().replace(
        {{"Le certificat de sécurité de boulangerie-martin.fr a expiré : vos visiteurs voient un avertissement "
          "avant chaque page, et les moteurs de recherche cessent peu à peu de proposer le site",
          "Renouvelez-le depuis votre hébergeur.", "danger", "Gérer", "page:gardien"}});
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    const std::vector<QQuickItem*> holders = page_items(shots, "page_slot_dashboard");
    ASSERT_EQ(holders.size(), 1u);
    QQuickItem* page = holders[0]->property("item").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    const std::vector<QQuickItem*> cards = page_items(shots, "alert_card");
    ASSERT_EQ(cards.size(), 1u);
    QQuickItem* title = find_item(cards[0], "alert_title");
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->width(), title->implicitWidth() - 0.5) << "the title is not shortened";
    EXPECT_GT(page->property("contentWidth").toDouble(), page->width()) << "the page scrolls sideways";
    EXPECT_GE(page->property("contentWidth").toDouble(), cards[0]->width() + 64);
    EXPECT_LE(title->mapToItem(cards[0], {0, 0}).x() + title->implicitWidth(), cards[0]->width() - 14 + 0.5);
    ui.set_app_state("login");
}

// In the whole window: the dashboard scrolled down, another page chosen (the
// page switch puts the shared offset back at the top), then the dashboard
// again: it opens where it was left.
TEST(DashboardScroll, ComingBackKeepsThePlace) {
    QQmlEngine engine;
    ScreenshotWindow shots = open_screenshot_window(engine, "/tmp/pm-dashboard-scroll-XXXXXX");
    ASSERT_EQ(shots.problem, "");
    shots.window->resize(1280, 600);
    UiState& ui = shots.app->ui();
    fill_dashboard(ui);
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    std::vector<QQuickItem*> holders = page_items(shots, "page_slot_dashboard");
    ASSERT_EQ(holders.size(), 1u);
    QQuickItem* page = holders[0]->property("item").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    QMetaObject::invokeMethod(page, "scroll_by", Q_ARG(QVariant, 0.0), Q_ARG(QVariant, -300.0));
    EXPECT_DOUBLE_EQ(page->property("contentY").toDouble(), 300);
    EXPECT_DOUBLE_EQ(ui.dashboard_scroll_y(), -300) << "the content's y, negative once scrolled down";

    ui.set_current_page("sites");
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    EXPECT_DOUBLE_EQ(ui.page_scroll_y(), 0) << "the sites page opens at its top";
    ui.set_current_page("dashboard");
    ASSERT_TRUE(wait_until_at_rest(shots.window));
    page = page_items(shots, "page_slot_dashboard")[0]->property("item").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->property("contentY").toDouble() == 300; }, 5000))
        << page->property("contentY").toDouble();
    ui.set_discovery_mode(false);
    ui.set_app_state("login");
}
