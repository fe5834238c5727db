// The UI thread's side of the session: the login button, the results the
// workers post, the session-expiry procedure once per session, sign-out and
// the local log-out.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <future>
#include <atomic>
#include <memory>

#include "api/errors.h"
#include "api/renewal.h"
#include "api/vault.h"
#include "app/prefs.h"
#include "jobs/step_gate.h"
#include "ui/window/app_window.h"
#include "ui/account/account_results.h"
#include "ui/admin/admin_results.h"
#include "ui/analytics/analytics_exports.h"
#include "ui/chat/assistant_results.h"
#include "ui/jobs/jobs_results.h"
#include "ui/session/session_results.h"
#include "session_support.h"
#include "ui/window/startup_ui.h"
#include "test_support.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"

using namespace pm;
using fakeapi::Request;

namespace {

class SessionUi : public test::ServerWindowFixture {
protected:
    void SetUp() override {
        test::reset_vault();
        set_remember_flag(true);
        ui_thread_state().prefs.remember = true;
        ui_thread_state().relogged_with_saved_login = false;
        UiState& ui = window->ui();
        ui.set_app_state("login");
        ui.set_login_email("");
        ui.set_login_password("");
        ui.set_login_message("");
        ui.set_login_busy(false);
        ui.set_login_remember(true);
        ui.set_admin_acting_as_client(false);
        ui.set_user_first_name("");
        ui.set_user_email("");
        server.on("GET", "/me", fakeapi::json(200, R"({"user":{"email":"lea@exemple.fr","prenom":"Léa"}})"));
        server.on("POST", "/auth/logout", fakeapi::json(200, R"({"ok":true})"));
    }

    std::size_t requests_to(const std::string& path) const { return test::requests_to(server, path); }

    // Léa signed in and shown in the app.
    void sign_in_lea() {
        {
            auto lock = lock_session(*ctx.session);
            begin_session(ctx.session->value, {"lea-a", "lea-r", "lea@exemple.fr", "Léa", ""});
            show_session_epoch(ctx, ctx.session->value.epoch);
        }
        ui().set_app_state("app");
    }

    // The administrator (Sam) inside the client Léa's account, Sam's session
    // kept aside to return to.
    void open_client_account_as_administrator() {
        {
            auto lock = lock_session(*ctx.session);
            begin_session(ctx.session->value, {"client-a", "client-r", "lea@exemple.fr", "Léa", ""});
            ctx.session->value.admin_saved = StoredSession{"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""};
        }
        ui().set_app_state("app");
        ui().set_admin_acting_as_client(true);
    }

    test::ScopedLang french{"fr"};
};

}  // namespace

TEST_F(SessionUi, LoginNeedsBothFields) {
    for (auto [email, password] : {std::pair{"", "pw"}, {"lea@exemple.fr", ""}, {"  ", "pw"}}) {
        ui().set_login_email(email);
        ui().set_login_password(password);
        start_login(*window, ctx);
        EXPECT_EQ(ui().login_message(), "Saisissez votre adresse mail et votre mot de passe.");
        EXPECT_FALSE(ui().login_busy());
    }
    EXPECT_EQ(server.request_count(), 0u);
}

TEST_F(SessionUi, LoginEntersTheSignedInWindow) {
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a1", "r1")));
    ui().set_login_email(" lea@exemple.fr ");
    ui().set_login_password("pw");
    ui().set_login_remember(false);
    start_login(*window, ctx);
    EXPECT_TRUE(ui().login_busy());
    EXPECT_FALSE(remember_flag()) << "the box sets the remember switch";
    const Prefs stored = load_prefs();
    EXPECT_EQ(stored.last_email, "lea@exemple.fr") << "the trimmed address, for the next start";
    EXPECT_FALSE(stored.remember) << "the box as it was at the sign-in";
    start_login(*window, ctx);  // a second click while the first runs

    ASSERT_TRUE(test::run_events_until([&] { return ui().app_state() == "app"; }));
    EXPECT_FALSE(ui().login_busy());
    EXPECT_EQ(ui().login_password(), "");
    EXPECT_EQ(ui().user_first_name(), "Léa");
    EXPECT_EQ(ui().current_page(), "dashboard");
    EXPECT_EQ(shown_session_epoch(ctx), session_epoch(*ctx.session));
    EXPECT_EQ(requests_to("/auth/login"), 1u);
    EXPECT_NE(server.requests().front().body.find(R"("email":"lea@exemple.fr")"), std::string::npos);
    EXPECT_TRUE(test::run_events_until([&] { return requests_to("/me") == 1; })) << "the profile is re-read";
}

TEST_F(SessionUi, ARefusedLoginShowsItsMessageTranslated) {
    server.on("POST", "/auth/login", fakeapi::json(401, R"({"error":"invalid_credentials"})"));
    test::ScopedLang english("en");
    ui().set_login_email("lea@exemple.fr");
    ui().set_login_password("wrong");
    start_login(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().login_busy(); }));
    EXPECT_EQ(ui().app_state(), "login");
    EXPECT_EQ(ui().login_message().toStdString(),
              translate("E-mail ou mot de passe incorrect. Vérifiez-les puis réessayez."));
    EXPECT_NE(ui().login_message().toStdString(), "E-mail ou mot de passe incorrect. Vérifiez-les puis réessayez.");
}

TEST_F(SessionUi, AResultOfAnotherSessionOnlyClearsItsBusyFlag) {
    ui().set_login_busy(true);
    show_login_result(*window, ctx, SignedIn{{"a1", "r1", "max@exemple.fr", "Max", ""}, 9}, false);
    EXPECT_FALSE(ui().login_busy());
    EXPECT_EQ(ui().app_state(), "login");
    EXPECT_EQ(ui().user_first_name(), "");
}

TEST_F(SessionUi, SessionExpiryActsOncePerSession) {
    // Three workers of the shown session come back with a Session failure.
    {
        auto lock = lock_session(*ctx.session);
        begin_session(ctx.session->value, {"a1", "r1", "lea@exemple.fr", "Léa", ""});
    }
    show_session_epoch(ctx, session_epoch(*ctx.session));
    ui().set_app_state("app");
    std::vector<bool> handled;
    for (int i = 0; i < 3; ++i) {
        run_session_worker(
            *window, ctx,
            [](const HandlerContext& c, std::uint64_t epoch) {
                // The worker's refused renewal ended the session.
                auto lock = lock_session(*c.session);
                if (c.session->value.epoch == epoch) end_session(c.session->value);
                return ApiResult<int>(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)});
            },
            [&](AppWindow& w, const HandlerContext& c, const ApiResult<int>& r, bool current) {
                if (current) handled.push_back(handle_session_expiry(w, c, r.error()));
            });
    }
    test::LogWatch log;
    ASSERT_TRUE(test::run_events_until([&] { return ui().app_state() == "login"; }));
    test::drain_events();
    EXPECT_EQ(handled, std::vector<bool>{true}) << "only the first result is of the shown session";
    EXPECT_EQ(ui().login_message(), "Session expirée — reconnectez-vous.");
    EXPECT_EQ(log.lines_starting("WARN ui: Session expirée").size(), 1u);
}

TEST_F(SessionUi, SessionExpiryWithASavedLoginSignsInAgain) {
    test::vault_store().put(VAULT_SERVICE, "login_v1", stored_login_json({"lea@exemple.fr", "pw"}));
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a2", "r2")));
    ui().set_app_state("app");
    EXPECT_TRUE(handle_session_expiry(*window, ctx, ApiSessionError{std::string(REAUTH_REQUIRED_TEXT)}));
    ASSERT_TRUE(test::run_events_until([&] { return ui().app_state() == "app" && !ui().login_busy(); }));
    EXPECT_TRUE(ui_thread_state().relogged_with_saved_login);
    EXPECT_EQ(requests_to("/auth/login"), 1u);
    EXPECT_EQ(ctx.session->value.current.access_token, "a2");
    EXPECT_EQ(test::vault_operations_on_ui_thread(), 0) << "the vault is read on a worker";
}

// A service that takes the password but refuses every token: the saved
// login signs in again once, and the session it opens ends on the login
// screen with the session-expired message instead of signing in forever.
TEST_F(SessionUi, TheSavedLoginSignsInAgainOncePerSignIn) {
    test::vault_store().put(VAULT_SERVICE, "login_v1", stored_login_json({"lea@exemple.fr", "pw"}));
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a1", "r1")));
    server.on("GET", "/me", fakeapi::json(401, R"({"error":"unauthorized"})"));
    server.otherwise([](const Request&) { return fakeapi::json(401, R"({"error":"unauthorized"})"); });
    ui().set_login_email("lea@exemple.fr");
    ui().set_login_password("pw");
    start_login(*window, ctx);

    ASSERT_TRUE(test::run_events_until([&] {
        return ui().app_state() == "login" && !ui().login_busy() && !ui().login_message().isEmpty();
    }));
    test::drain_events();
    EXPECT_EQ(requests_to("/auth/login"), 2u) << "the form's sign-in, then one with the saved login";
    EXPECT_EQ(ui().app_state(), "login");
    EXPECT_EQ(ui().login_message(), "Session expirée — reconnectez-vous.");
    EXPECT_EQ(ui().login_email(), "lea@exemple.fr");

    // Signing in with the form again allows one more automatic sign-in.
    ui().set_login_password("pw");
    start_login(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/auth/login") == 4; }));
    ASSERT_TRUE(test::run_events_until([&] {
        return ui().app_state() == "login" && !ui().login_busy() && !ui().login_message().isEmpty();
    }));
    test::drain_events();
    EXPECT_EQ(requests_to("/auth/login"), 4u);
}

// Several workers of a session come back with the end of that session: the
// login screen gives the reason the service ended it, whichever result
// arrives first.
TEST_F(SessionUi, TheLoginScreenSaysWhyTheServiceEndedTheSession) {
    struct Case {
        const char* refusal;           // the service's answer to the renewal
        std::string_view first_shown;  // the failure of the result handled first
        std::string_view message;
    };
    const Case cases[] = {
        {R"({"error":"reauth_required"})", SESSION_EXPIRED_TEXT, REAUTH_REQUIRED_TEXT},
        {R"({"error":"unauthorized"})", REAUTH_REQUIRED_TEXT, SESSION_EXPIRED_TEXT},
        {R"({"error":"reauth_required"})", REAUTH_REQUIRED_TEXT, REAUTH_REQUIRED_TEXT},
    };
    for (const auto& c : cases) {
        server.on("POST", "/auth/refresh", fakeapi::json(401, c.refusal));
        std::uint64_t epoch = 0;
        {
            auto lock = lock_session(*ctx.session);
            begin_session(ctx.session->value, {"a1", "r1", "lea@exemple.fr", "Léa", ""});
            epoch = ctx.session->value.epoch;
        }
        show_session_epoch(ctx, epoch);
        ui().set_app_state("app");
        // One worker's renewal is refused and ends the session; another one's
        // result, made from the ended session, reaches the UI first.
        ASSERT_FALSE(refresh_access_token(*ctx.session, *ctx.renewal_lock, snapshot_api_context(ctx), "a1", epoch));
        EXPECT_TRUE(handle_session_expiry(*window, ctx, ApiSessionError{std::string(c.first_shown)}));
        ASSERT_TRUE(test::run_events_until([&] { return !ui().login_busy(); })) << c.refusal;
        EXPECT_EQ(ui().app_state(), "login");
        EXPECT_EQ(ui().login_message().toStdString(), c.message) << c.refusal << " / " << c.first_shown;
    }
}

TEST_F(SessionUi, SessionExpiryInsideAClientAccountReturnsToTheAdministrator) {
    {
        auto lock = lock_session(*ctx.session);
        ctx.session->value.current = {"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""};
    }
    ui().set_app_state("app");
    ui().set_admin_acting_as_client(true);
    ui().set_mail_total(12);  // the client's own e-mails
    ui().set_current_page("emails");
    EXPECT_TRUE(handle_session_expiry(*window, ctx, ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}));
    EXPECT_FALSE(ui().admin_acting_as_client());
    EXPECT_EQ(ui().mail_total(), 0) << "nothing of the client's account stays on the administrator's screens";
    EXPECT_EQ(ui().current_page(), "dashboard");
    EXPECT_EQ(ui().app_state(), "app");
    EXPECT_EQ(ui().user_first_name(), "Sam");
    EXPECT_EQ(ui().toast_kind(), "warning");
}

TEST_F(SessionUi, TheReturnToTheAdministratorSaysSoOrEndsAnEmptySession) {
    server.on("POST", "/admin/return", fakeapi::json(200, "{}"));
    // Back in the administrator's account, the profile is the administrator's.
    server.on("GET", "/me", fakeapi::json(200, R"({"user":{"email":"admin@pivomark.example","prenom":"Sam"}})"));
    open_client_account_as_administrator();
    ui().set_client_resiliation(1);  // the client had asked to cancel
    ui().set_toast_visible(false);
    return_to_admin_account(*window, ctx);
    ASSERT_TRUE(test::run_events_until(
        [&] { return !ui().admin_acting_as_client() && !ui().client_session_returning(); }));
    EXPECT_EQ(ui().client_resiliation(), 0) << "the client's cancellation state stays with the client";
    EXPECT_EQ(ui().app_state(), "app");
    EXPECT_EQ(ui().user_first_name(), "Sam");
    EXPECT_TRUE(ui().toast_visible());
    EXPECT_EQ(ui().toast_kind(), "success");
    EXPECT_EQ(ui().toast_text(), "Vous êtes revenu sur votre compte administrateur.");

    // The client's session ended meanwhile and put the administrator's back:
    // nothing is kept aside any more, and the session as it is, the
    // administrator's, is the one the window goes back to.
    {
        auto lock = lock_session(*ctx.session);
        SessionState& s = ctx.session->value;
        s.admin_saved = s.current;
        s.current = {"client-a", "client-r", "lea@exemple.fr", "Léa", ""};
        end_session(s);
    }
    // The loads of the account shown so far are of an ended epoch now.
    show_session_epoch(ctx, session_epoch(*ctx.session));
    ui().set_app_state("app");
    ui().set_toast_visible(false);
    ui().set_toast_text("");
    ui().set_admin_acting_as_client(true);
    return_to_admin_account(*window, ctx);
    ASSERT_TRUE(test::run_events_until(
        [&] { return !ui().admin_acting_as_client() && !ui().client_session_returning(); }));
    EXPECT_EQ(ui().app_state(), "app");
    EXPECT_TRUE(ui().toast_visible());
    EXPECT_EQ(ui().toast_text(), "Vous êtes revenu sur votre compte administrateur.");
    EXPECT_EQ(ctx.session->value.current.access_token, "adm-a");

    // Nothing to return to once the session has ended: the login screen says
    // the session has expired, and no success is shown.
    {
        auto lock = lock_session(*ctx.session);
        end_session(ctx.session->value);
    }
    ui().set_app_state("app");
    ui().set_login_message("");
    ui().set_toast_visible(false);
    ui().set_admin_acting_as_client(true);
    return_to_admin_account(*window, ctx);
    // The message, the login screen and the flag arrive in separate steps:
    // wait for all three.
    ASSERT_TRUE(test::run_events_until([&] {
        return ui().login_message() != "" && ui().app_state() == "login" && !ui().admin_acting_as_client();
    }));
    EXPECT_EQ(ui().login_message(), "Session expirée — reconnectez-vous.");
    EXPECT_FALSE(ui().toast_visible() && ui().toast_kind() == "success");
}

// A sign-out while the return to the administrator's account is on its way:
// the late reply opens no account and leaves the login screen as it is.
TEST_F(SessionUi, AReturnToTheAdministratorEndedBySignOutOpensNoAccount) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> asked = false;
    server.on("POST", "/admin/return", [&, released](const fakeapi::Request&) {
        asked = true;
        released.wait();
        return fakeapi::json(200, "{}");
    });
    open_client_account_as_administrator();
    return_to_admin_account(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return asked.load(); }));

    sign_out(*window, ctx);
    release.set_value();
    // The worker's closure is posted once the reply is in: the login
    // screen's prefill and the sign-out's own requests come after it.
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/auth/logout") >= 1; }));
    wait_for_session_vault_work();
    test::drain_events();

    EXPECT_EQ(ui().app_state(), "login");
    EXPECT_FALSE(ui().admin_acting_as_client());
    EXPECT_FALSE(ui().client_session_returning());
    EXPECT_EQ(ui().login_message(), "") << "the user signed out: no session has expired";
    EXPECT_EQ(ctx.session->value.current, StoredSession{});
    EXPECT_FALSE(ui().toast_visible() && ui().toast_kind() == "success");
}

TEST_F(SessionUi, OtherFailuresAreLeftToTheCompletion) {
    test::LogWatch log;
    EXPECT_FALSE(handle_session_expiry(*window, ctx, ApiNetworkError{"refused"}));
    EXPECT_FALSE(handle_session_expiry(*window, ctx, ApiUserTextError{"Fichier illisible."}));
    const auto lines = log.lines_starting("WARN ui: ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("WARN ui: Impossible de joindre ", 0), 0u);
    EXPECT_EQ(lines[1], "WARN ui: Fichier illisible.");
}

TEST_F(SessionUi, SignOutDropsTheTokensAndTellsTheService) {
    const StoredSession admin{"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""};
    {
        auto lock = lock_session(*ctx.session);
        ctx.session->value.current = {"client-a", "client-r", "camille@exemple.fr", "Camille", ""};
        ctx.session->value.admin_saved = admin;
    }
    test::vault_store().put(VAULT_SERVICE, "session_v1", stored_session_json(admin));
    test::vault_store().put(VAULT_SERVICE, "login_v1", stored_login_json({"admin@pivomark.example", "pw"}));
    ui().set_app_state("app");
    ui().set_admin_acting_as_client(true);
    const std::uint64_t generation = ctx.session_generation->load();

    sign_out(*window, ctx);

    EXPECT_EQ(ctx.session->value.current, StoredSession{});
    EXPECT_FALSE(ctx.session->value.admin_saved);
    EXPECT_EQ(ui().app_state(), "login");
    EXPECT_FALSE(ui().admin_acting_as_client());
    EXPECT_EQ(ctx.session_generation->load(), generation + 1);
    EXPECT_EQ(shown_session_epoch(ctx), session_epoch(*ctx.session));
    // `remember` on: the saved login stays and fills the form.
    ASSERT_TRUE(test::run_events_until([&] { return ui().login_email() == "admin@pivomark.example"; }));
    EXPECT_EQ(ui().login_password(), "pw");
    EXPECT_TRUE(test::stored("login_v1"));
    wait_for_session_vault_work();
    EXPECT_EQ(test::stored("session_v1"), std::nullopt);
    EXPECT_EQ(test::vault_operations_on_ui_thread(), 0) << "the vault is reached from a worker";

    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/auth/logout") == 2; }));
    const auto requests = server.requests();
    EXPECT_EQ(requests[0].header("X-PM-Token"), "client-a");
    EXPECT_EQ(requests[1].header("X-PM-Token"), "adm-a");
}

// At start, a complete stored session is deleted as the login screen is set
// up when a saved login fills the form; without one it waits for the screen's
// first frame (never drawn here), so the credential store is not reached before.
TEST_F(SessionUi, TheOldStoredSessionAtStartIsDeletedWithTheLoginScreenWhenALoginIsSaved) {
    const StoredSession old{"old-a", "old-r", "lea@exemple.fr", "Léa", "Pro"};
    const struct {
        const char* name;
        bool remember;
        const char* last_email;
        bool deleted_at_once;
    } cases[] = {
        {"saved login to fill the form", true, "lea@exemple.fr", true},
        {"remember on, no e-mail kept", true, "", false},
        {"remember off", false, "lea@exemple.fr", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::reset_vault();
        test::vault_store().put(VAULT_SERVICE, "session_v1", stored_session_json(old));
        ui_thread_state().prefs.remember = c.remember;
        ui_thread_state().prefs.last_email = c.last_email;
        test::LogWatch log;
        show_login_screen(*window);
        EXPECT_EQ(ui().app_state(), "login");
        EXPECT_EQ(!test::stored("session_v1"), c.deleted_at_once);
        EXPECT_EQ(log.lines_starting("INFO démarrage: ancienne session mémorisée supprimée").size(),
                  c.deleted_at_once ? 1u : 0u);
        wait_for_session_vault_work();
        test::drain_events();
    }
}

TEST_F(SessionUi, SignOutWithRememberOffForgetsTheSavedLogin) {
    ui_thread_state().prefs.remember = false;
    test::vault_store().put(VAULT_SERVICE, "login_v1", stored_login_json({"lea@exemple.fr", "pw"}));
    ui().set_login_password("typed");
    sign_out(*window, ctx);
    EXPECT_EQ(ui().login_password(), "");
    wait_for_session_vault_work();
    EXPECT_EQ(test::stored("login_v1"), std::nullopt);
    EXPECT_EQ(test::vault_operations_on_ui_thread(), 0);
}

TEST_F(SessionUi, LeavingDiscoveryModeIsLocal) {
    ctx.api->value.demo = true;
    const auto old_agent = ctx.api->value.agent;
    {
        auto lock = lock_session(*ctx.session);
        ctx.session->value.current = {"demo", "demo", "demo@exemple.fr", "Démo", ""};
    }
    test::vault_store().put(VAULT_SERVICE, "session_v1", "kept");
    ui().set_discovery_mode(true);
    ui().set_app_state("app");

    sign_out(*window, ctx);  // in discovery mode: the local log-out

    EXPECT_FALSE(ctx.api->value.demo);
    EXPECT_NE(ctx.api->value.agent, old_agent) << "a fresh HTTP agent";
    EXPECT_EQ(ctx.api->value.base_url, server.base_url());
    EXPECT_EQ(ctx.session->value.current, StoredSession{});
    EXPECT_EQ(test::stored("session_v1"), "kept") << "the vault is not touched";
    EXPECT_FALSE(ui().discovery_mode());
    EXPECT_EQ(ui().app_state(), "login");
    test::drain_events();
    EXPECT_EQ(server.request_count(), 0u);
}

// Signing out, leaving discovery mode and a session the service ended all
// stop the job follow-up's timer at once, not at its next tick, and a tick
// of the job followed before asks nothing more (on the login screen a step
// refused as of an ended session would reset the form being filled in).
TEST_F(SessionUi, EndingASessionStopsTheJobPolling) {
    const struct {
        const char* how;
        std::function<void(AppWindow&, const HandlerContext&)> end;
    } ends[] = {
        {"sign-out", sign_out},
        {"log-out", log_out},
        {"session expiry",
         [](AppWindow& w, const HandlerContext& c) {
             {
                 auto lock = lock_session(*c.session);
                 begin_session(c.session->value, {"a1", "r1", "lea@exemple.fr", "Léa", ""});
             }
             show_session_epoch(c, session_epoch(*c.session));
             handle_session_expiry(w, c, ApiSessionError{std::string(SESSION_EXPIRED_TEXT)});
         }},
    };
    for (const auto& e : ends) {
        ui().set_app_state("app");
        const std::uint64_t followed = ctx.session_generation->load();
        process_step_gate().reset();  // no step of an earlier case still out
        start_process_polling(*window, ctx, 4321, followed);
        auto polling = [&] {
            for (const QTimer* t : ui().findChildren<QTimer*>())
                if (t->interval() == 4321 && t->isActive()) return true;
            return false;
        };
        ASSERT_TRUE(polling()) << e.how;
        e.end(*window, ctx);
        EXPECT_FALSE(polling()) << e.how;
        EXPECT_EQ(ui().app_state(), "login") << e.how;
        poll_process_step(*window, ctx, followed);
        EXPECT_FALSE(process_step_gate().busy()) << e.how << ": a step request of the ended session started";
        ASSERT_TRUE(test::run_events_until([&] { return !ui().login_busy(); })) << e.how;
    }
    wait_for_session_vault_work();
}

// Whichever way a session ends, the account's lists go with it: nothing of
// one account shows in the next one or on the login screen.
TEST_F(SessionUi, EndingASessionEmptiesTheAccountsLists) {
    const struct {
        const char* how;
        std::function<void()> end;
    } ends[] = {
        {"sign-out", [&] { sign_out(*window, ctx); }},
        {"discovery mode left", [&] {
             ctx.api->value.demo = true;
             ui().set_discovery_mode(true);
             sign_out(*window, ctx);
         }},
        {"switch to another account", [&] {
             switch_account_session(*window, ctx, {"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""},
                                    session_epoch(*ctx.session));
         }},
    };
    for (const auto& e : ends) {
        ui().set_app_state("app");
        ui().majauto_sites_list().replace({MajAutoRow{.id = 4, .domain = "boulangerie.fr"}});
        ui().dashboard_alerts_list().replace({AlertRow{.title = "Sitemap absent"}});
        ui().mail_rows_list().replace({MailRow{.subject = "Votre rapport"}});
        ui().set_mail_page(3);
        ui().set_mail_total(41);
        ui().set_account_tab("securite");
        ChatState& chat = chat_state();
        chat.sid = "conversation-du-compte";
        chat.loaded = true;
        chat.messages = {{"user", "10:00", "Mon site ?", 3, 0}};
        chat.last_send_ms = 42;
        const std::uint64_t generation = chat.generation;
        ui().set_assistant_open(true);
        ui().set_client_session_returning(true);
        ui().set_login_view("forgot");
        e.end();
        // The next account's assistant starts from its own conversation.
        EXPECT_TRUE(chat.messages.empty()) << e.how;
        EXPECT_EQ(chat.sid, "") << e.how;
        EXPECT_FALSE(chat.loaded) << e.how;
        EXPECT_GT(chat.generation, generation) << e.how;
        EXPECT_EQ(chat.last_send_ms, 42) << e.how;
        EXPECT_FALSE(ui().assistant_open()) << e.how;
        EXPECT_TRUE(ui().assistant_messages_list().rows().empty()) << e.how;
        EXPECT_TRUE(ui().majauto_sites_list().rows().empty()) << e.how;
        EXPECT_TRUE(ui().dashboard_alerts_list().rows().empty()) << e.how;
        EXPECT_TRUE(ui().mail_rows_list().rows().empty()) << e.how;
        EXPECT_EQ(ui().mail_page(), 1) << e.how;
        EXPECT_EQ(ui().mail_total(), 0) << e.how;
        EXPECT_EQ(ui().account_tab(), "compte") << e.how;  // the next account opens on its billing tab
        EXPECT_FALSE(ui().client_session_returning()) << e.how;
        EXPECT_EQ(ui().login_view(), "login") << e.how;  // the login screen opens on its sign-in form
        test::drain_events();
    }
}

// The dashboard and statistics figures go with the account too: while the
// next account's dashboard loads, and beside its error when that load
// fails, none of the previous account's figures shows.
TEST_F(SessionUi, NoFigureOfTheAccountThatLeavesShowsInTheNext) {
    server.on("GET", "/me/dashboard", fakeapi::json(500, "{}"));
    const struct {
        const char* how;
        bool signed_in_after;
        std::function<void()> end;
    } ends[] = {
        {"sign-out", false, [&] { sign_out(*window, ctx); }},
        {"an administrator enters a client's account", true,
         [&] {
             open_client_account_as_administrator();
             switch_account_session(*window, ctx, {"client-a", "client-r", "lea@exemple.fr", "Léa", ""},
                                    session_epoch(*ctx.session));
         }},
        {"the client's session expires", true,
         [&] {
             {
                 auto lock = lock_session(*ctx.session);
                 ctx.session->value.current = {"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""};
             }
             ui().set_admin_acting_as_client(true);
             handle_session_expiry(*window, ctx, ApiSessionError{std::string(SESSION_EXPIRED_TEXT)});
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.how);
        ui().set_app_state("app");
        DashboardData d;
        d.sites_count = 3;
        d.maj_auto_active = 2;
        d.maj_manuel = 1;
        d.credits_remaining = 40;
        d.keywords_total = 120;
        d.visits_30d = 950;
        d.visits_24h = 31;
        d.visits_series = {{"2026-12-01", "1 déc.", "1", 12}, {"2026-12-02", "2 déc.", "2", 30}};
        apply_dashboard_data(*window, ctx, d);
        ui().set_total_text("950");
        ui().set_views_text("2 400");
        ui().chart_bars_list().replace({ChartBarPoint{"1 déc.", "1", 0.4, 12}});
        ui().device_segments_list().replace({RingSegment{}});
        ui().moteurs_items_list().replace({BreakdownItem{}});
        ui().cross_tables_first_list().replace({CrossTableCard{}});
        ui().set_views_trend(TrendValue{.text = "+12 %"});
        ASSERT_FALSE(ui().update_mode_segments_list().rows().empty());
        ASSERT_FALSE(ui().visits_chart_bars_list().rows().empty());

        e.end();
        const auto no_figure = [&](const char* when) {
            for (auto getter : {&UiState::stat_sites_value, &UiState::stat_sites_caption, &UiState::stat_credits_value,
                                &UiState::stat_keywords_value, &UiState::stat_visits_value,
                                &UiState::stat_visits_caption, &UiState::sites_total_text,
                                &UiState::visits_total_text})
                EXPECT_EQ((ui().*getter)(), "") << when;
            // The statistics show an empty reply's texts until their own comes.
            EXPECT_NE(ui().total_text(), "950") << when;
            EXPECT_NE(ui().views_text(), "2 400") << when;
            EXPECT_TRUE(ui().update_mode_segments_list().rows().empty()) << when;
            EXPECT_TRUE(ui().visits_chart_bars_list().rows().empty()) << when;
            EXPECT_TRUE(ui().visits_chart_grid_labels().isEmpty()) << when;
            EXPECT_TRUE(ui().chart_bars_list().rows().empty()) << when;
            EXPECT_TRUE(ui().device_segments_list().rows().empty()) << when;
            EXPECT_TRUE(ui().moteurs_items_list().rows().empty()) << when;
            EXPECT_TRUE(ui().cross_tables_first_list().rows().empty()) << when;
            EXPECT_EQ(ui().views_trend(), TrendValue{}) << when;
        };
        no_figure("right after the switch");
        if (e.signed_in_after) {
            refresh_dashboard(*window, ctx);  // as the entry into the app asks
            EXPECT_TRUE(ui().dashboard_loading()) << "the next account's dashboard waits for its own figures";
            ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_error().isEmpty(); }));
            no_figure("beside the next account's load error");
        }
        test::drain_events();
    }
}

// Discovery mode opened from the login screen starts from empty pages:
// nothing the window still held shows beside the sample account.
TEST_F(SessionUi, StartingDiscoveryModeEmptiesThePages) {
    ui().majauto_sites_list().replace({MajAutoRow{.id = 4, .domain = "ancien-compte.example"}});
    ui().dashboard_alerts_list().replace({AlertRow{.title = "Alerte d'avant"}});
    ui().mail_rows_list().replace({MailRow{.subject = "Courrier d'avant"}});
    ui().set_mail_page(3);
    ui().set_account_tab("securite");
    ui().set_login_password("secret");
    ui().set_login_view("forgot");

    start_discovery_mode(*window, ctx);

    for (const MajAutoRow& row : ui().majauto_sites_list().rows()) EXPECT_NE(row.domain, "ancien-compte.example");
    for (const AlertRow& row : ui().dashboard_alerts_list().rows()) EXPECT_NE(row.title, "Alerte d'avant");
    for (const MailRow& row : ui().mail_rows_list().rows()) EXPECT_NE(row.subject, "Courrier d'avant");
    EXPECT_EQ(ui().mail_page(), 1);
    EXPECT_EQ(ui().account_tab(), "compte");
    EXPECT_EQ(ui().login_password(), "");
    EXPECT_EQ(ui().login_view(), "login");
    EXPECT_TRUE(ui().discovery_mode());

    sign_out(*window, ctx);  // the local log-out back to the login screen
    test::drain_events();
}

// The presence beat never piles up behind a server that holds its reply:
// while one request is out the next beats send nothing; a sign-out stops
// it, so the next session's beat goes out at once.
TEST_F(SessionUi, APresenceBeatWaitsForTheLastOneAndASignOutStopsIt) {
    server.on("GET", "/presence",
              fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
    sign_in_lea();
    send_presence(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/presence") == 1; }));
    for (int beat = 0; beat < 3; ++beat) send_presence(*window, ctx);
    test::drain_events();
    EXPECT_EQ(requests_to("/presence"), 1u) << "the beats joined a stalled request";

    sign_out(*window, ctx);
    sign_in_lea();
    EXPECT_TRUE(test::run_events_until([&] {
        if (requests_to("/presence") == 2) return true;
        send_presence(*window, ctx);
        return false;
    })) << "the signed-out session's request was still out";
}

// The dashboard's periodic refresh never piles up behind a server that
// holds its reply either; the request a sign-out stopped no longer holds the
// next session's refresh back.
TEST_F(SessionUi, APeriodicRefreshWaitsForTheLastOne) {
    struct Handler {
        QMetaObject::Connection connection;
        ~Handler() { QObject::disconnect(connection); }
    } handler{QObject::connect(&ui(), &UiState::refresh_dashboard, &ui(), [&] { refresh_dashboard(*window, ctx); })};
    const struct {
        const char* path;
        std::function<void()> beat;
    } polls[] = {
        {"/me/dashboard", [&] { refresh_dashboard_beat(*window); }},
    };
    for (const auto& poll : polls) {
        SCOPED_TRACE(poll.path);
        server.on("GET", poll.path,
                  fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
        const std::size_t before = requests_to(poll.path);
        sign_in_lea();
        poll.beat();
        ASSERT_TRUE(test::run_events_until([&] { return requests_to(poll.path) == before + 1; }));
        for (int beat = 0; beat < 3; ++beat) poll.beat();
        test::drain_events();
        EXPECT_EQ(requests_to(poll.path), before + 1) << "the beats joined a stalled request";

        sign_out(*window, ctx);
        sign_in_lea();
        EXPECT_TRUE(test::run_events_until([&] {
            if (requests_to(poll.path) == before + 2) return true;
            poll.beat();
            return false;
        })) << "the signed-out session's request still held the beat";
        sign_out(*window, ctx);
        test::drain_events();
    }
}

// The live map's refreshes each send their request, also while an earlier
// one is still out: which answer is shown is settled when they come back.
TEST_F(SessionUi, EveryLiveMapRefreshSendsItsRequest) {
    server.on("GET", "/analytics/carte",
              fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
    sign_in_lea();
    refresh_live_map(*window, ctx);
    refresh_live_map(*window, ctx);
    EXPECT_TRUE(test::run_events_until([&] { return requests_to("/analytics/carte") == 2; }));
    sign_out(*window, ctx);
    test::drain_events();
}

// Entering a client's account stops the administrator's requests still out
// only once the window shows the client's account: a request stopped
// before would come back as a failure of the session on screen and sign the
// administrator out.
TEST_F(SessionUi, EnteringAClientsAccountSignsNobodyOut) {
    server.on("GET", "/me/dashboard",
              fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
    {
        auto lock = lock_session(*ctx.session);
        begin_session(ctx.session->value, {"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""});
        show_session_epoch(ctx, ctx.session->value.epoch);
    }
    ui().set_app_state("app");
    ui().set_is_admin(true);
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/me/dashboard") == 1; }));

    // What the worker does once the service hands out the client's tokens.
    ClientSessionEntered entered;
    {
        auto lock = lock_session(*ctx.session);
        entered.admin_requests = enter_client_session(ctx.session->value, {"cli-a", "cli-r", "lea@exemple.fr", "Léa", ""});
        entered.session = ctx.session->value;
    }
    entered.display_name = "Léa";
    test::drain_events();
    EXPECT_EQ(ui().app_state(), "app") << "a request of the administrator's session came back as its end";

    show_impersonation_result(*window, ctx, entered, true);
    EXPECT_TRUE(test::run_events_until([&] { return ui_thread_state().dashboard_requests_out == 0; }))
        << "the administrator's request was not stopped";
    EXPECT_EQ(ui().app_state(), "app");
    EXPECT_TRUE(ui().admin_acting_as_client());
    EXPECT_FALSE(ui().login_busy());
    sign_out(*window, ctx);
    test::drain_events();
}

// Back in the administrator's account, the client's requests still out stop.
TEST_F(SessionUi, TheReturnToTheAdministratorStopsTheClientsRequests) {
    server.on("POST", "/admin/return", fakeapi::json(200, "{}"));
    server.on("GET", "/me/dashboard",
              fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
    open_client_account_as_administrator();
    show_session_epoch(ctx, session_epoch(*ctx.session));
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/me/dashboard") == 1; }));
    return_to_admin_account(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().admin_acting_as_client(); }));
    EXPECT_TRUE(test::run_events_until([&] { return ui_thread_state().dashboard_requests_out == 0; }))
        << "the client's request outlived the client's session";
    EXPECT_EQ(ui().toast_kind(), "success");
    sign_out(*window, ctx);
    test::drain_events();
}
