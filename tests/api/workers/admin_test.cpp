// The entry into a client's account: the session swapped under one hold of
// its lock, only while it is still the administrator's own one; the
// confirmation of that client's cancellation.
#include <gtest/gtest.h>

#include "api/workers_admin.h"
#include "session/session_support.h"
#include "ui/admin/admin_results.h"
#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

const char* kClientReply =
    R"({"tokens":{"access_token":"client-a","refresh_token":"client-r"},)"
    R"("user":{"email":"client@b.fr","prenom":"  Zoé ","nom":"","pack_label":"Pro"}})";

StoredSession admin_texts() { return {"admin-a", "admin-r", "admin@pivomark.fr", "Max", "Staff"}; }

TEST(Impersonation, SwapsTheSessionAndKeepsTheAdministratorsAside) {
    FakeApi server;
    server.on("POST", "/admin/impersonate", fakeapi::json(200, kClientReply));
    HandlerContext ctx = test::context_for_server(server);
    ctx.session->value.current = admin_texts();
    const std::uint64_t epoch = session_epoch(*ctx.session);

    const ApiResult<ClientSessionEntered> entered = impersonate_client_task(ctx, epoch, "client@b.fr");
    ASSERT_TRUE(entered) << describe_api_error(entered.error());
    EXPECT_EQ(entered->display_name, "Zoé");
    EXPECT_EQ(server.last_request().header("X-PM-Token"), "admin-a");

    const SessionState now = ctx.session->value;
    EXPECT_EQ(now.current, (StoredSession{"client-a", "client-r", "client@b.fr", "  Zoé ", "Pro"}));
    ASSERT_TRUE(now.admin_saved);
    EXPECT_EQ(*now.admin_saved, admin_texts());
    EXPECT_GT(now.epoch, epoch);
    EXPECT_EQ(entered->session.epoch, now.epoch);
}

TEST(Impersonation, AFailedRequestLeavesTheSessionAlone) {
    FakeApi server;
    server.on("POST", "/admin/impersonate", fakeapi::json(403, R"({"code":"forbidden"})"));
    HandlerContext ctx = test::context_for_server(server);
    ctx.session->value.current = admin_texts();
    const std::uint64_t epoch = session_epoch(*ctx.session);
    const ApiResult<ClientSessionEntered> entered = impersonate_client_task(ctx, epoch, "client@b.fr");
    ASSERT_FALSE(entered);
    EXPECT_EQ(ctx.session->value.current, admin_texts());
    EXPECT_FALSE(ctx.session->value.admin_saved);
    EXPECT_EQ(ctx.session->value.epoch, epoch);
}

TEST(Impersonation, ALateReplyIsSignedOutInsteadOfSwappedIn) {
    const struct {
        const char* name;
        // What happens to the session while the request travels.
        std::function<void(SessionState&)> meanwhile;
    } cases[] = {
        // A double click: the first entry already swapped the session.
        {"already inside a client's account",
         [](SessionState& s) {
             s.admin_saved = s.current;
             s.current = {"first-client-a", "first-client-r", "first@b.fr", "", ""};
         }},
        {"signed out meanwhile", [](SessionState& s) { end_session(s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        HandlerContext ctx = test::context_for_server(server);
        ctx.session->value.current = admin_texts();
        const std::uint64_t epoch = session_epoch(*ctx.session);
        auto meanwhile = c.meanwhile;
        server.on("POST", "/admin/impersonate", [session = ctx.session, meanwhile](const fakeapi::Request&) {
            auto lock = lock_session(*session);
            meanwhile(session->value);
            return fakeapi::json(200, kClientReply);
        });
        server.on("POST", "/auth/logout", fakeapi::json(200, "{}"));

        const ApiResult<ClientSessionEntered> entered = impersonate_client_task(ctx, epoch, "client@b.fr");
        ASSERT_FALSE(entered);
        EXPECT_EQ(entered.error(), ApiError(ApiUserTextError{std::string(IMPERSONATION_OUTDATED_TEXT)}));
        EXPECT_NE(ctx.session->value.current.access_token, "client-a");
        const fakeapi::Request logout = server.last_request();
        EXPECT_EQ(logout.path, "/auth/logout");
        EXPECT_EQ(logout.header("X-PM-Token"), "client-a");
        EXPECT_EQ(logout.body, R"({"refresh_token":"client-r"})");
    }
}

// Another worker renewing the administrator's token while the entry travels
// leaves the session the administrator's own: the entry goes through, with
// the renewed tokens kept aside for the return.
TEST(Impersonation, ARenewalMeanwhileStillEntersTheClientsAccount) {
    FakeApi server;
    HandlerContext ctx = test::context_for_server(server);
    ctx.session->value.current = admin_texts();
    const std::uint64_t epoch = session_epoch(*ctx.session);
    server.on("POST", "/admin/impersonate", [session = ctx.session](const fakeapi::Request&) {
        auto lock = lock_session(*session);
        session->value.current.access_token = "admin-a2";
        return fakeapi::json(200, kClientReply);
    });

    const ApiResult<ClientSessionEntered> entered = impersonate_client_task(ctx, epoch, "client@b.fr");
    ASSERT_TRUE(entered) << describe_api_error(entered.error());
    EXPECT_EQ(ctx.session->value.current.access_token, "client-a");
    ASSERT_TRUE(ctx.session->value.admin_saved);
    EXPECT_EQ(ctx.session->value.admin_saved->access_token, "admin-a2");
    EXPECT_EQ(test::requests_to(server, "/auth/logout"), 0u);
}

TEST(Impersonation, DisplayName) {
    const struct {
        const char* prenom;
        const char* nom;
        const char* name;
    } cases[] = {
        {" Zoé ", "", "Zoé"}, {"", " Martin", "Martin"}, {" Zoé", "Martin ", "Zoé Martin"}, {" ", " ", ""},
    };
    for (const auto& c : cases) {
        UserProfile user;
        user.prenom = c.prenom;
        user.nom = c.nom;
        EXPECT_EQ(client_display_name(user), c.name);
    }
}

// The cancellation is confirmed from inside the client's account only, once
// at a time, for the address of the account shown.
TEST(ClientCancellation, ConfirmedOnceFromInsideTheClientsAccountOnly) {
    FakeApi server;
    server.on("POST", "/admin/resiliation/confirm", fakeapi::json(200, R"([true,"Résiliation validée."])"));
    const HandlerContext ctx = test::context_for_server(server, "client-a", "client-r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    ui.set_validate_cancellation_busy(false);
    ui.set_client_session_email(QStringLiteral(" client@b.fr"));

    ui.set_admin_acting_as_client(false);  // the administrator's own account, a client card open
    start_resiliation_confirmation(window, ctx);
    EXPECT_FALSE(ui.validate_cancellation_busy());

    ui.set_admin_acting_as_client(true);
    start_resiliation_confirmation(window, ctx);
    EXPECT_TRUE(ui.validate_cancellation_busy());
    start_resiliation_confirmation(window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui.validate_cancellation_busy(); }));
    test::drain_events();
    ASSERT_EQ(test::requests_to(server, "/admin/resiliation/confirm"), 1u);
    for (const fakeapi::Request& r : server.requests())
        if (r.path == "/admin/resiliation/confirm") EXPECT_EQ(r.body, R"({"email":" client@b.fr"})");
    ui.set_admin_acting_as_client(false);
    ui.set_client_session_email(QString());
}

// Whatever the service answers, the question closes with the request; only
// an approval moves the client's cancellation to "approved".
TEST(ClientCancellation, TheAnswerClosesTheQuestion) {
    const struct {
        const char* name;
        int status;
        const char* body;
        int resiliation;
        const char* toast_kind;
        const char* toast;
    } cases[] = {
        {"approved with the service's words", 200, R"([true,"Demande validée."])", 2, "success", "Demande validée."},
        {"approved without words", 200, "{}", 2, "success", "Résiliation validée."},
        {"refused by the service", 500, "{}", 1, "error", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApi server;
        server.on("POST", "/admin/resiliation/confirm", fakeapi::json(c.status, c.body));
        const HandlerContext ctx = test::context_for_server(server, "client-a", "client-r");
        AppWindow window(nullptr, UiState::instance());
        UiState& ui = window.ui();
        ui.set_admin_acting_as_client(true);
        ui.set_client_session_email(QStringLiteral("client@b.fr"));
        ui.set_client_resiliation(1);
        ui.set_validate_cancellation_busy(false);
        ui.set_validate_cancellation_open(true);
        ui.set_toast_text(QString());

        start_resiliation_confirmation(window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return !ui.validate_cancellation_busy(); }));
        EXPECT_FALSE(ui.validate_cancellation_open());
        EXPECT_EQ(ui.client_resiliation(), c.resiliation);
        EXPECT_EQ(ui.toast_kind(), c.toast_kind);
        if (c.toast) EXPECT_EQ(ui.toast_text(), c.toast);
        else EXPECT_FALSE(ui.toast_text().isEmpty());
        test::drain_events();
        ui.set_admin_acting_as_client(false);
        ui.set_client_session_email(QString());
        ui.set_client_resiliation(0);
    }
}

// The client's cancellation state reaches the banner as the service gives
// it, whatever its size; a status of the administrator's own account, or a
// stale one, leaves it alone.
TEST(ClientCancellation, TheServicesStateReachesTheBannerUnchanged) {
    FakeApi server;
    const HandlerContext ctx = test::context_for_server(server);
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    const struct {
        const char* name;
        AdminStatus status;
        bool current;
        std::int64_t shown;
    } cases[] = {
        {"beyond 32 bits", {.impersonated_by = "admin@p.fr", .client_resiliation = 4294967297}, true, 4294967297},
        {"negative", {.impersonated_by = "admin@p.fr", .client_resiliation = -3}, true, -3},
        {"the administrator's own account", {.client_resiliation = 2}, true, 7},
        {"a stale reply", {.impersonated_by = "admin@p.fr", .client_resiliation = 2}, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.set_client_resiliation(7);
        show_impersonation_status(window, ctx, c.status, c.current);
        EXPECT_EQ(ui.client_resiliation(), c.shown);
    }
    ui.set_client_resiliation(0);
}

// The administrator's status: an administrator only by a reply that says so
// of the user's own account. Anything else, a failed request included, takes
// the administrator's page away to the dashboard; the live view is refreshed
// only for an administrator.
TEST(AdministratorStatus, OnlyTheUsersOwnAdministratorAccountCounts) {
    FakeApi server;
    const HandlerContext ctx = test::context_for_server(server, "admin-a", "admin-r");
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    const struct {
        const char* name;
        ApiResult<AdminStatus> result;
        const char* page;
        bool admin;
        const char* page_after;
    } cases[] = {
        {"request failed", ApiNetworkError{"délai dépassé"}, "admin", false, "dashboard"},
        {"no administrator", AdminStatus{}, "admin", false, "dashboard"},
        {"inside a client's account", AdminStatus{.is_admin = true, .impersonated_by = "max@pivomark.fr"}, "admin",
         false, "dashboard"},
        {"no administrator, another page", AdminStatus{}, "sites", false, "sites"},
        {"administrator", AdminStatus{.is_admin = true}, "admin", true, "admin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.set_is_admin(!c.admin);
        ui.set_current_page(QString::fromLatin1(c.page));
        apply_admin_status(window, ctx, c.result, true);
        EXPECT_EQ(ui.is_admin(), c.admin);
        EXPECT_EQ(ui.current_page().toStdString(), c.page_after);
        EXPECT_EQ(admin_live_timer() != nullptr, c.admin) << "the live view's refresh";
        stop_admin_live_timer();
        test::drain_events();
    }
    ui.set_is_admin(false);
    ui.set_current_page(QStringLiteral("dashboard"));
}

}  // namespace
}  // namespace pm
