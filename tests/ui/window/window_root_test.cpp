// The real main window, loaded as the program loads it: its keys reach the
// window's shortcuts, and screenshots of the login screen and the signed-in
// shell in both themes are saved for a look (screenshots/ beside the test
// program, or PM_SCREENSHOT_DIR).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/logger.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_rows.h"
#include "ui/window/ui_state.h"

#include "screenshot_support.h"

using namespace pm;

namespace {

// The first item named `name` in the item tree under `item`, itself
// included (items made by repeaters and loaders are not QObject children).
QQuickItem* find_item(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_item(child, name)) return found;
    return nullptr;
}

class WindowRoot : public ::testing::Test {
protected:
    void SetUp() override {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine_ = std::make_unique<QQmlEngine>();
        auto created = create_app_window(*engine_, UiState::instance()->app_state());
        if (auto* err = std::get_if<QString>(&created)) FAIL() << err->toStdString();
        window_ = std::move(std::get<std::unique_ptr<AppWindow>>(created));
        window_->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_->window()));
        window_->window()->requestActivate();
        QTest::qWaitForWindowActive(window_->window());
    }
    void TearDown() override {
        UiState& ui = *UiState::instance();
        ui.set_app_state("login");
        ui.set_current_page("dashboard");
        ui.set_search_palette_open(false);
        ui.set_account_menu_open(false);
        ui.set_dark(false);
        ui.set_toast_visible(false);
        ui.set_assistant_teaser(QString());
        window_.reset();
        engine_.reset();
    }

    QImage shot(const QString& name) {
        EXPECT_TRUE(wait_until_at_rest(window_->window())) << name.toStdString();
        QImage image = window_->window()->grabWindow();
        QString folder = qEnvironmentVariableIsSet("PM_SCREENSHOT_DIR")
                             ? qEnvironmentVariable("PM_SCREENSHOT_DIR")
                             : QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + "/window-" + name + ".png")) << name.toStdString();
        return image;
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<AppWindow> window_;
};

// The screen read ahead while the window is built is the one its layer
// then loads (a path changed on one side only would read the wrong file).
TEST_F(WindowRoot, TheScreenReadAheadIsTheOneItsLayerLoads) {
    UiState& ui = *UiState::instance();
    for (const auto& [state, layer_name] : {std::pair{"login", "layer_login"}, std::pair{"app", "layer_app"}}) {
        ui.set_app_state(QString::fromLatin1(state));
        auto* layer = window_->window()->findChild<QQuickItem*>(QString::fromLatin1(layer_name));
        ASSERT_TRUE(layer) << layer_name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return layer->property("item").value<QObject*>() != nullptr; }))
            << layer_name;
        const QUrl source = qmlContext(layer)->resolvedUrl(layer->property("source").toUrl());
        EXPECT_EQ(source, first_screen_url(ui.app_state())) << layer_name;
    }
}

// Signing in, the shell is made at the window's next update: the first
// loads, asked for after the state turns "app" in the same handler, have
// left before it exists, and the next frame, even one drawn before any
// queued call runs, already holds it.
TEST_F(WindowRoot, TheShellIsMadeAfterTheFirstLoadsLeaveAndBeforeTheNextFrame) {
    UiState& ui = *UiState::instance();
    QQuickWindow* win = window_->window();
    auto* layer = win->findChild<QQuickItem*>(QStringLiteral("layer_app"));
    ASSERT_TRUE(layer);
    auto shell = [&] { return layer->property("item").value<QObject*>(); };
    ASSERT_FALSE(shell());
    std::vector<std::pair<std::string, bool>> loads;
    QObject guard;
    QObject::connect(&ui, &UiState::refresh_dashboard, &guard, [&] { loads.emplace_back("dashboard", shell()); });
    QObject::connect(&ui, &UiState::refresh_job_history, &guard, [&] { loads.emplace_back("history", shell()); });
    ui.set_app_state("app");
    emit ui.refresh_dashboard();
    emit ui.refresh_job_history();
    EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{"dashboard", false}, {"history", false}}));
    EXPECT_FALSE(shell());
    win->grabWindow();  // a frame drawn now, no queued call run yet
    EXPECT_TRUE(shell());
    EXPECT_EQ(win->property("shown_state").toString(), QStringLiteral("app"));
}

// Opening another page, the next frame, even one drawn before any queued
// call runs, shows the new page under the new title, not the old page; a
// window that draws no frame still takes the page by its queued call.
TEST_F(WindowRoot, ThePageOpenedIsShownByTheNextFrame) {
    UiState& ui = *UiState::instance();
    QQuickWindow* win = window_->window();
    auto made = [&](const char* id) {
        QQuickItem* slot = find_item(win->contentItem(), QStringLiteral("page_slot_") + QString::fromLatin1(id));
        return slot && slot->property("item").value<QObject*>() != nullptr;
    };
    ui.set_current_page("dashboard");
    ui.set_app_state("app");
    ASSERT_TRUE(QTest::qWaitFor([&] { return made("dashboard"); }));
    ASSERT_TRUE(wait_until_at_rest(win));
    QQuickItem* area = find_item(win->contentItem(), QStringLiteral("page_area"));
    ASSERT_TRUE(area);
    QSignalSpy followed(area, SIGNAL(followed()));
    ui.set_current_page("sites");
    EXPECT_FALSE(made("sites"));
    win->grabWindow();  // a frame drawn now, no queued call run yet
    EXPECT_TRUE(made("sites"));
    EXPECT_FALSE(made("dashboard"));
    // The queued call that also stood for this change does not follow it again.
    QCoreApplication::processEvents();
    EXPECT_EQ(followed.count(), 1);

    win->hide();
    ui.set_current_page("history");
    EXPECT_TRUE(QTest::qWaitFor([&] { return made("history") && !made("sites"); })) << "hidden";
}

// A window that draws no frame (hidden, minimised) still takes a new state
// by its queued call: signing in or out there is not left waiting for a
// frame that may never come, and the window shown again holds the right one.
TEST_F(WindowRoot, AWindowThatDrawsNoFrameStillTakesTheState) {
    UiState& ui = *UiState::instance();
    QQuickWindow* win = window_->window();
    auto made = [&](const char* layer_name) {
        auto* layer = win->findChild<QQuickItem*>(QString::fromLatin1(layer_name));
        return layer && layer->property("item").value<QObject*>() != nullptr;
    };
    struct Case {
        const char* what;
        void (QWindow::*hide)();
        const char* state;
        const char* shown;
        const char* dropped;
    };
    for (const Case& c : {Case{"hidden", &QWindow::hide, "app", "layer_app", "layer_login"},
                          Case{"minimised", &QWindow::showMinimized, "login", "layer_login", "layer_app"}}) {
        (win->*c.hide)();
        ui.set_app_state(QString::fromLatin1(c.state));
        EXPECT_TRUE(QTest::qWaitFor([&] { return made(c.shown) && !made(c.dropped); })) << c.what;
        win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win)) << c.what;
        EXPECT_TRUE(made(c.shown) && !made(c.dropped)) << c.what << ", shown again";
    }
}

TEST_F(WindowRoot, KeysReachTheWindowShortcuts) {
    UiState& ui = window_->ui();
    ui.set_app_state("app");
    ASSERT_TRUE(wait_until_at_rest(window_->window()));
    QTest::keyClick(window_->window(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(ui.search_palette_open());
    QTest::keyClick(window_->window(), Qt::Key_Escape);
    EXPECT_FALSE(ui.search_palette_open());

    ui.set_account_menu_open(true);
    QTest::keyClick(window_->window(), Qt::Key_Escape);
    EXPECT_FALSE(ui.account_menu_open());

    ui.set_app_state("login");
    QTest::keyClick(window_->window(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(ui.search_palette_open()) << "no palette on the login screen";
}

// The palette's keys in the real window: Up and Down move the highlight
// without wrapping, whatever modifier is held, and Enter hands back the
// highlighted result's target (the empty text once the index names no row)
// without closing the palette itself.
TEST_F(WindowRoot, ThePalettesKeysMoveTheHighlightAndEnterOpensIt) {
    UiState& ui = window_->ui();
    ui.set_app_state("app");
    ASSERT_TRUE(wait_until_at_rest(window_->window()));
    QTest::keyClick(window_->window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(ui.search_palette_open());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* focused = window_->window()->activeFocusItem();
        return focused && focused->objectName() == QLatin1String("search_field");
    }));
    auto result = [](const char* target) {
        SearchResult r;
        r.group = QStringLiteral("Pages");
        r.target = QString::fromLatin1(target);
        r.title = QString::fromLatin1(target);
        return r;
    };
    ui.search_results_list().replace({result("page:a"), result("page:b"), result("page:c")});
    ui.set_search_selected(0);
    QSignalSpy opened(&ui, &UiState::open_search_result);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int selected;
    };
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 1},      {Qt::Key_Down, Qt::NoModifier, 2},
        {Qt::Key_Down, Qt::NoModifier, 2},      {Qt::Key_Up, Qt::ControlModifier, 1},
        {Qt::Key_Up, Qt::NoModifier, 0},        {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_Down, Qt::ControlModifier, 1},
    };
    for (const Step& s : steps) {
        QTest::keyClick(window_->window(), s.key, s.modifiers);
        EXPECT_EQ(ui.search_selected(), s.selected) << "after key " << s.key << " with " << s.modifiers.toInt();
    }

    QTest::keyClick(window_->window(), Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("page:b"));
    EXPECT_TRUE(ui.search_palette_open()) << "the handler closes it, not the palette";

    ui.set_search_selected(7);
    QTest::keyClick(window_->window(), Qt::Key_Return);
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(1).at(0).toString(), QString()) << "an index that names no row";

    ui.search_results_list().replace({});
    ui.set_search_selected(0);
}

TEST_F(WindowRoot, TheShortcutsTakeTheKeyboardBackOnAPageChangeAndAnOverlay) {
    UiState& ui = window_->ui();
    auto* key_root = window_->window()->findChild<QQuickItem*>("key_root");
    ASSERT_TRUE(key_root);
    EXPECT_TRUE(key_root->hasFocus()) << "from the start";
    ui.set_app_state("app");

    key_root->setFocus(false);
    ui.set_current_page("sites");
    EXPECT_TRUE(key_root->hasFocus()) << "a page change";

    key_root->setFocus(false);
    ui.set_account_menu_open(true);
    EXPECT_TRUE(key_root->hasFocus()) << "an overlay opening";
    ui.set_account_menu_open(false);

    // The palette keeps the keyboard for its own input.
    key_root->setFocus(false);
    ui.set_search_palette_open(true);
    EXPECT_FALSE(key_root->hasFocus());
}

TEST_F(WindowRoot, ScreenshotsOfBothStatesInBothThemes) {
    UiState& ui = window_->ui();
    QQuickWindow* w = window_->window();
    EXPECT_EQ(w->size(), QSize(1280, 800));

    for (bool dark : {false, true}) {
        ui.set_dark(dark);
        const QString theme = dark ? "dark" : "light";
        ui.set_app_state("login");
        shot("login-" + theme);
        // The login screen is light whatever the theme.
        EXPECT_EQ(w->color(), QColor("#F4F6FB")) << theme.toStdString();

        ui.set_app_state("app");
        ui.set_current_page("dashboard");
        ui.set_assistant_teaser(QStringLiteral("Besoin d'aide pour votre référencement ?"));
        ui.set_toast_text(QStringLiteral("Vos préférences ont été enregistrées."));
        ui.set_toast_kind("success");
        ui.set_toast_visible(true);
        QImage app = shot("app-" + theme);
        // The page area's background, between the side menu and the cards.
        EXPECT_EQ(app.pixelColor(264, 400), QColor(dark ? "#0B1020" : "#F4F6FB")) << theme.toStdString();
        EXPECT_EQ(w->color(), QColor(dark ? "#0B1020" : "#F4F6FB"));
        ui.set_toast_visible(false);
        ui.set_assistant_teaser(QString());
        ASSERT_TRUE(wait_until_at_rest(w));
    }
}

// The pages' scroll bars are the toolkit's own, coloured by the window's
// palette: the toolkit's greys in the light theme, the dark theme's greys in
// the dark one (not the light greys, whose pressed handle is near the dark
// page's colour), and back again.
TEST_F(WindowRoot, ThePageScrollBarsFollowTheTheme) {
    UiState& ui = window_->ui();
    QQuickWindow* w = window_->window();
    ui.set_app_state("app");
    ui.set_current_page("faq");
    struct Case { bool dark; const char* rest; const char* pressed; };
    for (const Case& c : {Case{false, "#BDBDBD", "#353637"}, Case{true, "#6F7A93", "#A3ADC2"},
                          Case{false, "#BDBDBD", "#353637"}}) {
        ui.set_dark(c.dark);
        ASSERT_TRUE(wait_until_at_rest(w));
        QQuickItem* handle = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (handle = find_item(w->contentItem(), QStringLiteral("page_bar_handle"))); }));
        auto* palette = qvariant_cast<QObject*>(handle->parentItem()->property("palette"));
        ASSERT_TRUE(palette);
        EXPECT_EQ(handle->property("color").value<QColor>(), QColor(c.rest)) << c.dark;
        EXPECT_EQ(palette->property("mid").value<QColor>(), QColor(c.rest)) << c.dark;
        EXPECT_EQ(palette->property("dark").value<QColor>(), QColor(c.pressed)) << c.dark;
    }
}

TEST_F(WindowRoot, ScreenshotsAtTheSmallestSizeAndRightToLeft) {
    UiState& ui = window_->ui();
    QQuickWindow* w = window_->window();
    EXPECT_EQ(w->minimumSize(), QSize(1024, 680));
    w->resize(1024, 680);
    ui.set_app_state("app");
    ui.set_admin_acting_as_client(true);
    ui.set_client_session_name(QStringLiteral("Boulangerie Martin"));
    ui.set_client_session_email(QStringLiteral("contact@martin.fr"));
    shot("app-1024x680");
    ui.set_admin_acting_as_client(false);

    ui.set_ui_lang("he");
    ui.set_right_to_left(true);
    ui.set_brand_short_name("Quillstone");
    ui.set_current_page("support");
    ui.set_support_unread(3);
    shot("app-he");
    ui.set_ui_lang("fr");
    ui.set_right_to_left(false);
    ui.reset_brand_short_name();
    ui.set_support_unread(0);
}

// Everything the program's log folder holds, its files one after another.
std::string whole_log() {
    const std::optional<std::string> folder = log_folder();
    std::string log;
    if (!folder) return log;
    for (const auto& e : std::filesystem::directory_iterator(*folder)) {
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        log += text.str();
    }
    return log;
}

// A layer whose content cannot be made ends the program with a PANIC line
// in the log naming the layer, as any other fatal error does.
TEST(WindowLayerDeathTest, ALayerThatCannotBeMadeEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child logs where this program does
    EXPECT_EXIT(
        {
            start_logging();
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/"));
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nimport Pivomark\nItem { WindowLayer { objectName: \"layer_broken\";"
                              " source: \"qrc:/nowhere/Broken.qml\" } }",
                              QUrl(QStringLiteral("file:///snippet.qml")));
            std::unique_ptr<QObject> root(component.create());
            QCoreApplication::processEvents();
            std::_Exit(root ? 0 : 2);
        },
        ::testing::ExitedWithCode(101), "");
    const std::string log = whole_log();
    EXPECT_NE(log.find("[ERROR] PANIC: couche impossible à créer : layer_broken (qrc:/nowhere/Broken.qml)"),
              std::string::npos)
        << log;
}

// A page of the page area or a part of the login screen that cannot be made
// ends the program the same way, with a PANIC line naming it: a file that
// cannot be read, and a part whose creation fails.
TEST(WindowLayerDeathTest, APageOrALoginPartThatCannotBeMadeEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        const char* what;
        const char* loader;
        const char* line;
    };
    const Case cases[] = {
        {"page file", "RequiredLoader { objectName: \"page_slot_broken\"; what: \"page\"; source: \"qrc:/nowhere/Page.qml\" }",
         "[ERROR] PANIC: page impossible à créer : page_slot_broken (qrc:/nowhere/Page.qml)"},
        {"login part", "RequiredLoader { objectName: \"sign_in_slot\"; sourceComponent: Item { required property int form_width } }",
         "[ERROR] PANIC: partie impossible à créer : sign_in_slot"},
    };
    for (const Case& c : cases) {
        const QByteArray snippet = QByteArray("import QtQuick\nimport Pivomark\nItem { ") + c.loader + " }";
        EXPECT_EXIT(
            {
                start_logging();
                QQmlEngine engine;
                engine.addImportPath(QStringLiteral("qrc:/"));
                QQmlComponent component(&engine);
                component.setData(snippet, QUrl(QStringLiteral("file:///snippet.qml")));
                std::unique_ptr<QObject> root(component.create());
                QCoreApplication::processEvents();
                std::_Exit(root ? 0 : 2);
            },
            ::testing::ExitedWithCode(101), "")
            << c.what;
        EXPECT_NE(whole_log().find(c.line), std::string::npos) << c.what;
    }
}

}  // namespace
