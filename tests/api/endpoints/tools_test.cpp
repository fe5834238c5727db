// The ping, sitemap, automatic-update and referencing requests that build
// their own bodies, and the reading of the sitemap tool's state.
#include <gtest/gtest.h>

#include "api/demo_hook.h"
#include "api/endpoints_sites.h"
#include "api/endpoints_tools.h"
#include "api/exec/exec_support.h"
#include "request_rows.h"
#include "test_support.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using test::reply_read;

TEST(ToolEndpoints, SendTheirMethodTargetAndBody) {
    FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    const MajAutoConfig config{"https://a.fr", "Titre", "Desc", "un, deux, trois", {"google", "bing"}};
    test::expect_requests(
        server, test::context_for(server),
        {
            {"ping, one engine still a list",
             [](auto& c) {
                 return reply_read(start_ping_run(c, "t", "https://a.fr/1\nhttps://a.fr/2\nhttps://a.fr/3", {"google"}));
             },
             "POST", "/tools/ping", R"({"engines":["google"],"urls":"https://a.fr/1\nhttps://a.fr/2\nhttps://a.fr/3"})"},
            {"ping, nothing checked here", [](auto& c) { return reply_read(start_ping_run(c, "t", "", {})); }, "POST",
             "/tools/ping", R"({"engines":[],"urls":""})"},
            {"sitemap tool", [](auto& c) { return reply_read(fetch_sitemap_info(c, "t")); }, "GET", "/tools/sitemap",
             std::nullopt},
            {"sitemap run", [](auto& c) { return reply_read(start_sitemap_run(c, "t", 42)); }, "POST",
             "/tools/sitemap", R"({"site_id":42})"},
            {"sitemap run, negative id", [](auto& c) { return reply_read(start_sitemap_run(c, "t", -3)); }, "POST",
             "/tools/sitemap", R"({"site_id":-3})"},
            {"automatic-update settings", [&](auto& c) { return reply_read(save_majauto_config(c, "t", config)); },
             "POST", "/majauto/config",
             R"({"description":"Desc","keywords":"un, deux, trois","moteurs":["google","bing"],"titre":"Titre","url":"https://a.fr"})"},
            {"automatic update off", [](auto& c) { return reply_read(cancel_majauto(c, "t", "https://a.fr")); },
             "POST", "/majauto/cancel", R"({"url":"https://a.fr"})"},
            {"pause", [](auto& c) { return reply_read(request_process_pause(c, true, "t")); }, "POST",
             "/process/pause", R"({"paused":true})"},
            {"resume", [](auto& c) { return reply_read(request_process_pause(c, false, "t")); }, "POST",
             "/process/pause", R"({"paused":false})"},
            {"first referencing",
             [](auto& c) {
                 return reply_read(
                     request_new_referencing(c, {"u", "t", "d", "alpha, beta;gamma\n\n delta", {"e1", "e2"}}, "t"));
             },
             "POST", "/sites",
             R"({"description":"d","engines":["e1","e2"],"keywords":"alpha, beta;gamma\n\n delta","title":"t","url":"u"})"},
            {"update", [](auto& c) { return reply_read(request_referencing_update(c, 42, {"T", "", " a\r\n,,b ;", {}}, "t")); },
             "POST", "/sites/42/maj", R"({"description":"","engines":[],"keywords":" a\r\n,,b ;","title":"T"})"},
        });
}

TEST(ToolEndpoints, SitemapToolState) {
    const struct {
        const char* reply;
        std::optional<SitemapInfo> expected;  // nothing: a Decode error
        const char* error_part;
    } cases[] = {
        {"{}", SitemapInfo{}, ""},
        {R"({"credits":2,"unknown":{"a":[1]},"sites":[{"id":7,"url":"https://a.fr"}]})",
         SitemapInfo{.credits = 2, .sites = {{.id = 7, .url = "https://a.fr"}}}, ""},
        {R"({"credits":1,"credits":2})", std::nullopt, "duplicate field `credits`"},
        {R"({"credits":3000000000})", std::nullopt, "3000000000"},
        {R"({"credits":"2"})", std::nullopt, "invalid type"},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.on("GET", "/tools/sitemap", fakeapi::json(200, c.reply));
        const ApiResult<SitemapInfo> info = fetch_sitemap_info(ctx, "");
        EXPECT_FALSE(server.last_request().header("Authorization"));
        if (c.expected) {
            ASSERT_TRUE(info) << describe_api_error(info.error());
            EXPECT_EQ(*info, *c.expected);
        } else {
            ASSERT_FALSE(info);
            const auto* decode = std::get_if<ApiDecodeError>(&info.error());
            ASSERT_TRUE(decode) << describe_api_error(info.error());
            EXPECT_NE(decode->text.find(c.error_part), std::string::npos) << decode->text;
        }
    }
}

TEST(ToolEndpoints, SitemapToolInDiscoveryModeSendsNothing) {
    int asked = 0;
    set_demo_answerer([&](auto, std::string_view path, auto&) {
        ++asked;
        EXPECT_EQ(path, "/tools/sitemap");
        return DemoAnswer(nlohmann::json{{"credits", 4}});
    });
    FakeApi server;
    const ApiContext demo = test::demo_context_for(server);
    test::LogTail log;
    const ApiResult<SitemapInfo> info = fetch_sitemap_info(demo, "t");
    set_demo_answerer({});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->credits, 4);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace pm
