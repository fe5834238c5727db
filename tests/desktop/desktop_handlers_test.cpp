// The window's desktop handlers: deep links posted to the UI thread, the
// start-at-login switch and its toasts, the music state.
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <thread>

#include "ui/window/app_window.h"
#include "app/deeplink.h"
#include "ui/desktop/desktop_handlers.h"
#include "desktop_support.h"
#include "app/fileio.h"
#include "ui/window/post.h"
#include "test_support.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;
using test::TempDir;

HandlerContext test_context() { return make_handler_context("https://example.test/api/v1", ApiContext{}); }

// The UI dispatcher is open for the test, as while the event loop runs.
struct OpenDispatch {
    OpenDispatch() { open_ui_dispatch(); }
    ~OpenDispatch() { close_ui_dispatch(); }
};

TEST(DeepLinkHandler, OpensThePageOrKeepsItForTheSignIn) {
    OpenDispatch dispatch;
    auto* native = new QQuickWindow;  // the handle owns it
    AppWindow window(native, UiState::instance());
    UiState& ui = window.ui();
    HandlerContext ctx = test_context();
    struct Case {
        const char* state;
        std::string bytes;
        const char* page_after;      // the current page afterwards
        std::optional<std::string> pending;
        bool shown;
    } cases[] = {
        {"app", "PM1 ping\n", "ping", std::nullopt, true},
        {"app", "PM1 historique\n", "history", std::nullopt, true},
        {"login", "PM1 faq\n", "dashboard", "faq", true},
        {"admin", "PM1 pingurl\n", "dashboard", "ping", true},
        {"app", "ping\n", "dashboard", std::nullopt, false},
        {"app", "PM1 inconnu\n", "dashboard", std::nullopt, false},
        {"app", "", "dashboard", std::nullopt, false},
    };
    for (const Case& c : cases) {
        native->hide();
        take_page_after_login();
        ui.set_current_page("dashboard");
        ui.set_app_state(c.state);
        // The handle is made on the UI thread, as the listener's installation does.
        std::thread listener([&, weak = WeakWindow(&window)] { on_deep_link_message(ctx, weak, c.bytes); });
        listener.join();
        test::run_events_until([&] { return native->isVisible(); }, c.shown ? 5000ms : 200ms);
        EXPECT_EQ(native->isVisible(), c.shown) << c.bytes;
        EXPECT_EQ(ui.current_page().toStdString(), c.page_after) << c.bytes;
        EXPECT_EQ(take_page_after_login(), c.pending) << c.bytes;
    }
    ui.set_app_state("login");
    ui.set_current_page("dashboard");
}

// A link for the window already open, shown behind another one, brings it
// in front with the keyboard, whatever the page it then shows.
TEST(DeepLinkHandler, TheWindowComesForward) {
    OpenDispatch dispatch;
    auto* native = new QQuickWindow;  // the handle owns it
    AppWindow window(native, UiState::instance());
    UiState& ui = window.ui();
    HandlerContext ctx = test_context();
    native->show();
    QWindow other;
    for (const char* state : {"app", "login"}) {
        ui.set_app_state(state);
        other.show();
        other.requestActivate();
        ASSERT_TRUE(test::run_events_until([&] { return QGuiApplication::focusWindow() == &other; })) << state;
        std::thread([&, weak = WeakWindow(&window)] { on_deep_link_message(ctx, weak, "PM1 faq\n"); }).join();
        EXPECT_TRUE(test::run_events_until([&] { return QGuiApplication::focusWindow() == native; })) << state;
    }
    take_page_after_login();
    ui.set_app_state("login");
    ui.set_current_page("dashboard");
}

TEST(DeepLinkHandler, NothingOnceTheWindowIsGone) {
    OpenDispatch dispatch;
    HandlerContext ctx = test_context();
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    WeakWindow weak(window.get());
    take_page_after_login();
    std::thread([&] { on_deep_link_message(ctx, weak, "PM1 ping\n"); }).join();
    window.reset();
    test::run_events_until([] { return false; }, 100ms);
    EXPECT_EQ(take_page_after_login(), std::nullopt);
}

TEST(AutostartSwitch, ToastsAndTheStateFoundOnDisk) {
    TempDir dir;
    ScopedEnv config("XDG_CONFIG_HOME", dir.file("config"));
    ScopedEnv appimage("APPIMAGE", dir.file("Pivomark.AppImage"));
    ASSERT_EQ(write_file_atomic(dir.file("Pivomark.AppImage"), "ELF"), std::nullopt);
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    HandlerContext ctx = test_context();
    const std::string entry = dir.file("config/autostart/pivomark.desktop");
    struct Step {
        bool on;
        bool folder_in_the_way;
        const char* toast;
        const char* kind;
        bool enabled;
    } steps[] = {
        {true, false, "Le logiciel se lancera à l'ouverture de votre session.", "success", true},
        {true, false, "Le logiciel se lancera à l'ouverture de votre session.", "success", true},
        {false, false, "Lancement au démarrage désactivé.", "success", false},
        {false, false, "Lancement au démarrage désactivé.", "success", false},
        {false, true, "Réglage impossible : Is a directory", "error", true},
    };
    for (const Step& s : steps) {
        if (s.folder_in_the_way) {
            ASSERT_TRUE(make_dirs(entry));
        }
        ui.set_toast_text("");
        set_autostart(window, ctx, s.on);
        EXPECT_EQ(ui.toast_text().toStdString(), s.toast);
        EXPECT_EQ(ui.toast_kind().toStdString(), s.kind);
        EXPECT_EQ(ui.autostart_enabled(), s.enabled) << s.toast;
    }
    {
        test::ScopedLang english("en");
        set_autostart(window, ctx, true);
        EXPECT_EQ(ui.toast_text().toStdString(), "Setting failed: Is a directory");
    }
    ui.set_toast_visible(false);
    ui.set_autostart_enabled(false);
}

TEST(Music, PlaysOnlyWhileARunningJobCanBeHeard) {
    struct Case {
        bool running, finished, paused, muted, play;
    } cases[] = {
        {true, false, false, false, true},  {true, false, false, true, false}, {true, false, true, false, false},
        {true, true, false, false, false},  {false, false, false, false, false},
        {false, true, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(music_should_play(c.running, c.finished, c.paused, c.muted), c.play)
            << c.running << c.finished << c.paused << c.muted;
}

// What is pasted elsewhere is the whole text: a program that pastes would
// stop at a NUL that a reply carried.
TEST(Clipboard, TakesTheWholeTextWithoutItsNuls) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view copied;
        const char* pasted;
    } cases[] = {
        {"Objet : facture\0 de mars"sv, "Objet : facture de mars"},
        {"\0\0début"sv, "début"},
        {"sans rien"sv, "sans rien"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(put_on_clipboard(std::string(c.copied)), std::nullopt);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.pasted);
    }
}

}  // namespace
}  // namespace pm
