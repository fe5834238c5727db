// The request pipeline every API call goes through: headers, body, log
// lines, the failure kinds and the discovery mode.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "api/demo_hook.h"
#include "api/endpoints_files.h"
#include "api/executors.h"
#include "api/executors_account.h"
#include "api/executors_acks.h"
#include "api/executors_sites.h"
#include "exec_support.h"
#include "fake_api.h"
#include "test_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using test::LogEntry;
using test::LogTail;
using test::without_millis;

ApiHttpError http(std::uint16_t status, std::string code = {}, std::string message = {},
                  std::vector<std::string> errors = {}, std::int32_t duplicate_site_id = 0) {
    return ApiHttpError{status, std::move(code), std::move(message), std::move(errors), duplicate_site_id};
}

// The headers of the request that the program sets itself, in order.
std::vector<fakeapi::Header> own_headers(const fakeapi::Request& r) {
    std::vector<fakeapi::Header> out;
    for (const auto& h : r.headers)
        for (const char* name : {"Accept", "X-PM-Lang", "Authorization", "X-PM-Token", "Content-Type"})
            if (h.name == name) out.push_back(h);
    return out;
}

TEST(ApiRequest, SendsItsHeadersInOrderAndTokenHeadersOnlyWithAToken) {
    struct Case {
        const char* token;
        JsonBody body;
        std::vector<fakeapi::Header> expected;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt, {{"Accept", "application/json"}, {"X-PM-Lang", "de"}}},
        {"t0k", std::nullopt,
         {{"Accept", "application/json"}, {"X-PM-Lang", "de"}, {"Authorization", "Bearer t0k"}, {"X-PM-Token", "t0k"}}},
        {"", nlohmann::json::object(),
         {{"Accept", "application/json"}, {"X-PM-Lang", "de"}, {"Content-Type", "application/json"}}},
        {"t0k", nlohmann::json{{"paused", true}},
         {{"Accept", "application/json"},
          {"X-PM-Lang", "de"},
          {"Authorization", "Bearer t0k"},
          {"X-PM-Token", "t0k"},
          {"Content-Type", "application/json"}}},
    };
    test::ScopedLang lang("de");
    FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, R"({"ok":true})"); });
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("token '") + c.token + "' body " + (c.body ? c.body->dump() : "none"));
        ASSERT_TRUE(request_ok(ctx, "POST", "/process/pause", c.token, c.body));
        const fakeapi::Request r = server.last_request();
        EXPECT_EQ(own_headers(r), c.expected);
        EXPECT_EQ(r.header("User-Agent"), "PivomarkRerezez/14.0.6 (+linux; CLIENT)");
        EXPECT_EQ(r.body, c.body ? c.body->dump() : "");
    }
}

TEST(ApiRequest, WritesTheBodyAsCompactJsonWithSortedKeys) {
    FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    const nlohmann::json body = nlohmann::json::parse(R"({ "url" : "https://a.fr", "title": "Café",
        "engines": ["google", "bing"], "description": "d", "keywords": "k1, k2", "z": {"b": 1, "a": null}})");
    ASSERT_TRUE(request_referencing_start(test::context_for(server), "/sites", "t", body));
    EXPECT_EQ(server.last_request().body,
              R"({"description":"d","engines":["google","bing"],"keywords":"k1, k2","title":"Café","url":"https://a.fr",)"
              R"("z":{"a":null,"b":1}})");
}

TEST(ApiRequest, LogsOneLinePerOutcomeWithThePathCutBeforeItsQuery) {
    struct Case {
        const char* method;
        const char* path;
        fakeapi::Reply reply;
        std::vector<LogEntry> expected;  // milliseconds written "N"
    };
    const std::vector<Case> cases = {
        {"GET", "/sites", fakeapi::json(200, R"({"ok":true})"), {{"INFO", "GET /sites -> 200 (N ms)"}}},
        {"GET", "/account?lang=fr&region=FR", fakeapi::json(200, "{}"), {{"INFO", "GET /account -> 200 (N ms)"}}},
        {"POST", "/process/pause", fakeapi::json(404, R"({"error":"not_found","message":"Process not found"})"),
         {{"WARN", "POST /process/pause -> HTTP 404 [not_found] Process not found (N ms)"}}},
        {"GET", "/history?email=a%40b.fr", fakeapi::html(502, "<html><body>Bad gateway</body></html>"),
         {{"WARN", "GET /history -> HTTP 502 []  (N ms)"}}},
        {"POST", "/web/link", fakeapi::json(200, "<html>"),
         {{"INFO", "POST /web/link -> 200 (N ms)"},
          {"ERROR", "POST /web/link: decode: Failed to read JSON: expected value at line 1 column 1"}}},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        server.on(c.method, std::string(c.path).substr(0, std::string(c.path).find('?')), c.reply);
        LogTail log;
        (void)request_ok(ctx, c.method, c.path, "secret-token");
        std::vector<LogEntry> lines = log.lines();
        for (LogEntry& line : lines) {
            line.message = without_millis(line.message);
            EXPECT_EQ(line.message.find("secret-token"), std::string::npos);
        }
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(server.last_request().target, c.path);
    }
}

TEST(ApiRequest, LogsATransportFailureAsOneErrorLineWithItsDuration) {
    HttpAgent agent;
    const ApiContext ctx = test::context_with("http://127.0.0.1:" + std::to_string(fakeapi::closed_port()), agent);
    LogTail log;
    ApiResult<OkResponse> r = request_ok(ctx, "GET", "/me?token=x", "t");
    ASSERT_FALSE(r);
    ASSERT_TRUE(std::holds_alternative<ApiNetworkError>(r.error()));
    const std::vector<LogEntry> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, "ERROR");
    EXPECT_EQ(without_millis(lines[0].message).rfind("GET /me (N ms): network: ", 0), 0u) << lines[0].message;
}

// A request that the end of its session stops fails like any other: its last
// line is an ERROR, whether the reply head or the body was still to come.
TEST(ApiRequest, ARequestStoppedByItsSessionsEndIsLoggedAsAFailure) {
    FakeApi server;
    server.on("GET", "/held", fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = fakeapi::Millis(20000)});
    server.on("GET", "/dripping", fakeapi::Reply{.status = 200,
                                                 .pieces = std::vector<std::string>(20, " "),
                                                 .pause_between_pieces = fakeapi::Millis(1000)});
    const struct {
        const char* path;
        std::size_t lines_before_the_end;  // the reply head's INFO line, once it came
        const char* last_line;             // without its duration
    } cases[] = {
        {"/held", 0, "GET /held (N ms): network: request stopped: its session ended"},
        {"/dripping", 1, "GET /dripping: decode: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto ended = std::make_shared<std::atomic<bool>>(false);
        ApiContext ctx = test::context_for(server);
        ctx.ended = ended;
        LogTail log;
        const std::size_t sent = server.request_count();
        std::thread stopper([&] {
            while (server.request_count() == sent || log.lines().size() < c.lines_before_the_end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ended->store(true);
        });
        ApiResult<OkResponse> r = request_ok(ctx, "GET", c.path, "t");
        stopper.join();
        ASSERT_FALSE(r);
        const std::vector<LogEntry> lines = log.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().level, "ERROR");
        EXPECT_EQ(without_millis(lines.back().message).rfind(c.last_line, 0), 0u) << lines.back().message;
    }
}

TEST(ApiRequest, MapsAnErrorReplyToItsHttpFailure) {
    struct Case {
        int status;
        fakeapi::Reply reply;
        ApiHttpError expected;
    };
    const std::vector<Case> cases = {
        {404, fakeapi::json(404, R"({"error":"not_found","message":"Not found"})"), http(404, "not_found", "Not found")},
        {422,
         fakeapi::json(422, R"({"code":"invalid_form","error":"other","message":"m","errors":["Titre vide","URL"],)"
                            R"("duplicate_site_id":42})"),
         http(422, "invalid_form", "m", {"Titre vide", "URL"}, 42)},
        {401, fakeapi::json(401, R"({"code":"invalid_credentials","message":"Bad password"})"),
         http(401, "invalid_credentials", "Bad password")},
        {403, fakeapi::json(403, R"({"error":"forbidden"})"), http(403, "forbidden")},
        {429, fakeapi::empty(429), http(429)},
        {500, fakeapi::html(500, "<h1>Oops</h1>"), http(500)},
        {503, fakeapi::json(503, R"({"code":null,"error":"busy","message":null})"), http(503, "busy")},
        // A body the error reader refuses gives no field at all.
        {400, fakeapi::json(400, R"({"code":"a","code":"b","message":"m"})"), http(400)},
        // Only a 2xx reply is read as the record: a redirect that was not
        // followed, or any other status, is the service's refusal.
        {302, fakeapi::json(302, R"({"error":"moved","message":"m"})"), http(302, "moved", "m")},
        {300, fakeapi::json(300, R"({"count":2})"), http(300)},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server.on("GET", "/sites", c.reply);
        ApiResult<SitesResponse> r = fetch_sites(ctx, "t");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), ApiError(c.expected));
    }
}

TEST(ApiRequest, AGoodStatusWithAnUnreadableBodyIsADecodeFailure) {
    struct Case {
        fakeapi::Reply reply;
        std::string text;
    };
    const std::vector<Case> cases = {
        {fakeapi::empty(204), "Failed to read JSON: EOF while parsing a value at line 1 column 0"},
        {fakeapi::json(200, ""), "Failed to read JSON: EOF while parsing a value at line 1 column 0"},
        {fakeapi::json(200, R"({"ok":true} {"ok":false})"), "Failed to read JSON: trailing characters at line 1 column 13"},
        {fakeapi::json(200, R"({"ok":true,"ok":true})"), "Failed to read JSON: duplicate field `ok` at line 1 column 15"},
        {fakeapi::json(200, "true"), "Failed to read JSON: invalid type: boolean `true`, expected struct OkResponse at "
                                     "line 1 column 4"},
        // The texts of the reply stay out of the failure and of the log:
        // they may be tokens. The kind and the position remain.
        {fakeapi::json(200, R"({"ok":"tok-secret"})"),
         "Failed to read JSON: invalid type: string, expected a boolean at line 1 column 18"},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        server.on("POST", "/process/cancel", c.reply);
        LogTail log;
        ApiResult<OkResponse> r = request_ok(ctx, "POST", "/process/cancel", "t", nlohmann::json::object());
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), ApiError(ApiDecodeError{c.text}));
        for (const LogEntry& line : log.lines()) EXPECT_EQ(line.message.find("tok-secret"), std::string::npos);
    }
}

// The failure text goes to the log: the reply's own texts (a token where a
// flag belongs, an address) stay out of it; the kind and the place remain.
TEST(ApiRequest, AnUnreadableBodyKeepsTheReplysTextsOutOfTheLog) {
    struct Case {
        std::string body;
        std::string text;
    };
    const std::vector<Case> cases = {
        {R"({"ok":"eyJhbGciOiJIUzI1NiJ9.secret"})",
         "Failed to read JSON: invalid type: string, expected a boolean at line 1 column 35"},
        {R"({"ok":"say \"hi\" to ana@exemple.fr"})",
         "Failed to read JSON: invalid type: string, expected a boolean at line 1 column 36"},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.on("POST", "/process/cancel", fakeapi::json(200, c.body));
        LogTail log;
        ApiResult<OkResponse> r = request_ok(ctx, "POST", "/process/cancel", "t", nlohmann::json::object());
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), ApiError(ApiDecodeError{c.text}));
        const std::vector<LogEntry> lines = log.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], (LogEntry{"ERROR", "POST /process/cancel: decode: " + c.text}));
    }
}

TEST(ApiRequest, ReadsAnEmptyObjectAsTheDefaultRecord) {
    FakeApi server;
    server.on("GET", "/sites", fakeapi::json(200, " {}\n"));
    ApiResult<SitesResponse> r = fetch_sites(test::context_for(server), "t");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, SitesResponse{});
}

// Discovery mode: the answerer stands in for the service.
class DiscoveryMode : public ::testing::Test {
protected:
    struct Call {
        std::string method, path;
        nlohmann::json body;
    };
    void answer_with(DemoAnswer answer) {
        set_demo_answerer([this, answer](std::string_view method, std::string_view path, const nlohmann::json& body) {
            calls.push_back({std::string(method), std::string(path), body});
            return answer;
        });
    }
    void TearDown() override { set_demo_answerer({}); }
    ApiContext demo_context() { return test::demo_context_for(server); }

    FakeApi server;
    std::vector<Call> calls;
};

TEST_F(DiscoveryMode, AsksTheAnswererWithTheFullPathAndSendsAndLogsNothing) {
    answer_with(nlohmann::json{{"active", true}, {"process", nullptr}});
    LogTail log;
    ApiResult<ProcessResponse> r = fetch_process(demo_context(), "t", true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->active);
    EXPECT_FALSE(r->process);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "GET");
    EXPECT_EQ(calls[0].path, "/process?advance=1");
    EXPECT_TRUE(calls[0].body.is_null());
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DiscoveryMode, HandsTheBodyOverAndPassesItsFailureOnUnchanged) {
    const ApiHttpError busy = http(409, "busy", "Un traitement est déjà en cours.");
    answer_with(ApiError(busy));
    ApiResult<StartResponse> r =
        request_referencing_start(demo_context(), "/sites", "t", nlohmann::json{{"url", "https://a.fr"}});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(busy));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].body, (nlohmann::json{{"url", "https://a.fr"}}));
}

TEST_F(DiscoveryMode, AnAnswerOfTheWrongShapeNamesTheLogPath) {
    answer_with(nlohmann::json{{"ok", "yes"}});
    ApiResult<OkResponse> r = request_ok(demo_context(), "POST", "/process/pause?x=1", "t");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(ApiDecodeError{R"(demo /process/pause: invalid type: string "yes", expected a boolean)"}));
}

TEST_F(DiscoveryMode, TheDefaultAnswererKnowsNoEndpoint) {
    ApiResult<HistoryResp> r = fetch_history(demo_context(), "t");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(http(404, "not_found", "Unknown endpoint: /history")));
    ApiResult<nlohmann::json> q = call_api_json(demo_context(), "GET", "/seostats?url=https%3A%2F%2Fa.fr", "t");
    ASSERT_FALSE(q);
    EXPECT_EQ(q.error(), ApiError(http(404, "not_found", "Unknown endpoint: /seostats")));
}

// A file is asked like any request and comes back as it is; the two kinds
// of answer are never taken for each other.
TEST_F(DiscoveryMode, FilesComeFromTheAnswererAndEachKindStaysInItsPlace) {
    const ApiHttpError gone = http(404, "not_found", "Facture inconnue.");
    const struct {
        const char* name;
        DemoAnswer answer;
        std::optional<std::string> bytes;  // else the error below
        ApiError error;
    } cases[] = {
        {"a file", DemoFile{"%PDF-1.4 sample"}, "%PDF-1.4 sample", {}},
        {"an empty file", DemoFile{""}, "", {}},
        {"a refusal", ApiError(gone), std::nullopt, ApiError(gone)},
        {"JSON where a file is awaited", nlohmann::json{{"ok", true}}, std::nullopt,
         ApiError(ApiDecodeError{"demo /invoices/7/pdf: réponse inattendue"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        answer_with(c.answer);
        LogTail log;
        const ApiResult<std::string> file = api_download_file(demo_context(), "/invoices/7/pdf?x=1", "application/pdf", "t");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "GET");
        EXPECT_EQ(calls[0].path, "/invoices/7/pdf?x=1");
        EXPECT_TRUE(calls[0].body.is_null());
        if (c.bytes) {
            ASSERT_TRUE(file) << describe_api_error(file.error());
            EXPECT_EQ(*file, *c.bytes);
        } else {
            ASSERT_FALSE(file);
            EXPECT_EQ(file.error(), c.error);
        }
        EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(server.request_count(), 0u);

    answer_with(DemoFile{"{\"active\": true}"});
    ApiResult<ProcessResponse> r = fetch_process(demo_context(), "t", true);
    ASSERT_FALSE(r) << "a file is no JSON reply, even when its bytes read as JSON";
    EXPECT_EQ(r.error(), ApiError(ApiDecodeError{"demo /process: réponse inattendue"}));
}

TEST(ApiRequest, ASignInReplyWithoutAccessTokenOpensNoSession) {
    FakeApi server;
    server.on("POST", "/auth/login", fakeapi::json(200, R"({"tokens":{"refresh_token":"r"},"user":{"email":"a@b.fr"}})"));
    const nlohmann::json body{{"email", "a@b.fr"}, {"password", "p"}, {"device_id", "pc"}};
    LogTail log;
    ApiResult<LoginResponse> r = request_login(test::context_for(server), "/auth/login", "", body);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), ApiError(ApiDecodeError{"Failed to read JSON: no access token in the sign-in reply"}));
    std::vector<LogEntry> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (LogEntry{"ERROR", "POST /auth/login: decode: Failed to read JSON: no access token in the sign-in reply"}));
}

// A token that no request header can carry would leave a session whose every
// request is refused before it leaves: such a reply is unreadable, whichever
// request (sign-in, renewal, entering a client's account) brought it.
TEST(ApiRequest, ASignInReplyWithATokenNoHeaderCanCarryOpensNoSession) {
    const std::string longest(MAX_TOKEN_BYTES, 'a');
    const std::string control = "a token of the sign-in reply holds control characters";
    const std::string too_long = "a token of the sign-in reply is longer than 4096 bytes";
    const struct {
        const char* name;
        std::string access, refresh;
        std::string refused;  // empty: the reply opens the session
    } cases[] = {
        {"line feed in the access token", "a\nb", "r", control},
        {"carriage return in the refresh token", "a", "r\r", control},
        {"NUL in the access token", std::string("a\0b", 3), "r", control},
        {"DEL in the refresh token", "a", "r\x7F", control},
        {"access token one byte too long", longest + "a", "r", too_long},
        {"refresh token of a megabyte", "a", std::string(1 << 20, 'r'), too_long},
        {"both tokens at the longest", longest, longest, ""},
        {"bytes past ASCII", "a\xC3\xA9", "r\xE2\x82\xAC", ""},
    };
    FakeApi server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* path : {"/auth/login", "/auth/refresh", "/admin/impersonate"}) {
            SCOPED_TRACE(path);
            const nlohmann::json reply{{"tokens", {{"access_token", c.access}, {"refresh_token", c.refresh}}},
                                       {"user", {{"email", "a@b.fr"}}}};
            server.on("POST", path, fakeapi::json(200, reply.dump()));
            ApiResult<LoginResponse> r = request_login(test::context_for(server), path, "");
            if (c.refused.empty()) {
                ASSERT_TRUE(r) << describe_api_error(r.error());
                EXPECT_EQ(r->tokens.access_token, c.access);
                EXPECT_EQ(r->tokens.refresh_token, c.refresh);
            } else {
                ASSERT_FALSE(r);
                EXPECT_EQ(r.error(), ApiError(ApiDecodeError{"Failed to read JSON: " + c.refused}));
            }
        }
    }
}

TEST(ApiError, DescribesEachKindInOneLine) {
    EXPECT_EQ(describe_api_error(ApiNetworkError{"Connection refused"}), "network: Connection refused");
    EXPECT_EQ(describe_api_error(http(404, "not_found", "Not found")), "HTTP 404 [not_found] Not found");
    EXPECT_EQ(describe_api_error(http(500)), "HTTP 500 [] ");
    EXPECT_EQ(describe_api_error(ApiDecodeError{"EOF"}), "decode: EOF");
}

}  // namespace
}  // namespace pm
