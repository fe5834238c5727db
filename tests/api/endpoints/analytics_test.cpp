// The alert switches, live map, site guardian and the statistics screen's
// file downloads; their discovery-mode answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "api/demo_hook.h"
#include "api/endpoints_analytics.h"
#include "api/exec/exec_support.h"
#include "demo/demo_router.h"
#include "request_rows.h"
#include "api/workers/replies.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using test::reply_read;

AnalyticsQuery query_for(std::string site) {
    AnalyticsQuery q;
    q.site = std::move(site);
    q.page = 3;
    q.limit = 50;
    q.search = "prix";
    q.sort_col = "date";
    return q;
}

TEST(AnalyticsEndpoints, SendTheirMethodTargetAndBody) {
    FakeApi server;
    server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    test::expect_requests(
        server, test::context_for(server),
        {
            {"alerts", [](auto& c) { return reply_read(fetch_analytics_alerts(c, "t")); }, "GET",
             "/analytics/alertes", std::nullopt},
            {"alert off", [](auto& c) { return reply_read(set_analytics_alert(c, "t", "x", false)); }, "PUT",
             "/analytics/alertes", R"({"x":false})"},
            {"alert on", [](auto& c) { return reply_read(set_analytics_alert(c, "t", "x", true)); }, "PUT",
             "/analytics/alertes", R"({"x":true})"},
            {"live map, never paged", [](auto& c) { return reply_read(fetch_live_map(c, "t", query_for("mon site"))); },
             "GET", "/analytics/carte?site=mon%20site&search=prix&sort_col=date&sort_dir=desc", std::nullopt},
            {"guardian", [](auto& c) { return reply_read(fetch_guardian(c, "t")); }, "GET", "/analytics/gardien",
             std::nullopt},
            {"re-activation", [](auto& c) { return reply_read(reactivate_guardian_site(c, "t", "a")); }, "POST",
             "/analytics/gardien", R"({"reactiver":"a"})"},
            {"re-activation, empty site", [](auto& c) { return reply_read(reactivate_guardian_site(c, "t", "")); },
             "POST", "/analytics/gardien", R"({"reactiver":""})"},
        });
}

TEST(AnalyticsEndpoints, LiveMapReplies) {
    const struct {
        const char* reply;
        bool ok;
        std::int32_t visiteurs;
    } cases[] = {
        {"{}", true, 0},
        {"[]", true, 0},
        {R"({"carte":{"ok":true,"visiteurs":4,"points":[{"ville":"Lyon","x":184.8,"y":39.2,"ia":1}]},"autre":1})", true,
         4},
        {R"([{"visiteurs":2}])", true, 2},
        {R"({"carte":{},"carte":{}})", false, 0},
        {R"([{},{}])", false, 0},
        {R"("x")", false, 0},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.on("GET", "/analytics/carte", fakeapi::json(200, c.reply));
        test::LogTail log;
        const ApiResult<LaCarteResp> map = fetch_live_map(ctx, "", query_for("s"));
        EXPECT_FALSE(server.last_request().header("Authorization"));
        EXPECT_FALSE(server.last_request().header("X-PM-Token"));
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(test::without_millis(log.lines()[0].message), "GET /analytics/carte -> 200 (N ms)");
        ASSERT_EQ(map.ok(), c.ok) << (map ? "" : describe_api_error(map.error()));
        if (c.ok) EXPECT_EQ(map->carte.visiteurs, c.visiteurs);
        else EXPECT_TRUE(std::holds_alternative<ApiDecodeError>(map.error()));
    }
}

TEST(AnalyticsEndpoints, DiscoveryModeAnswersEmptyWithoutAskingAnyone) {
    int asked = 0;
    set_demo_answerer([&](auto, auto, auto&) {
        ++asked;
        return DemoAnswer(nlohmann::json::object());
    });
    FakeApi server;
    const ApiContext demo = test::demo_context_for(server);
    test::LogTail log;
    const ApiResult<LaCarteResp> map = fetch_live_map(demo, "t", query_for("s"));
    const ApiResult<LaAlertesResp> alerts = fetch_analytics_alerts(demo, "t");
    const ApiResult<LaAlertesResp> switched = set_analytics_alert(demo, "t", "x", true);
    const ApiResult<GdResp> guardian = fetch_guardian(demo, "t");
    const ApiResult<GdResp> reactivated = reactivate_guardian_site(demo, "t", "a");
    const ApiResult<std::string> extension = download_wordpress_extension(demo, "t", "s");
    set_demo_answerer({});
    ASSERT_TRUE(map);
    EXPECT_EQ(*map, LaCarteResp{});
    ASSERT_TRUE(alerts);
    EXPECT_TRUE(alerts->alertes.empty());
    ASSERT_TRUE(switched);
    EXPECT_TRUE(switched->alertes.empty());
    ASSERT_TRUE(guardian);
    EXPECT_EQ(*guardian, GdResp{});
    ASSERT_TRUE(reactivated);
    EXPECT_EQ(*reactivated, GdResp{});
    EXPECT_FALSE(reactivated->reactive) << "read by its completion as a reactivation that did not happen";
    ASSERT_FALSE(extension);
    EXPECT_EQ(extension.error(),
              ApiError(ApiHttpError{409, "unavailable", "Extension WordPress indisponible en mode démonstration.", {}, 0}));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST(AnalyticsEndpoints, FileDownloadsCheckWhatCameBack) {
    using Download = std::function<ApiResult<std::string>(const ApiContext&)>;
    const Download report = [](const ApiContext& c) { return download_analytics_pdf(c, "t", query_for("s")); };
    const Download extension = [](const ApiContext& c) { return download_wordpress_extension(c, "t", "mon site"); };
    const Download journal = [](const ApiContext& c) { return download_visits_csv(c, "t", query_for("s")); };
    const struct {
        const char* name;
        Download download;
        const char* path;
        std::string target;
        const char* accept;
        std::string body;
        bool ok;
    } cases[] = {
        {"report", report, "/analytics/pdf", "/analytics/pdf?site=s&search=prix&sort_col=date&sort_dir=desc", "application/pdf", "%PDF-1.4 x", true},
        {"report as HTML", report, "/analytics/pdf", "/analytics/pdf?site=s&search=prix&sort_col=date&sort_dir=desc", "application/pdf",
         "<html>", false},
        {"report of 3 bytes", report, "/analytics/pdf", "/analytics/pdf?site=s&search=prix&sort_col=date&sort_dir=desc", "application/pdf", "%PD",
         false},
        {"extension", extension, "/analytics/wordpress", "/analytics/wordpress?site=mon%20site", "application/zip",
         "PK\x03\x04", true},
        {"extension of 1 byte", extension, "/analytics/wordpress", "/analytics/wordpress?site=mon%20site",
         "application/zip", "P", false},
        {"journal", journal, "/analytics/export", "/analytics/export?site=s&search=prix&sort_col=date&sort_dir=desc", "text/csv", "Ligne;Date\n",
         true},
        {"empty journal", journal, "/analytics/export", "/analytics/export?site=s&search=prix&sort_col=date&sort_dir=desc", "text/csv", "", true},
        {"journal as JSON", journal, "/analytics/export", "/analytics/export?site=s&search=prix&sort_col=date&sort_dir=desc", "text/csv",
         R"({"error":"x"})", false},
        {"journal as JSON after a line feed", journal, "/analytics/export", "/analytics/export?site=s&search=prix&sort_col=date&sort_dir=desc", "text/csv",
         "\n {\"error\":\"x\"}", false},
        {"journal as JSON after a byte-order mark", journal, "/analytics/export", "/analytics/export?site=s&search=prix&sort_col=date&sort_dir=desc", "text/csv",
         "\xEF\xBB\xBF{\"error\":\"x\"}", false},
        {"journal after a byte-order mark", journal, "/analytics/export", "/analytics/export?site=s&search=prix&sort_col=date&sort_dir=desc", "text/csv",
         "\xEF\xBB\xBFLigne;Date\n", true},
    };
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", c.path, test::file_reply(200, c.body));
        test::LogTail log;
        const ApiResult<std::string> got = c.download(ctx);
        const fakeapi::Request r = server.last_request();
        EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(r.header("Accept"), c.accept);
        EXPECT_EQ(r.header("Authorization"), "Bearer t");
        EXPECT_EQ(r.header("X-PM-Token"), "t");
        // The reply is logged by its path alone, whatever became of its body.
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(test::without_millis(lines[0].message), std::string("GET ") + c.path + " -> 200 (N ms)");
        ASSERT_EQ(got.ok(), c.ok);
        if (c.ok) EXPECT_EQ(*got, c.body);
        else EXPECT_EQ(got.error(), ApiError(ApiDecodeError{"réponse inattendue"}));
    }

    // A refusal is the service's error, and the download itself logs nothing.
    server.on("GET", "/analytics/export", fakeapi::json(404, R"({"error":"not_found","message":"Site inconnu."})"));
    test::LogTail log;
    const ApiResult<std::string> missing = journal(ctx);
    ASSERT_FALSE(missing);
    const auto* refused = std::get_if<ApiHttpError>(&missing.error());
    ASSERT_NE(refused, nullptr) << describe_api_error(missing.error());
    EXPECT_EQ(refused->status, 404);
    EXPECT_EQ(refused->message, "Site inconnu.");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace pm

namespace pm {
namespace {

// The statistics downloads name their token even when it is empty, as the
// invoice does.
TEST(AnalyticsEndpoints, TheDownloadsSendTheirTokenHeadersEvenEmpty) {
    FakeApi server;
    server.on("GET", "/analytics/export", test::file_reply(200, "Ligne;Date\n"));
    const ApiContext ctx = test::context_for(server);
    ASSERT_TRUE(download_visits_csv(ctx, "", query_for("")));
    const fakeapi::Request r = server.last_request();
    EXPECT_EQ(r.header("Accept"), "text/csv");
    EXPECT_EQ(r.header("Authorization"), "Bearer");
    EXPECT_EQ(r.header("X-PM-Token"), "");
}

TEST(AnalyticsEndpoints, DiscoveryModeFilesAreMadeLocally) {
    FakeApi server;
    const ApiContext demo = test::demo_context_for(server);
    install_demo_answerer();
    const ApiResult<std::string> report = download_analytics_pdf(demo, "t", query_for(""));
    const ApiResult<std::string> journal = download_visits_csv(demo, "t", query_for(""));
    set_demo_answerer({});
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->starts_with("%PDF"));
    ASSERT_TRUE(journal);
    const std::string header = "\xEF\xBB\xBFLigne;Date;\"Slug Référence\";IP;Ville;CP;Région;Pays;Device;\"URL Cliquée\"\n";
    EXPECT_EQ(header.size(), 80u);
    ASSERT_TRUE(journal->starts_with(header));
    const std::string first = journal->substr(header.size(), journal->find('\n', header.size()) - header.size());
    EXPECT_TRUE(first.starts_with("1;\"")) << first;
    EXPECT_EQ(std::count(first.begin(), first.end(), ';'), 9) << first;
    EXPECT_EQ(server.request_count(), 0u);
}

}  // namespace
}  // namespace pm
