// The sites' screenshots on the real main window in discovery mode: every
// card of the sites page keeps its picture through any run of filter clicks,
// the ping page's tiles and the sitemap page's cards show them too, and the
// sitemap's finish card shows the site's screenshot.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "discovery_window_support.h"
#include "screenshot_support.h"
#include "ui/jobs/jobs_results.h"
#include "offline_window.h"

using namespace pm;

namespace {

// A site picture of the screens that has its screenshot on screen.
bool has_screenshot(QQuickItem* item) { return item->property("has_screenshot").toBool(); }

// The job screen's site window showing the screenshot: its picture drawn
// from the store.
bool capture_shown(QQuickItem* frame) {
    const std::vector<QQuickItem*> shot = items_named(frame, QStringLiteral("capture_shot"));
    const auto* picture = shot.empty() ? nullptr : shot[0]->property("item").value<QQuickItem*>();
    return picture && !picture->property("picture_size").toSize().isEmpty();
}

class SitePictures : public ::testing::Test {
protected:
    void SetUp() override {
        // Tall enough for every line of the sites grid to be in view: the
        // grid makes only those, and the lines in its cache margin when the
        // window has time for them.
        auto opened = open_discovery_window(engine, ctx, QSize(1280, 1600));
        if (auto* problem = std::get_if<std::string>(&opened)) FAIL() << *problem;
        window = std::move(std::get<std::unique_ptr<AppWindow>>(opened));
    }
    void TearDown() override {
        if (window) leave_discovery_mode(*window, ctx);
        close_ui_dispatch();
        window.reset();
    }
    UiState& ui() { return window->ui(); }
    QQuickItem* root() { return window->window()->contentItem(); }

    // The items named `name` that are meant to show a picture (`wanted`),
    // once there are `count` of them (at least one), all showing it (`shown`)
    // within a generous time; the addresses of those still without one
    // otherwise.
    ::testing::AssertionResult pictures_shown(const QString& name, std::function<bool(QQuickItem*)> wanted,
                                              std::function<int()> count,
                                              std::function<bool(QQuickItem*)> shown = has_screenshot) {
        std::vector<QQuickItem*> missing;
        std::size_t seen = 0;
        const bool all_shown = QTest::qWaitFor(
            [&] {
                std::vector<QQuickItem*> items;
                for (QQuickItem* item : items_named(root(), name))
                    if (wanted(item)) items.push_back(item);
                seen = items.size();
                missing.clear();
                for (QQuickItem* item : items)
                    if (!shown(item)) missing.push_back(item);
                return seen > 0 && static_cast<int>(seen) == count() && missing.empty();
            },
            20000);
        if (all_shown) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure();
        failure << name.toStdString() << ": " << seen << " of " << count() << " present, without a picture:";
        for (QQuickItem* item : missing) {
            const QVariant address = item->property("address");
            failure << " " << (address.isValid() ? address : item->property("picture")).toString().toStdString();
        }
        return failure;
    }

    // Clicks the sites page's filter tab of that index, as a user would.
    void click_sites_tab(int index) {
        const std::vector<QQuickItem*> tabs = items_named(root(), QStringLiteral("sites_tabs"));
        ASSERT_EQ(tabs.size(), 1u);
        const std::vector<QQuickItem*> tab = items_named(tabs[0], QStringLiteral("segment_tab_%1").arg(index));
        ASSERT_EQ(tab.size(), 1u);
        const QPointF centre = tab[0]->mapToScene(QPointF(tab[0]->width() / 2, tab[0]->height() / 2));
        QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    PrivateHome home;
    test::ScopedLang french{"fr"};
    QQmlEngine engine;
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window;
};

bool site_card_with_picture(QQuickItem* card) { return !card->property("picture").toString().isEmpty(); }

TEST_F(SitePictures, TheSitesPageKeepsEveryScreenshotThroughTheFilters) {
    emit ui().open_page(QStringLiteral("sites"));
    // The cards of the filter shown whose site has a screenshot.
    const auto cards = [this] {
        int n = 0;
        for (const QVariant& row : ui().visible_sites()) n += !row.toMap().value("screenshot_url").toString().isEmpty();
        return n;
    };
    ASSERT_TRUE(pictures_shown(QStringLiteral("site_card"), site_card_with_picture, cards));
    const struct {
        int tab;
        const char* filter;
    } clicks[] = {{1, "auto"}, {0, "all"}, {2, "manuel"}, {1, "auto"}, {3, "auto_expiree"}, {0, "all"}, {0, "all"}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.filter);
        click_sites_tab(click.tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui().sites_filter() == click.filter; }, 5000));
        if (ui().visible_sites().isEmpty()) continue;  // this filter holds no site
        EXPECT_TRUE(pictures_shown(QStringLiteral("site_card"), site_card_with_picture, cards));
    }
}

TEST_F(SitePictures, ThePingAndSitemapPagesShowTheSitesScreenshots) {
    emit ui().open_page(QStringLiteral("ping"));
    // The tiles the page's width leaves room for, of the sites with a screenshot.
    const auto with_screenshot = [](QQuickItem* tile) {
        return tile->isVisible() && !tile->property("site").toMap().value("screenshot_url").toString().isEmpty();
    };
    const auto shown_tiles = [&] {
        int n = 0;
        for (QQuickItem* tile : items_named(root(), QStringLiteral("ping_site_tile"))) n += with_screenshot(tile);
        return n;
    };
    const auto shown_preview = [&](QQuickItem* preview) { return with_screenshot(preview->parentItem()); };
    ASSERT_TRUE(pictures_shown(QStringLiteral("ping_site_preview"), shown_preview, shown_tiles));
    for (QQuickItem* preview : items_named(root(), QStringLiteral("ping_site_preview"))) {
        if (shown_preview(preview)) {
            EXPECT_TRUE(preview->property("address").toString().startsWith("demo://"))
                << preview->property("address").toString().toStdString();
        }
    }
    // Each tile's record says whether its screenshot is held, and its
    // preview shows the placeholder exactly while it is not.
    const auto record_says = [](QQuickItem* preview) {
        const QVariantMap site = preview->parentItem()->property("site").toMap();
        return site.contains("has_screenshot") &&
               site.value("has_screenshot").toBool() == !site.value("screenshot_url").toString().isEmpty() &&
               preview->property("logo_shown").toBool() == !site.value("has_screenshot").toBool();
    };
    const auto visible_tiles = [&] {
        int n = 0;
        for (QQuickItem* tile : items_named(root(), QStringLiteral("ping_site_tile"))) n += tile->isVisible();
        return n;
    };
    EXPECT_TRUE(pictures_shown(QStringLiteral("ping_site_preview"),
                               [](QQuickItem* preview) { return preview->parentItem()->isVisible(); }, visible_tiles,
                               record_says));

    emit ui().open_page(QStringLiteral("sitemap"));
    const auto rows = [this] {
        int n = 0;
        for (const SitemapSiteRow& row : ui().sitemap_sites_list().rows()) n += row.has_thumbnail;
        return n;
    };
    const auto of_a_site_with_thumbnail = [](QQuickItem* thumbnail) {
        return !thumbnail->property("address").toString().isEmpty();
    };
    ASSERT_TRUE(pictures_shown(QStringLiteral("sitemap_site_thumbnail"), of_a_site_with_thumbnail, rows));
}

TEST_F(SitePictures, TheSitemapFinishCardShowsTheSitesScreenshot) {
    emit ui().open_page(QStringLiteral("sitemap"));
    // A row says it has its thumbnail once the picture is held.
    SitemapSiteRow site;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const SitemapSiteRow& row : ui().sitemap_sites_list().rows())
                if (row.has_thumbnail && site.id == 0) site = row;
            return site.id != 0;
        },
        20000));
    ui().set_sitemap_selected_site(site.id);
    emit ui().start_sitemap_generation();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().job_running(); }, 20000));
    emit ui().open_page(QStringLiteral("progress"));
    // The job followed as fast as its steps come back.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (ui().job_running()) poll_process_step(*window, ctx, ctx.session_generation->load());
            return ui().job_finished();
        },
        120000));
    EXPECT_EQ(ui().job_screenshot(), site.thumbnail);
    const auto one = [] { return 1; };
    EXPECT_TRUE(pictures_shown(QStringLiteral("finish_capture"), [](QQuickItem*) { return true; }, one, capture_shown));
}

}  // namespace
