// The window's own handlers: title text, back/forward input, toast timing,
// settings written to the preferences.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <functional>

#include "api/errors.h"
#include "demo/demo_scene_plan.h"
#include "offline_window.h"
#include "test_support.h"
#include "text/translate.h"
#include "ui/scenes/scene_handlers.h"
#include "ui/sites/majauto_results.h"
#include "ui/window/failure_results.h"
#include "ui/window/app_window.h"
#include "ui/window/language_texts.h"
#include "ui/window/startup_ui.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

TEST(WindowTitle, FollowsTheRunningJob) {
    struct Case {
        bool running;
        int progress;
        const char* kind;
        bool paused;
        int failures;
        const char* want;
    } cases[] = {
        {false, 42, "new", false, 0, ""},
        {true, 42, "new", true, 0, "42 % – Référencement (en pause) – Pivomark"},
        {true, 7, "ping", false, 0, "7 % – Ping URL – Pivomark"},
        {true, 150, "sitemap", false, 0, "100 % – Sitemap – Pivomark"},
        {true, -3, "maj", false, 3, "0 % – Mise à jour (connexion perdue) – Pivomark"},
        {true, 50, "maj", true, 5, "50 % – Mise à jour (en pause) – Pivomark"},
        {true, 50, "new", false, 2, "50 % – Référencement – Pivomark"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_title_for_job(c.running, c.progress, c.kind, c.paused, c.failures, "Pivomark"), c.want)
            << c.kind << " " << c.progress;
}

TEST(WindowEvents, MouseSideButtonsStepBackAndForward) {
    EXPECT_EQ(navigation_step(Qt::BackButton), -1);
    EXPECT_EQ(navigation_step(Qt::ForwardButton), 1);
    EXPECT_EQ(navigation_step(Qt::LeftButton), 0);

    QMouseEvent back(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::BackButton, Qt::BackButton,
                     Qt::NoModifier);
    EXPECT_EQ(navigation_step_for_event(&back), -1);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::BackButton, Qt::NoButton,
                        Qt::NoModifier);
    EXPECT_EQ(navigation_step_for_event(&release), 0) << "only the press counts";
    QKeyEvent alt_left(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(navigation_step_for_event(&alt_left), 0) << "Alt+Left is the window's own shortcut";
}

TEST(Toast, StaysFourPointTwoSecondsAfterTheLatestCall) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    show_toast(window, "Premier", "info");
    EXPECT_TRUE(ui.toast_visible());
    EXPECT_EQ(ui.toast_text(), "Premier");
    EXPECT_EQ(ui.toast_kind(), "info");

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    show_toast(window, "Second", "error");  // restarts the hide timer
    QElapsedTimer since_second;
    since_second.start();
    while (since_second.elapsed() < 3500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(ui.toast_visible()) << "4.5 s after the first call, 3.5 s after the second";
    while (ui.toast_visible() && since_second.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(ui.toast_visible());
    EXPECT_GE(since_second.elapsed(), 4150);
    EXPECT_EQ(ui.toast_text(), "Second");
}

// The toast on screen takes a new language at once, whether the language
// menu or a discovery scene's step switches it.
TEST(Toast, TakesANewLanguageAtOnce) {
    const std::string welcome = "Bienvenue dans le mode découverte : explorez librement, rien n'est envoyé.";
    const HandlerContext ctx = test::offline_context();
    const struct {
        const char* how;
        std::function<void(AppWindow&)> to_german;
    } cases[] = {
        {"the language menu", [](AppWindow& w) { switch_ui_language(w, "de"); }},
        {"a scene's step", [&ctx](AppWindow& w) { run_scene_action(w, ctx, {SceneOp::language, {}, "de"}); }},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang("fr");
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        apply_ui_language(ui, "fr");
        show_toast(window, welcome, "info");
        ASSERT_EQ(ss(ui.toast_text()), welcome);
        c.to_german(window);
        EXPECT_EQ(ui.lang_code(), "de") << c.how;
        EXPECT_EQ(ss(ui.toast_text()), translate_for_language(welcome, "de")) << c.how;
        EXPECT_NE(ss(ui.toast_text()), welcome) << c.how;
        apply_ui_language(ui, "fr");
    }
}

// A toast shown in one language reads in the next one after a switch,
// whether its caller gave a fixed text, a failure's text alone or a
// failure's text after its own words.
TEST(Toast, EveryCallerFollowsTheLanguage) {
    const HandlerContext ctx = test::offline_context();
    const ApiNetworkError unreachable{"connexion refusée", "", NetworkCause::unreachable};
    const struct {
        const char* caller;
        std::function<void(AppWindow&)> show;
        std::function<std::string()> french;
    } cases[] = {
        {"a fixed text", [](AppWindow& w) { show_toast(w, "Copié dans le presse-papiers.", "success"); },
         [] { return std::string("Copié dans le presse-papiers."); }},
        {"a failure's text", [&](AppWindow& w) { show_failure_toast(w, ctx, unreachable); },
         [&] { return user_message_for_api_error(unreachable); }},
        {"words and a failure's text",
         [&](AppWindow& w) { finish_majauto_cancel(w, ctx, ApiResult<TitledMessage>(unreachable)); },
         [&] { return "Échec de l'annulation : " + user_message_for_api_error(unreachable); }},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang("en");
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        apply_ui_language(ui, "en");
        c.show(window);
        EXPECT_EQ(ss(ui.toast_text()), translate_for_language(c.french(), "en")) << c.caller;
        switch_ui_language(window, "de");
        EXPECT_EQ(ss(ui.toast_text()), translate_for_language(c.french(), "de")) << c.caller;
        EXPECT_NE(ss(ui.toast_text()), translate_for_language(c.french(), "en")) << c.caller;
        switch_ui_language(window, "fr");
    }
}

TEST(StartupPrefs, AppliedWithTheCommandLineWords) {
    struct Case {
        float volume;
        bool dark_pref;
        bool theme_dark_arg;
        bool mute_arg;
        float want_volume;
        bool want_dark;
        bool want_muted;
    } cases[] = {
        {3.5f, false, false, false, 1.0f, false, false},
        {-0.2f, true, false, false, 0.0f, true, false},
        {0.35f, false, true, true, 0.35f, true, true},
        {std::numeric_limits<float>::quiet_NaN(), false, false, false, 1.0f, false, false},
    };
    for (const Case& c : cases) {
        AppWindow window(nullptr, UiState::instance());
        Prefs p;
        p.sound_volume = c.volume;
        p.dark = c.dark_pref;
        p.last_email = "lea@exemple.fr";
        StartupArgs args;
        args.theme_dark = c.theme_dark_arg;
        args.mute = c.mute_arg;
        apply_startup_prefs(window.ui(), p, args);
        EXPECT_FLOAT_EQ(window.ui().sound_volume(), c.want_volume);
        EXPECT_EQ(window.ui().dark(), c.want_dark);
        EXPECT_EQ(window.ui().sound_muted(), c.want_muted);
        EXPECT_EQ(window.ui().login_email(), "lea@exemple.fr");
        EXPECT_EQ(window.ui().app_version(), "14.0.6");
        const float kept = ui_thread_state().prefs.sound_volume;
        EXPECT_TRUE(kept == c.volume || (std::isnan(kept) && std::isnan(c.volume))) << "the record stays as read";
    }
}

// The language a start opens in: a discovery scene that names its own,
// else --lang, else the preferences' (French on a first run).
TEST(StartupLanguage, TheScenesThenTheCommandLinesThenThePreferences) {
    struct Case {
        const char* prefs;
        std::optional<std::string> lang;
        bool demo;
        std::optional<std::string> page;
        const char* expected;
    } cases[] = {
        {"fr", std::nullopt, false, std::nullopt, "fr"},
        {"it", std::nullopt, true, std::nullopt, "it"},
        {"it", "de", false, std::nullopt, "de"},
        {"fr", "de", true, "sites", "de"},
        {"fr", std::nullopt, true, "ja:analytics", "ja"},
        {"fr", "de", true, "he:login", "he"},
        {"it", std::nullopt, true, "fr:dashboard", "it"},
        // Without --demo no scene is played, nor its language taken.
        {"it", std::nullopt, false, "ja:analytics", "it"},
    };
    for (const Case& c : cases) {
        StartupArgs args;
        args.lang = c.lang;
        args.demo = c.demo;
        args.page = c.page;
        EXPECT_EQ(startup_language(c.prefs, args), c.expected)
            << c.prefs << " " << c.lang.value_or("-") << " " << c.demo << " " << c.page.value_or("-");
    }
}
