// The standard session handling of the workers against the stand-in
// service: no request without a session, one renewal and one repeat after a
// 401, never a third call, never a repeat under another account.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <thread>

#include "api/errors.h"
#include "api/executors_account.h"
#include "api/renewal.h"
#include "api/workers.h"
#include "session_support.h"

using namespace pm;
using fakeapi::Reply;
using fakeapi::Request;

namespace {

const std::string SECOND_401 =
    "Le serveur n'a pas reconnu votre session. Réessayez dans un instant ; si le problème continue, "
    "reconnectez-vous ou contactez le support.";

Reply me_reply(const std::string& prenom = "Léa") {
    return fakeapi::json(200, R"({"user":{"email":"lea@exemple.fr","prenom":")" + prenom + R"("}})");
}
Reply unauthorized() { return fakeapi::json(401, R"({"error":"unauthorized","message":"Token expired"})"); }
Reply refused(int status, const std::string& code) {
    return fakeapi::json(status, R"({"error":")" + code + R"(","message":"No."})");
}

// GET /me answered 200 for `good`, 401 for every other token.
fakeapi::Handler me_for(std::string good) {
    return [good](const Request& r) { return r.header("X-PM-Token") == good ? me_reply() : unauthorized(); };
}

ApiResult<MeResponse> fetch_me_with_session(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_me(api, token);
    });
}

class Renewal : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset_vault();
        set_remember_flag(true);
    }

    std::vector<Request> requests_to(const std::string& path) const {
        std::vector<Request> out;
        for (Request& r : server.requests())
            if (r.path == path) out.push_back(std::move(r));
        return out;
    }

    fakeapi::FakeApi server;
};

std::string error_text(const ApiError& e) { return describe_api_error(e); }

// Holds each caller until `count` callers have arrived (ten seconds at most).
class Gate {
public:
    explicit Gate(int count) : count_(count) {}
    void arrive() {
        std::unique_lock lock(mutex_);
        ++arrived_;
        cv_.notify_all();
        cv_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= count_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int count_;
    int arrived_ = 0;
};

// GET /me with the session handling from `n` workers at once.
std::vector<std::optional<ApiResult<MeResponse>>> fetch_me_from_workers(const HandlerContext& ctx, int n) {
    std::vector<std::optional<ApiResult<MeResponse>>> results(n);
    std::vector<std::thread> workers;
    for (int i = 0; i < n; ++i) workers.emplace_back([&, i] { results[i] = fetch_me_with_session(ctx, 0); });
    for (auto& w : workers) w.join();
    return results;
}

}  // namespace

TEST_F(Renewal, SignedOutSendsNothing) {
    HandlerContext ctx = test::context_for_server(server);
    auto r = fetch_me_with_session(ctx, 0);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(ApiSessionError{"Session expirée — reconnectez-vous."}));
    EXPECT_EQ(server.request_count(), 0u);
}

TEST_F(Renewal, OutcomesOfTheFirstCallAndTheRenewal) {
    struct Case {
        const char* what;
        std::string access_token;
        Reply refresh;
        int me_requests;
        int refresh_requests;
        std::optional<ApiError> error;  // nothing: the reply of GET /me
        std::string session_access;     // the session's access token afterwards
    } cases[] = {
        {"renewed, then the repeat succeeds", "old", fakeapi::json(200, test::login_reply("new", "r2")), 2, 1,
         std::nullopt, "new"},
        {"only the refresh token: sent without a token, then renewed", "",
         fakeapi::json(200, test::login_reply("new", "r2")), 2, 1, std::nullopt, "new"},
        {"renewed, then 401 again: the session is kept", "old",
         fakeapi::json(200, test::login_reply("still-bad", "r2")), 2, 1, ApiError(ApiUserTextError{SECOND_401}),
         "still-bad"},
        {"renewal refused with reauth_required", "old", refused(401, "reauth_required"), 1, 1,
         ApiError(ApiSessionError{std::string(REAUTH_REQUIRED_TEXT)}), ""},
        {"renewal refused otherwise", "old", refused(400, "validation_error"), 1, 1,
         ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}), ""},
        {"renewal down: the session is kept", "old", refused(503, "server_error"), 1, 1,
         ApiError(http_error_from_body(503, read_api_error_body(R"({"error":"server_error","message":"No."})"))),
         "old"},
        {"renewal timed out: refused too", "old", refused(408, "timeout"), 1, 1,
         ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}), ""},
        {"renewal rate-limited: refused too", "old", refused(429, "rate_limited"), 1, 1,
         ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakeapi::FakeApi local;
        local.on("GET", "/me", me_for("new"));
        local.on("POST", "/auth/refresh", c.refresh);
        HandlerContext ctx = test::context_for_server(local, c.access_token, "r1");
        test::LogWatch log;

        auto r = fetch_me_with_session(ctx, 0);
        if (c.error) {
            ASSERT_FALSE(r);
            EXPECT_EQ(error_text(r.error()), error_text(*c.error));
            EXPECT_EQ(r.error().index(), c.error->index());
        } else {
            ASSERT_TRUE(r) << error_text(r.error());
            EXPECT_EQ(r->user.prenom, "Léa");
        }
        int me = 0, refresh = 0;
        for (const Request& q : local.requests()) {
            if (q.path == "/me") ++me;
            if (q.path == "/auth/refresh") {
                ++refresh;
                EXPECT_EQ(q.body, R"({"refresh_token":"r1"})");
                EXPECT_EQ(q.header("Authorization"), std::nullopt);
                EXPECT_EQ(q.header("X-PM-Token"), std::nullopt);
            }
        }
        EXPECT_EQ(me, c.me_requests);
        EXPECT_EQ(refresh, c.refresh_requests);
        EXPECT_EQ(ctx.session->value.current.access_token, c.session_access);
        if (c.access_token.empty()) {
            EXPECT_EQ(local.requests().front().header("Authorization"), std::nullopt);
        }

        const bool renewed = c.session_access != c.access_token && !c.session_access.empty();
        EXPECT_EQ(log.lines_starting("INFO session: jeton renouvelé").size(), renewed ? 1u : 0u);
        if (renewed) {
            EXPECT_EQ(ctx.session->value.current.refresh_token, "r2");
            EXPECT_EQ(ctx.session->value.current.email, "lea@exemple.fr");
            EXPECT_EQ(test::stored("session_v1"), stored_session_json(ctx.session->value.current));
        }
        const bool refused_renewal = c.session_access.empty();
        EXPECT_EQ(log.lines_starting("WARN session: renouvellement refusé (HTTP ").size(), refused_renewal ? 1u : 0u);
        if (refused_renewal) {
            EXPECT_EQ(ctx.session->value.current, StoredSession{});
            EXPECT_EQ(ctx.session->value.epoch, 1u);
        }
        const auto second = log.lines_starting("ERROR auth: 401 juste après renouvellement");
        if (c.error && std::holds_alternative<ApiUserTextError>(*c.error)) {
            ASSERT_EQ(second.size(), 1u);
            EXPECT_EQ(second[0],
                      "ERROR auth: 401 juste après renouvellement — le jeton n'arrive pas au serveur (HTTP 401 "
                      "[unauthorized] Token expired)");
        } else {
            EXPECT_TRUE(second.empty());
        }
    }
    EXPECT_EQ(SECOND_401.size(), 138u);
}

TEST_F(Renewal, ReauthRequiredEndsTheSessionWithoutRenewal) {
    server.on("GET", "/me", refused(403, "reauth_required"));
    HandlerContext ctx = test::context_for_server(server, "a1", "r1");
    test::vault_store().put(VAULT_SERVICE, "session_v1", "stored");
    auto r = fetch_me_with_session(ctx, 0);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(ApiSessionError{std::string(REAUTH_REQUIRED_TEXT)}));
    EXPECT_TRUE(requests_to("/auth/refresh").empty());
    EXPECT_EQ(ctx.session->value.current, StoredSession{});
    EXPECT_EQ(test::stored("session_v1"), std::nullopt);

    // Inside a client account the administrator's own session comes back.
    HandlerContext visit = test::context_for_server(server, "client-a", "client-r");
    visit.session->value.admin_saved = StoredSession{"adm-a", "adm-r", "admin@pivomark.example", "Sam", ""};
    ASSERT_FALSE(fetch_me_with_session(visit, 0));
    EXPECT_EQ(visit.session->value.current.access_token, "adm-a");
    EXPECT_FALSE(visit.session->value.admin_saved);
}

TEST_F(Renewal, DiscoveryModeNeverRenews) {
    HandlerContext ctx = test::context_for_server(server, "a1", "r1");
    ctx.api->value.demo = true;
    int calls = 0;
    auto r = call_with_session(ctx, 0, [&](const ApiContext&, const std::string&) -> ApiResult<int> {
        ++calls;
        ApiHttpError e;
        e.status = 401;
        return e;
    });
    ASSERT_FALSE(r);
    EXPECT_EQ(http_error(r.error())->status, 401);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.request_count(), 0u);
}

TEST_F(Renewal, AnOlderTokenRetriesWithTheCurrentOneWithoutARequest) {
    HandlerContext ctx = test::context_for_server(server, "current", "r1");
    auto token = refresh_access_token(*ctx.session, *ctx.renewal_lock, snapshot_api_context(ctx), "older", 0);
    ASSERT_TRUE(token);
    EXPECT_EQ(*token, "current");
    EXPECT_EQ(server.request_count(), 0u);
}

TEST_F(Renewal, ASignOutDuringTheRenewalKeepsTheNewTokensOut) {
    std::mutex m;
    std::condition_variable cv;
    bool arrived = false, release = false;
    server.on("POST", "/auth/refresh", [&](const Request&) {
        std::unique_lock lock(m);
        arrived = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        return fakeapi::json(200, test::login_reply("new", "r2"));
    });
    HandlerContext ctx = test::context_for_server(server, "old", "r1");
    std::optional<ApiResult<std::string>> result;
    std::thread worker([&] {
        result = refresh_access_token(*ctx.session, *ctx.renewal_lock, snapshot_api_context(ctx), "old", 0);
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return arrived; });
    }
    {
        auto lock = lock_session(*ctx.session);
        end_session(ctx.session->value);
    }
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    worker.join();
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error(), ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}));
    EXPECT_EQ(ctx.session->value.current, StoredSession{});
    EXPECT_EQ(test::stored("session_v1"), std::nullopt);
}

TEST_F(Renewal, AClientVisitRenewsInMemoryOnly) {
    server.on("GET", "/me", me_for("client-new"));
    server.on("POST", "/auth/refresh", fakeapi::json(200, test::login_reply("client-new", "client-r2", "Camille")));
    HandlerContext ctx = test::context_for_server(server, "client-old", "client-r1");
    const StoredSession admin{"adm-a", "adm-r", "admin@pivomark.example", "Sam", "Staff"};
    ctx.session->value.admin_saved = admin;
    test::vault_store().put(VAULT_SERVICE, "session_v1", stored_session_json(admin));

    ASSERT_TRUE(fetch_me_with_session(ctx, 0));
    EXPECT_EQ(ctx.session->value.current.access_token, "client-new");
    EXPECT_EQ(ctx.session->value.current.prenom, "Camille");
    EXPECT_EQ(ctx.session->value.admin_saved, admin);
    EXPECT_EQ(test::stored("session_v1"), stored_session_json(admin)) << "the client's tokens are never written";
}

TEST_F(Renewal, NoRepeatUnderAnotherAccount) {
    // The first call's 401 arrives after another account signed in: the
    // new account's token must not be used for this worker's repeat.
    HandlerContext ctx = test::context_for_server(server, "lea-token", "lea-refresh");
    server.on("GET", "/me", [&](const Request&) {
        auto lock = lock_session(*ctx.session);
        begin_session(ctx.session->value, {"max-token", "max-refresh", "max@exemple.fr", "Max", ""});
        return unauthorized();
    });
    auto r = fetch_me_with_session(ctx, 0);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}));
    EXPECT_EQ(requests_to("/me").size(), 1u);
    EXPECT_TRUE(requests_to("/auth/refresh").empty());
    EXPECT_EQ(ctx.session->value.current.access_token, "max-token") << "the other account's session stays";

    // A worker started for an account that is already gone sends nothing.
    auto late = fetch_me_with_session(ctx, 0);
    ASSERT_FALSE(late);
    EXPECT_EQ(requests_to("/me").size(), 1u);
}

// Eight workers that meet 401 on the same token: one renewal, and each
// repeats once with the new token.
TEST_F(Renewal, EightWorkersRenewOnce) {
    constexpr int N = 8;
    Gate first_calls(N);
    server.on("GET", "/me", [&](const Request& r) {
        if (r.header("X-PM-Token") == "new") return me_reply();
        // Every first call is held until all eight were sent with the old token.
        first_calls.arrive();
        return unauthorized();
    });
    server.on("POST", "/auth/refresh", [](const Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return fakeapi::json(200, test::login_reply("new", "r2"));
    });
    HandlerContext ctx = test::context_for_server(server, "old", "r1");
    test::LogWatch log;

    const auto results = fetch_me_from_workers(ctx, N);

    for (const auto& r : results) EXPECT_TRUE(r && *r);
    EXPECT_EQ(requests_to("/auth/refresh").size(), 1u);
    int repeats = 0;
    for (const Request& r : requests_to("/me")) repeats += r.header("X-PM-Token") == "new";
    EXPECT_EQ(repeats, N);
    EXPECT_EQ(requests_to("/me").size(), 2u * N);
    EXPECT_EQ(log.lines_starting("INFO session: jeton renouvelé").size(), 1u);
}

// A refused renewal seen by eight workers: one request, one WARN line, the
// reconnect sentence for the worker that asked and the expired-session one
// for the others; the session ends once.
TEST_F(Renewal, EightWorkersMeetARefusedRenewal) {
    constexpr int N = 8;
    Gate first_calls(N);
    server.on("GET", "/me", [&](const Request&) {
        first_calls.arrive();
        return unauthorized();
    });
    server.on("POST", "/auth/refresh", refused(401, "reauth_required"));
    HandlerContext ctx = test::context_for_server(server, "old", "r1");
    test::LogWatch log;

    const auto results = fetch_me_from_workers(ctx, N);

    EXPECT_EQ(requests_to("/auth/refresh").size(), 1u);
    EXPECT_EQ(requests_to("/me").size(), static_cast<size_t>(N)) << "no repeat";
    int reauth = 0, expired = 0;
    for (const auto& r : results) {
        ASSERT_TRUE(r && !*r);
        const auto* session = std::get_if<ApiSessionError>(&r->error());
        ASSERT_TRUE(session);
        reauth += session->text == REAUTH_REQUIRED_TEXT;
        expired += session->text == SESSION_EXPIRED_TEXT;
    }
    EXPECT_EQ(reauth, 1);
    EXPECT_EQ(expired, N - 1);
    EXPECT_EQ(log.lines_starting("WARN session: renouvellement refusé").size(), 1u);
    EXPECT_EQ(ctx.session->value.epoch, 1u) << "the session ended once";
}

// A request still out when its session ends stops at once, whether the
// server holds back its reply head or drips its body a byte a second, and
// the session that takes over sends its own requests as usual.
TEST_F(Renewal, TheEndOfASessionStopsItsRequests) {
    server.on("GET", "/held", Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
    server.on("GET", "/dripping", Reply{.status = 200,
                                        .pieces = std::vector<std::string>(20, " "),
                                        .pause_between_pieces = std::chrono::seconds(1)});
    server.on("GET", "/me", me_reply());
    const StoredSession admin{"adm-a", "adm-r", "admin@pivomark.example", "Sam", "Staff"};
    const StoredSession client{"client-a", "client-r", "lea@exemple.fr", "Léa", ""};
    const struct {
        const char* change;
        bool visiting;  // the session is a client's, entered by the administrator
        void (*end)(SessionState&, const StoredSession&);
    } changes[] = {
        {"sign-out", false, [](SessionState& s, const StoredSession&) { end_session(s); }},
        // The window stops them once it shows the client's account.
        {"entering a client's account", false,
         [](SessionState& s, const StoredSession& c) { enter_client_session(s, c)->store(true); }},
        {"leaving a client's account", true, [](SessionState& s, const StoredSession&) { end_session(s); }},
    };
    for (const char* path : {"/held", "/dripping"}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(c.change) + " during " + path);
            HandlerContext ctx = test::context_for_server(server);
            {
                auto lock = lock_session(*ctx.session);
                ctx.session->value.current = c.visiting ? client : admin;
                if (c.visiting) ctx.session->value.admin_saved = admin;
            }
            const std::uint64_t epoch = session_epoch(*ctx.session);
            const std::size_t sent = server.request_count();
            std::promise<ApiResult<nlohmann::json>> done;
            std::thread worker([&] {
                done.set_value(call_with_session(ctx, epoch, [path](const ApiContext& api, const std::string& token) {
                    return call_api_json(api, "GET", path, token);
                }));
            });
            while (server.request_count() == sent) std::this_thread::yield();
            {
                auto lock = lock_session(*ctx.session);
                c.end(ctx.session->value, client);
            }
            std::future<ApiResult<nlohmann::json>> result = done.get_future();
            const bool stopped = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            EXPECT_TRUE(stopped) << "the request outlived its session";
            worker.join();
            ApiResult<nlohmann::json> r = result.get();
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error(), ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}));
            // The session that takes over (after a sign-out, the next
            // sign-in) sends its own requests as usual.
            {
                auto lock = lock_session(*ctx.session);
                if (ctx.session->value.current.access_token.empty()) begin_session(ctx.session->value, admin);
            }
            EXPECT_TRUE(call_with_session(ctx, session_epoch(*ctx.session), fetch_me));
        }
    }
}

// Leaving a client's account, as entering it, stops the client's requests
// only when the flag handed back is raised (the window does so once it
// shows the administrator's account): a request stopped before would come
// back as a failure of the session on screen.
TEST_F(Renewal, LeavingAClientsAccountStopsItsRequestsOnceTheWindowSaysSo) {
    server.on("GET", "/held", Reply{.status = 200, .body = "{}", .delay_before_head = std::chrono::seconds(20)});
    server.on("POST", "/admin/return", fakeapi::json(200, "{}"));
    HandlerContext ctx = test::context_for_server(server);
    {
        auto lock = lock_session(*ctx.session);
        ctx.session->value.current = {"client-a", "client-r", "lea@exemple.fr", "Léa", ""};
        ctx.session->value.admin_saved = StoredSession{"adm-a", "adm-r", "admin@pivomark.example", "Sam", "Staff"};
    }
    const std::uint64_t epoch = session_epoch(*ctx.session);
    const std::size_t sent = server.request_count();
    std::promise<ApiResult<nlohmann::json>> done;
    std::thread worker([&] {
        done.set_value(call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
            return call_api_json(api, "GET", "/held", token);
        }));
    });
    while (server.request_count() == sent) std::this_thread::yield();

    const ClientSessionLeft left = admin_return_task(ctx);
    ASSERT_TRUE(left.client_requests);
    std::future<ApiResult<nlohmann::json>> result = done.get_future();
    // A stop takes at most a tenth of a second.
    EXPECT_EQ(result.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout)
        << "the client's request stopped before the window showed the administrator's account";
    left.client_requests->store(true);
    EXPECT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the request outlived its session";
    worker.join();
    ApiResult<nlohmann::json> r = result.get();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(ApiSessionError{std::string(SESSION_EXPIRED_TEXT)}));
}
