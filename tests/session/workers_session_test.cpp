// The sign-in and session workers against the stand-in service: their
// requests, their log lines, and what they leave in the session and the
// vault.
#include <gtest/gtest.h>

#include "api/errors.h"
#include "api/vault.h"
#include "api/workers.h"
#include "session_support.h"

using namespace pm;
using fakeapi::Request;

namespace {

const LoginRequest LEA_LOGIN{"lea@exemple.fr", "s3cret \"pw\"", "poste-lea", true};

class SessionWorkers : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset_vault();
        set_remember_flag(true);
    }
    fakeapi::FakeApi server;
};

std::string saved_login_json() { return stored_login_json({LEA_LOGIN.email, LEA_LOGIN.password}); }

}  // namespace

TEST_F(SessionWorkers, SignInSendsTheFormAndOpensTheSession) {
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a1", "r1")));
    HandlerContext ctx = test::context_for_server(server);
    test::LogWatch log;

    LoginOutcome outcome = login_task(ctx, 0, LEA_LOGIN);

    const auto* in = std::get_if<SignedIn>(&outcome);
    ASSERT_TRUE(in);
    const StoredSession expected{"a1", "r1", "lea@exemple.fr", "Léa", "Pro"};
    EXPECT_EQ(in->session, expected);
    EXPECT_EQ(in->epoch, 1u);
    EXPECT_EQ(ctx.session->value.current, expected);

    const Request r = server.last_request();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, R"({"device_id":"poste-lea","email":"lea@exemple.fr","password":"s3cret \"pw\""})");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("Accept"), "application/json");
    EXPECT_EQ(r.header("Authorization"), std::nullopt);

    EXPECT_EQ(test::stored("login_v1"), saved_login_json());
    EXPECT_EQ(test::stored("session_v1"), stored_session_json(expected));
    EXPECT_EQ(log.lines_starting("INFO connexion réussie").size(), 1u);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("a1\""), std::string::npos) << line;
    }
}

TEST_F(SessionWorkers, SavedLoginFollowsTheRememberBox) {
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a1", "r1")));
    struct Case {
        const char* what;
        bool remember_box;
        bool remember_switch;
        bool login_kept;
        bool session_kept;
    } cases[] = {
        {"ticked", true, true, true, true},
        {"not ticked: the saved login is deleted", false, false, false, false},
    };
    for (const Case& c : cases) {
        test::reset_vault();
        test::vault_store().put(VAULT_SERVICE, "login_v1", "earlier");
        set_remember_flag(c.remember_switch);
        HandlerContext ctx = test::context_for_server(server);
        LoginRequest request = LEA_LOGIN;
        request.remember = c.remember_box;
        ASSERT_TRUE(std::holds_alternative<SignedIn>(login_task(ctx, 0, request))) << c.what;
        EXPECT_EQ(test::stored("login_v1").has_value(), c.login_kept) << c.what;
        EXPECT_EQ(test::stored("session_v1").has_value(), c.session_kept) << c.what;
    }
}

TEST_F(SessionWorkers, ARefusedVaultDoesNotStopTheSignIn) {
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a1", "r1")));
    test::vault_store().fail({.write = "Cannot create an item in a locked collection"});
    HandlerContext ctx = test::context_for_server(server);
    test::LogWatch log;

    EXPECT_TRUE(std::holds_alternative<SignedIn>(login_task(ctx, 0, LEA_LOGIN)));
    EXPECT_EQ(ctx.session->value.current.access_token, "a1");
    EXPECT_EQ(test::stored("login_v1"), std::nullopt);
    EXPECT_EQ(log.lines_starting("WARN se souvenir de moi").size(), 1u);
    EXPECT_EQ(log.lines_starting("WARN se souvenir de moi")[0],
              "WARN se souvenir de moi: enregistrement impossible (Cannot create an item in a locked collection)");
}

TEST_F(SessionWorkers, ARefusedSignInLeavesTheSessionAndKeepsTheSavedLoginUnlessCredentialsAreWrong) {
    struct Case {
        fakeapi::Reply reply;
        std::string code;
        bool login_kept;
    } cases[] = {
        {fakeapi::json(401, R"({"error":"invalid_credentials","message":"Bad credentials"})"), "invalid_credentials",
         false},
        {fakeapi::json(429, R"({"code":"rate_limited"})"), "rate_limited", true},
        {fakeapi::html(503, "<html>down</html>"), "", true},
        {fakeapi::json(401, R"({"error":"unauthorized"})"), "unauthorized", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        server.on("POST", "/auth/login", c.reply);
        test::vault_store().put(VAULT_SERVICE, "login_v1", saved_login_json());
        HandlerContext ctx = test::context_for_server(server);
        test::LogWatch log;

        LoginOutcome outcome = login_task(ctx, 0, LEA_LOGIN);
        const auto* failed = std::get_if<SignInFailed>(&outcome);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->code, c.code);
        EXPECT_FALSE(failed->message.empty());
        EXPECT_EQ(ctx.session->value.current, StoredSession{});
        EXPECT_EQ(ctx.session->value.epoch, 0u);
        EXPECT_EQ(test::stored("login_v1").has_value(), c.login_kept);
        EXPECT_EQ(log.lines_starting("WARN connexion refusée: HTTP ").size(), 1u);
    }
    server.on("POST", "/auth/login", fakeapi::json(401, R"({"error":"invalid_credentials"})"));
    auto refused = std::get<SignInFailed>(login_task(test::context_for_server(server), 0, LEA_LOGIN));
    EXPECT_EQ(refused.message.rfind("E-mail ou mot de passe incorrect", 0), 0u);
}

TEST_F(SessionWorkers, AnUnreadableSignInReplyPutsNoTokenInTheLog) {
    const std::string token = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2VuLXBheWxvYWQ";
    const std::string cut = R"({"tokens":{"access_token":")" + token.substr(0, 30);
    for (const std::string& body : {cut, R"({"tokens":")" + token + R"("})"}) {
        server.on("POST", "/auth/login", fakeapi::json(200, body));
        HandlerContext ctx = test::context_for_server(server);
        test::LogWatch log;
        LoginOutcome outcome = login_task(ctx, 0, LEA_LOGIN);
        ASSERT_TRUE(std::holds_alternative<SignInFailed>(outcome));
        const auto lines = log.lines();
        ASSERT_FALSE(lines.empty());
        bool positioned = false;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(token.substr(0, 12)), std::string::npos) << line;
            positioned |= line.find(" at line 1 column ") != std::string::npos;
        }
        EXPECT_TRUE(positioned) << "the decode failure says where the reply broke";
        EXPECT_EQ(std::get<SignInFailed>(outcome).message, "Réponse inattendue du serveur. Réessayez dans un instant.");
    }
}

TEST_F(SessionWorkers, ASignInOvertakenByAnotherSessionStoresNothing) {
    server.on("POST", "/auth/login", fakeapi::json(200, test::login_reply("a1", "r1")));
    HandlerContext ctx = test::context_for_server(server);
    ctx.session->value.epoch = 4;  // signed out since the form was sent under epoch 3
    LoginOutcome outcome = login_task(ctx, 3, LEA_LOGIN);
    EXPECT_TRUE(std::holds_alternative<SignInFailed>(outcome));
    EXPECT_EQ(ctx.session->value.current, StoredSession{});
    EXPECT_EQ(test::stored("session_v1"), std::nullopt);
}

TEST_F(SessionWorkers, PresenceOnlyWithAToken) {
    server.on("GET", "/presence", fakeapi::json(401, R"({"error":"unauthorized"})"));
    presence_task(test::context_for_server(server));
    EXPECT_EQ(server.request_count(), 0u);

    HandlerContext ctx = test::context_for_server(server, "a1", "r1");
    presence_task(ctx);
    ASSERT_EQ(server.request_count(), 1u) << "a 401 is not renewed";
    const Request r = server.last_request();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/presence");
    EXPECT_EQ(r.header("Authorization"), "Bearer a1");
    EXPECT_EQ(r.header("X-PM-Token"), "a1");
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(ctx.session->value.current.access_token, "a1");
}

TEST_F(SessionWorkers, ReturnFromAClientAccount) {
    server.on("POST", "/admin/return", fakeapi::json(500, "{}"));
    const StoredSession admin{"adm-a", "adm-r", "admin@pivomark.example", "Sam", "Staff"};
    HandlerContext ctx = test::context_for_server(server, "client-a", "client-r");
    ctx.session->value.admin_saved = admin;

    const ClientSessionLeft after = admin_return_task(ctx);
    EXPECT_EQ(after.session.current, admin) << "the reply's failure does not matter";
    EXPECT_FALSE(after.session.admin_saved);
    EXPECT_TRUE(after.client_requests);
    const Request r = server.last_request();
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(r.header("X-PM-Token"), "client-a");

    // No administrator session kept aside, signed in or not: the session
    // comes back as it is, and nothing of it ends.
    for (const char* token : {"", "adm-a"}) {
        HandlerContext plain = test::context_for_server(server, token, token);
        const ClientSessionLeft left = admin_return_task(plain);
        EXPECT_EQ(left.session.current.access_token, token);
        EXPECT_FALSE(left.client_requests) << token;
        EXPECT_EQ(plain.session->value.current.access_token, token);
    }
}

TEST_F(SessionWorkers, SignOutTellsTheServiceAboutBothSessions) {
    server.on("POST", "/auth/logout", fakeapi::json(200, R"({"ok":true})"));
    test::LogWatch log;
    const ApiContext api = new_api_client(server.base_url());
    logout_task(api, "client-a", "client-r", StoredSession{"adm-a", "adm-r", "", "", ""});
    logout_task(api, "", "", std::nullopt);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer client-a");
    EXPECT_EQ(requests[0].body, R"({"refresh_token":"client-r"})");
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer adm-a");
    EXPECT_EQ(requests[1].body, R"({"refresh_token":"adm-r"})");
    EXPECT_EQ(requests[2].header("Authorization"), std::nullopt);
    EXPECT_EQ(requests[2].body, R"({"refresh_token":""})");
    EXPECT_EQ(log.lines_starting("INFO déconnexion").size(), 2u);
}

TEST_F(SessionWorkers, ReloadUserUsesTheSessionHandling) {
    server.on("GET", "/me", fakeapi::json(200, R"({"user":{"email":"lea@exemple.fr","prenom":"Léa"}})"));
    auto signed_out = reload_user_task(test::context_for_server(server), 0);
    EXPECT_FALSE(signed_out);
    EXPECT_EQ(server.request_count(), 0u);
    auto r = reload_user_task(test::context_for_server(server, "a1", "r1"), 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->user.prenom, "Léa");
}
