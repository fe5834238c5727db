// The signed-in shell as the program shows it, expanded and collapsed, in
// both themes, with a running job, unread support messages and the
// administrator's entry: screenshots saved for a look in a private folder
// (PM_SCREENSHOT_DIR when set), and the side menu's width and colour
// checked on the pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>

#include "screenshot_support.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

TEST(ShellScreenshots, ExpandedAndCollapsedInBothThemes) {
    QQmlEngine engine;
    ScreenshotWindow shots_window = open_screenshot_window(engine, "/tmp/pm-shell-shots-XXXXXX");
    ASSERT_EQ(shots_window.problem, "");
    QQuickWindow* w = shots_window.window;
    const QString& folder = shots_window.folder;

    UiState& ui = shots_window.app->ui();
    ui.set_app_state("app");
    ui.set_current_page("sites");
    ui.set_job_running(true);
    ui.set_job_progress(42);
    ui.set_support_unread(3);
    ui.set_is_admin(true);
    ui.set_admin_live_updated_at("10:42");
    ui.set_admin_live_web_count(3);
    ui.set_admin_live_rerezez_count(2);
    ui.set_admin_live_running_count(1);

    struct Shot {
        bool dark;
        bool collapsed;
        int menu_width;
        QColor panel;
    };
    const Shot shots[] = {
        {false, false, 248, QColor("#FFFFFF")},
        {false, true, 72, QColor("#FFFFFF")},
        {true, false, 248, QColor("#0E1526")},
        {true, true, 72, QColor("#0E1526")},
    };
    for (const Shot& s : shots) {
        ui.set_dark(s.dark);
        ui.set_sidebar_collapsed(s.collapsed);
        ASSERT_TRUE(wait_until_at_rest(w));  // the 160 ms width animation has ended
        const QString name = QString("shell-%1-%2").arg(s.dark ? "dark" : "light", s.collapsed ? "collapsed" : "expanded");
        QImage image = w->grabWindow();
        EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
        // The panel's own colour inside it, and its edge line: the panel
        // has reached its width.
        EXPECT_EQ(image.pixelColor(s.menu_width - 6, image.height() - 4), s.panel) << name.toStdString();
        EXPECT_NE(image.pixelColor(s.menu_width - 1, image.height() - 4), s.panel) << name.toStdString();
    }
    std::printf("shell screenshots in %s\n", qPrintable(folder));

    ui.set_dark(false);
    ui.set_sidebar_collapsed(false);
    ui.set_job_running(false);
    ui.set_support_unread(0);
    ui.set_is_admin(false);
    ui.set_admin_live_updated_at("");
    ui.set_app_state("login");
}

}  // namespace
