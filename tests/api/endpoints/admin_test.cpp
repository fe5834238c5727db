// The administrator's requests: the client card with its encoded address,
// its reply shapes, its log lines and discovery mode; the search, the
// cancellation confirmation and the entry into a client's account.
#include <gtest/gtest.h>

#include "api/demo_hook.h"
#include "api/endpoints_admin.h"
#include "api/exec/exec_support.h"
#include "request_rows.h"
#include "test_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using test::reply_read;

TEST(AdminEndpoints, SendTheirMethodTargetAndBody) {
    FakeApi server;
    server.otherwise([](const fakeapi::Request& r) {
        if (r.path == "/admin/client") return fakeapi::json(200, R"({"client":{}})");
        return fakeapi::json(200, R"({"tokens":{"access_token":"c"},"user":{}})");
    });
    test::expect_requests(
        server, test::context_for(server),
        {
            {"card, plus, at sign and blank",
             [](auto& c) { return reply_read(fetch_admin_fiche(c, "léa+x y@b.fr", "t")); }, "GET",
             "/admin/client?email=l%C3%A9a%2Bx%20y%40b.fr", std::nullopt},
            {"card, unreserved marks kept",
             [](auto& c) { return reply_read(fetch_admin_fiche(c, "a-b.c_d~e", "t")); }, "GET",
             "/admin/client?email=a-b.c_d~e", std::nullopt},
            {"card, empty address", [](auto& c) { return reply_read(fetch_admin_fiche(c, "", "t")); }, "GET",
             "/admin/client?email=", std::nullopt},
            {"search", [](auto& c) { return reply_read(search_admin_clients(c, "site & co", "t")); }, "GET",
             "/admin/clients?q=site%20%26%20co", std::nullopt},
            {"empty search", [](auto& c) { return reply_read(search_admin_clients(c, "", "t")); }, "GET",
             "/admin/clients?q=", std::nullopt},
            {"cancellation", [](auto& c) { return reply_read(confirm_admin_resiliation(c, "a\"b\\@c.fr", "t")); },
             "POST", "/admin/resiliation/confirm", R"({"email":"a\"b\\@c.fr"})"},
            {"entry into the client's account",
             [](auto& c) { return reply_read(impersonate_client(c, "client@b.fr", "t")); }, "POST",
             "/admin/impersonate", R"({"email":"client@b.fr"})"},
        });
}

TEST(AdminEndpoints, TheCardsAddressNeverReachesTheLog) {
    FakeApi server;
    server.on("GET", "/admin/client", fakeapi::json(404, R"({"code":"not_found","message":""})"));
    test::LogTail log;
    const ApiResult<AdminFicheResp> card = fetch_admin_fiche(test::context_for(server), "secret@client.fr", "");
    ASSERT_FALSE(card);
    EXPECT_EQ(http_error(card.error())->status, 404);
    const fakeapi::Request r = server.last_request();
    EXPECT_FALSE(r.header("Authorization"));
    EXPECT_FALSE(r.header("X-PM-Token"));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(test::without_millis(lines[0].message), "GET /admin/client -> HTTP 404 [not_found]  (N ms)");
}

TEST(AdminEndpoints, CardReplyShapes) {
    const struct {
        const char* reply;
        bool ok;
        const char* email;
    } cases[] = {
        {R"({"client":{"email":"a@b.fr","pack":2,"sites":["x.fr","y.fr"]},"extra":1})", true, "a@b.fr"},
        {R"([{"email":"c@d.fr"}])", true, "c@d.fr"},
        {R"([["e@f.fr"]])", true, "e@f.fr"},
        {R"({"client":{},"client":{}})", false, ""},
        {"{}", false, ""},
        {"[]", false, ""},
        {"[{},{}]", false, ""},
        {R"({"client":{"pack":"2"}})", false, ""},
        {R"({"client":{"siren":123456789}})", false, ""},
        {R"("client")", false, ""},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.on("GET", "/admin/client", fakeapi::json(200, c.reply));
        const ApiResult<AdminFicheResp> card = fetch_admin_fiche(ctx, "a@b.fr", "t");
        ASSERT_EQ(card.ok(), c.ok) << (card ? "" : describe_api_error(card.error()));
        if (c.ok) EXPECT_EQ(card->client.email, c.email);
        else EXPECT_TRUE(std::holds_alternative<ApiDecodeError>(card.error()));
    }
}

TEST(AdminEndpoints, SearchAndCancellationReplies) {
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    server.on("GET", "/admin/clients",
              fakeapi::json(200, R"({"total":120,"matches":57,"clients":[{"email":"a@b.fr","pack":"2"}]})"));
    const ApiResult<AdminClients> found = search_admin_clients(ctx, "a", "t");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->matches, 57);
    ASSERT_EQ(found->clients.size(), 1u);
    EXPECT_EQ(found->clients[0].pack, "2");

    server.on("POST", "/admin/resiliation/confirm", fakeapi::json(200, R"([true,"OK"])"));
    const ApiResult<AdminResilResp> confirmed = confirm_admin_resiliation(ctx, "a@b.fr", "t");
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(*confirmed, (AdminResilResp{true, "OK"}));
}

TEST(AdminEndpoints, DiscoveryModeAsksTheAnswererWithTheWholePathAndLogsNothing) {
    std::string asked;
    set_demo_answerer([&](std::string_view method, std::string_view path, const nlohmann::json&) {
        asked = std::string(method) + " " + std::string(path);
        return DemoAnswer(nlohmann::json::array());
    });
    ApiContext demo = new_api_client("http://127.0.0.1:1");
    demo.demo = true;
    test::LogTail log;
    const ApiResult<AdminFicheResp> card = fetch_admin_fiche(demo, "a b@c.fr", "t");
    set_demo_answerer({});
    EXPECT_EQ(asked, "GET /admin/client?email=a%20b%40c.fr");
    ASSERT_FALSE(card);
    EXPECT_EQ(describe_api_error(card.error()).rfind("decode: demo /admin/client: ", 0), 0u)
        << describe_api_error(card.error());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace pm
