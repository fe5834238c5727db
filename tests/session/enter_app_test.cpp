// Entering the app after a sign-in: the identity texts, the page a deep
// link left, what is not started in discovery mode, and the preferences
// fetched from the service and merged.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>

#include "ui/window/app_window.h"
#include "app/deeplink.h"
#include "ui/dialogs/dialog_handlers.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/prefs_sync.h"
#include "ui/session/session_results.h"
#include "session_support.h"
#include "test_support.h"
#include "text/i18n.h"
#include "text/translate.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

namespace {

class EnterApp : public test::ServerWindowFixture {
protected:
    void SetUp() override {
        test::reset_vault();
        ui_thread_state().prefs = Prefs{};
        ui_thread_state().company_prompt_dismissed = true;  // the prompt has its own tests
        UiState& u = ui();
        u.set_app_state("login");
        u.set_discovery_mode(false);
        u.set_dark(false);
        u.set_admin_acting_as_client(false);
        u.set_login_password("secret");
        u.set_login_message("old message");
        server.on("GET", "/me", fakeapi::json(200, R"({"user":{"email":"lea@exemple.fr","prenom":"Léa"}})"));
        init_prefs_sync(*window, ctx);
    }
    void TearDown() override {
        ui().set_app_state("login");
        ui().set_discovery_mode(false);
        ui().set_dark(false);
        ui_thread_state().company_prompt_dismissed = false;
    }
    void sign_in(const StoredSession& s) {
        {
            auto lock = lock_session(*ctx.session);
            begin_session(ctx.session->value, s);
        }
        enter_app(*window, ctx, s, session_epoch(*ctx.session));
    }
    std::size_t requests_to(const std::string& method, const std::string& path) const {
        return test::requests_to(server, path, method);
    }

    test::ScopedLang french{"fr"};
};

}  // namespace

TEST_F(EnterApp, IdentityTextsAndAnEmptyPassword) {
    struct Case {
        StoredSession session;
        const char* display;
        const char* initials;
    };
    const Case cases[] = {
        {{"a", "r", "lea@exemple.fr", "léa", ""}, "léa", "L"},
        {{"a", "r", "max@exemple.fr", "", ""}, "max@exemple.fr", "M"},
    };
    for (const Case& c : cases) {
        ui().set_login_password("typed");
        sign_in(c.session);
        EXPECT_EQ(ui().app_state(), "app");
        EXPECT_EQ(ui().current_page(), "dashboard");
        EXPECT_EQ(ui().login_password(), "");
        EXPECT_EQ(ui().login_message(), "");
        EXPECT_EQ(ui().user_display_name().toStdString(), c.display);
        EXPECT_EQ(ui().avatar_initials().toStdString(), c.initials);
        EXPECT_EQ(ui().user_email().toStdString(), c.session.email);
    }
}

// Each re-reading of the user asks the status again, whatever the window
// shows: an account that stopped being an administrator's leaves the admin
// mode, and a client account has its status asked again.
TEST_F(EnterApp, TheReReadProfileRenamesTheUserAndAsksTheAdministratorStatusAgain) {
    server.on("GET", "/me", fakeapi::json(200, R"({"user":{"email":"camille@exemple.fr","prenom":"Camille"}})"));
    server.on("GET", "/admin/status", fakeapi::json(200, R"({"is_admin":false})"));
    const struct {
        const char* name;
        bool admin_shown, in_client_account;
    } cases[] = {{"own account", false, false}, {"administrator no more", true, false}, {"client account", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().set_app_state("login");
        ui().set_is_admin(false);
        {
            auto lock = lock_session(*ctx.session);
            if (c.in_client_account)
                ctx.session->value.admin_saved = StoredSession{"adm-a", "adm-r", "admin@exemple.fr", "Sam", ""};
            else
                ctx.session->value.admin_saved.reset();
        }
        const std::size_t before = requests_to("GET", "/admin/status");
        sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
        ASSERT_TRUE(test::run_events_until([&] { return ui().user_display_name() == "Camille"; }));
        // The sign-in's own check and the re-read's.
        ASSERT_TRUE(test::run_events_until([&] { return requests_to("GET", "/admin/status") - before >= 2; }));
        test::drain_events();
        EXPECT_EQ(requests_to("GET", "/admin/status") - before, 2u);
        EXPECT_EQ(ui().user_email().toStdString(), "camille@exemple.fr");
        EXPECT_EQ(ui().avatar_initials().toStdString(), "C");
        EXPECT_TRUE(ui().greeting_text().contains("Camille")) << ui().greeting_text().toStdString();

        ui().set_is_admin(c.admin_shown);
        reload_user_profile(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return requests_to("GET", "/admin/status") - before >= 3; }));
        ASSERT_TRUE(test::run_events_until([&] { return !ui().is_admin(); }));
        test::drain_events();
        EXPECT_EQ(requests_to("GET", "/admin/status") - before, 3u);
    }
    auto lock = lock_session(*ctx.session);
    ctx.session->value.admin_saved.reset();
}

// The session keeps no last name: the sign-in shows the first name's initial,
// and the profile read again from the service adds the last name's.
TEST_F(EnterApp, TheReReadProfileTakesTheLastNameIntoTheInitials) {
    const struct {
        const char* user;  // the "user" of GET /me
        const char* initials;
    } cases[] = {
        {R"({"email":"elvane@exemple.fr","prenom":"Elvane","nom":"Tervac"})", "ET"},
        {R"({"email":"elvane@exemple.fr","prenom":"","nom":" tervac "})", "T"},
        {R"({"email":"elvane@exemple.fr","prenom":"Elvane","nom":""})", "E"},
        {R"({"email":"elvane@exemple.fr","prenom":"","nom":""})", "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        server.on("GET", "/me", fakeapi::json(200, std::string(R"({"user":)") + c.user + "}"));
        ui().set_app_state("login");
        const std::size_t before = requests_to("GET", "/me");
        sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
        EXPECT_EQ(ui().avatar_initials().toStdString(), "L");
        ASSERT_TRUE(test::run_events_until([&] { return ui().user_email() == "elvane@exemple.fr"; }));
        EXPECT_EQ(requests_to("GET", "/me") - before, 1u);
        EXPECT_EQ(ui().avatar_initials().toStdString(), c.initials);
    }
}

TEST_F(EnterApp, TheCompanyNumberIsAskedOnceAndNeverOfAnAdministrator) {
    install_dialog_handlers(*window, ctx);  // the window's own handlers ask nothing more
    server.on("GET", "/account/numero", fakeapi::json(200, R"({"ok":true,"required":false})"));
    const struct {
        bool admin;
        bool dismissed;
        std::size_t asked;
    } cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 0}};
    std::size_t before = 0;
    for (const auto& c : cases) {
        ui().set_app_state("login");
        ui().set_is_admin(c.admin);
        ui_thread_state().company_prompt_dismissed = c.dismissed;
        sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
        if (c.asked) ASSERT_TRUE(test::run_events_until([&] { return requests_to("GET", "/account/numero") > before; }));
        test::drain_events();
        EXPECT_EQ(requests_to("GET", "/account/numero") - before, c.asked) << c.admin << c.dismissed;
        before = requests_to("GET", "/account/numero");
    }
    ui().set_is_admin(false);
}

// The shell shows the dashboard before the first loads are asked for, so
// their results land on the page already shown; the loads leave in their
// order, the dashboard's before the site list's.
TEST_F(EnterApp, TheDashboardIsShownBeforeTheFirstLoads) {
    std::vector<std::string> seen;
    QObject guard;
    QObject::connect(&ui(), &UiState::app_state_changed, &guard, [&] { seen.push_back(ss(ui().app_state())); });
    QObject::connect(&ui(), &UiState::refresh_dashboard, &guard, [&] { seen.push_back("refresh_dashboard"); });
    QObject::connect(&ui(), &UiState::refresh_sites_list, &guard, [&] { seen.push_back("refresh_sites_list"); });
    QObject::connect(&ui(), &UiState::refresh_job_history, &guard, [&] { seen.push_back("refresh_job_history"); });
    ui().set_current_page("sites");
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    EXPECT_EQ(seen, (std::vector<std::string>{"app", "refresh_dashboard", "refresh_sites_list", "refresh_job_history"}));
    EXPECT_EQ(ui().current_page(), "dashboard");
}

// The presence and dashboard timers keep one slot each, so an administrator
// going into a client's account and back leaves one of each; discovery mode
// starts neither and leaves the start-up page for a real sign-in.
TEST_F(EnterApp, OneTimerOfEachKindAndNoneInDiscoveryMode) {
    auto active_timers = [&](int interval_ms) {
        int n = 0;
        for (const QTimer* t : window->findChildren<QTimer*>()) n += t->interval() == interval_ms && t->isActive();
        return n;
    };
    const struct {
        bool discovery;
        int entries;
        int timers;
        bool target_left;
    } cases[] = {{true, 2, 0, true}, {false, 2, 1, false}, {false, 1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discovery ? "discovery" : "signed in");
        {
            std::lock_guard lock(ctx.api->mutex);
            ctx.api->value.demo = c.discovery;
        }
        ui().set_discovery_mode(c.discovery);
        ui_thread_state().goto_page = "sites";
        for (int i = 0; i < c.entries; ++i) sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
        EXPECT_EQ(active_timers(45'000), c.timers) << "presence";
        EXPECT_EQ(active_timers(300'000), c.timers) << "dashboard";
        EXPECT_EQ(ui_thread_state().goto_page.has_value(), c.target_left);
    }
    ui_thread_state().goto_page.reset();
    std::lock_guard lock(ctx.api->mutex);
    ctx.api->value.demo = false;
}

TEST_F(EnterApp, ThePendingPageOpensOnce) {
    set_page_after_login("sites");
    set_page_after_login("history");  // the last link wins
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    EXPECT_EQ(ui().current_page(), "history");
    EXPECT_FALSE(take_page_after_login());
}

TEST_F(EnterApp, DiscoveryModeSendsNoPreferenceRequest) {
    {
        std::lock_guard lock(ctx.api->mutex);
        ctx.api->value.demo = true;
    }
    ui().set_discovery_mode(true);
    ui().set_is_admin(true);  // left from a scripted scene
    ui().set_client_resiliation(1);
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    test::drain_events();
    EXPECT_EQ(requests_to("GET", "/prefs"), 0u);
    EXPECT_FALSE(prefs_sync_allowed(*window, ctx));
    EXPECT_FALSE(ui().is_admin()) << "discovery mode has no administrator";
    EXPECT_EQ(ui().client_resiliation(), 0);
    EXPECT_EQ(requests_to("GET", "/admin/status"), 0u);
}

// Preferences are exchanged only by a client signed in to the real service
// in the app shell: a session without an access token, the sign-in and
// administrator screens and an administrator inside a client's account
// exchange none.
TEST_F(EnterApp, OnlyASignedInClientInTheShellExchangesPreferences) {
    struct Case {
        const char* name;
        const char* token;
        const char* app_state;
        bool admin_aside;
        bool allowed;
    };
    const Case cases[] = {
        {"signed in, in the shell", "a", "app", false, true},
        {"no access token", "", "app", false, false},
        {"on the sign-in screen", "a", "login", false, false},
        {"on the administrator screens", "a", "admin", false, false},
        {"an administrator inside a client's account", "a", "app", true, false},
    };
    for (const Case& c : cases) {
        {
            auto lock = lock_session(*ctx.session);
            SessionState& s = ctx.session->value;
            s.current = StoredSession{c.token, "r", "lea@exemple.fr", "Léa", ""};
            s.admin_saved.reset();
            if (c.admin_aside) s.admin_saved = StoredSession{"admin", "r", "admin@exemple.fr", "", ""};
        }
        ui().set_app_state(c.app_state);
        EXPECT_EQ(prefs_sync_allowed(*window, ctx), c.allowed) << c.name;
    }
}

TEST_F(EnterApp, TheServicePreferencesWin) {
    server.on("GET", "/prefs", fakeapi::json(200, R"({"found":true,"prefs":{"dark":true}})"));
    server.on("PUT", "/prefs", fakeapi::json(200, R"({"ok":true})"));
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    ASSERT_TRUE(test::run_events_until([&] { return ui().dark(); })) << [&] {
        std::string all;
        for (const auto& r : server.requests()) all += r.method + " " + r.target + "\n";
        return all;
    }();
    EXPECT_TRUE(ui_thread_state().prefs.dark);
    EXPECT_EQ(requests_to("GET", "/prefs"), 1u);
    EXPECT_EQ(requests_to("PUT", "/prefs"), 0u) << "nothing differs from what the service holds";
}

TEST_F(EnterApp, WithNoPreferencesOnTheServiceTheLocalOnesAreSent) {
    server.on("GET", "/prefs", fakeapi::json(200, R"({"found":false})"));
    server.on("PUT", "/prefs", fakeapi::json(200, R"({"ok":true})"));
    ui_thread_state().prefs.compact = true;
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("PUT", "/prefs") == 1; }));
    for (const fakeapi::Request& r : server.requests())
        if (r.method == "PUT") EXPECT_NE(r.body.find(R"("compact":true)"), std::string::npos) << r.body;
}

// After the merge, changes go to the service once they have settled: a run
// of them sends one request with the last values, and a change undone
// before then is not sent at all.
TEST_F(EnterApp, ARunOfChangesSendsOneRequestWithTheLastValues) {
    test::TempDir config;
    test::ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    server.on("GET", "/prefs", fakeapi::json(200, R"({"found":true,"prefs":{"compact":true}})"));
    server.on("PUT", "/prefs", fakeapi::json(200, R"({"ok":true})"));
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    ASSERT_TRUE(test::run_events_until([&] { return ui().compact(); }));
    set_dark_theme(*window, true);
    set_dark_theme(*window, false);
    set_compact_mode(*window, false);
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("PUT", "/prefs") >= 1; }));
    test::drain_events();
    EXPECT_EQ(requests_to("PUT", "/prefs"), 1u);
    for (const fakeapi::Request& r : server.requests()) {
        if (r.method != "PUT") continue;
        EXPECT_NE(r.body.find(R"("compact":false)"), std::string::npos) << r.body;
        EXPECT_NE(r.body.find(R"("dark":false)"), std::string::npos) << r.body;
    }
}

// The hidden sites of both sides are united, and the union goes back to the
// service when it holds more than the service sent.
TEST_F(EnterApp, TheUnitedHiddenSitesGoBackToTheService) {
    test::TempDir config;
    test::ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    ui_thread_state().prefs.la_hidden["lea@exemple.fr"] = {"a.fr"};
    server.on("GET", "/prefs", fakeapi::json(200, R"({"found":true,"prefs":{"la_hidden":["https://www.b.fr/"]}})"));
    server.on("PUT", "/prefs", fakeapi::json(200, R"({"ok":true})"));
    sign_in({"a", "r", "lea@exemple.fr", "Léa", ""});
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("PUT", "/prefs") == 1; }));
    for (const fakeapi::Request& r : server.requests())
        if (r.method == "PUT") EXPECT_NE(r.body.find(R"("la_hidden":["a.fr","b.fr"])"), std::string::npos) << r.body;
    EXPECT_EQ(ui_thread_state().prefs.la_hidden["lea@exemple.fr"], (std::vector<std::string>{"a.fr", "b.fr"}));
}

// A language that comes with the account's preferences is shown as a switch
// from the settings shows it: the texts kept on screen are written again in
// it, not left in the language they were first shown in.
TEST_F(EnterApp, ALanguageFromTheServiceRewritesTheShownTextsAsTheSettingsDo) {
    test::TempDir config;
    test::ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    server.on("PUT", "/prefs", fakeapi::json(200, R"({"ok":true})"));
    SyncPrefs german;
    german.lang = "de";
    const struct {
        const char* way;
        std::function<void()> change;
    } ways[] = {
        {"settings", [&] { change_language(*window, ctx, "de"); }},
        {"synced preferences", [&] { apply_server_prefs(*window, ctx, PrefsResp{true, german}, "lea@exemple.fr"); }},
    };
    for (const auto& w : ways) {
        switch_ui_language(*window, "fr");
        ui_thread_state().prefs.lang = "fr";
        show_lines_in_ui_language(*window, "ping-errors", {&UiState::ping_errors, &UiState::set_ping_errors},
                                  [] { return QStringList{QString::fromStdString(translate("à l'instant"))}; });
        ASSERT_EQ(ui().ping_errors(), QStringList{QStringLiteral("à l'instant")});
        w.change();
        EXPECT_EQ(current_lang(), "de") << w.way;
        EXPECT_EQ(ui().ping_errors(), QStringList{QStringLiteral("gerade eben")}) << w.way;
    }
    switch_ui_language(*window, "fr");
    ui().set_ping_errors({});
    forget_language_rebuilds();
}
