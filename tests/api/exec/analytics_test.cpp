// The statistics query, the state and label of a site's last visit, and the
// status of every site built from the statistics when the service has no
// status endpoint.
// Replies and records are written with designated initializers, naming only
// the members that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "api/executors_analytics.h"
#include "exec_support.h"
#include "fake_api.h"

namespace pm {
namespace {

using fakeapi::FakeApi;

TEST(AnalyticsQueryText, BuildsEachPartInOrderAndEncodesEveryKeyAndValue) {
    struct Case {
        AnalyticsQuery query;
        bool paging;
        const char* expected;
    };
    AnalyticsQuery base;
    base.site = "mon site";
    base.limit = 50;
    base.sort_col = "date";
    auto with = [&](auto change) {
        AnalyticsQuery q = base;
        change(q);
        return q;
    };
    const std::vector<Case> cases = {
        {base, true, "site=mon%20site&page=1&limit=50&sort_col=date&sort_dir=desc"},
        {base, false, "site=mon%20site&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.page = 3; }), true, "site=mon%20site&page=3&limit=50&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.page = -4; }), true, "site=mon%20site&page=1&limit=50&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.search = "  plombier "; }), true,
         "site=mon%20site&page=1&limit=50&search=plombier&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.search = " \t "; }), true, "site=mon%20site&page=1&limit=50&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.search = "café & co"; }), false,
         "site=mon%20site&search=caf%C3%A9%20%26%20co&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.sort_ascending = true; q.jours = 30; }), false,
         "site=mon%20site&sort_col=date&sort_dir=asc&jours=30"},
        {with([](auto& q) { q.jours = -1; }), false, "site=mon%20site&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.du = "2026-03-01"; q.cmp_du = "2026-02-01"; q.cmp_au = "2026-02-28"; }), false,
         "site=mon%20site&sort_col=date&sort_dir=desc"},
        {with([](auto& q) { q.du = "2026-03-01"; q.au = "2026-03-31"; q.cmp_du = "2026-02-01"; }), false,
         "site=mon%20site&sort_col=date&sort_dir=desc&du=2026-03-01&au=2026-03-31"},
        {with([](auto& q) {
             q.du = "2026-03-01";
             q.au = "2026-03-31";
             q.cmp_du = "2026-02-01";
             q.cmp_au = "2026-02-28";
         }),
         false, "site=mon%20site&sort_col=date&sort_dir=desc&du=2026-03-01&au=2026-03-31&cmp_du=2026-02-01&cmp_au=2026-02-28"},
        {with([](auto& q) { q.filters = {{"pays", "FR"}, {"page&x]", "/a?b=c"}}; }), false,
         "site=mon%20site&sort_col=date&sort_dir=desc&f%5Bpays%5D=FR&f%5Bpage%26x%5D%5D=%2Fa%3Fb%3Dc"},
        {AnalyticsQuery{}, true, "site=&page=1&limit=0&sort_col=&sort_dir=desc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(build_analytics_query(c.query, c.paging), c.expected);
    }
}

TEST(AnalyticsVisit, LabelIsTheFirstSixteenBytesWithTheBlankWidened) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12/03/2025 14:05:33", "12/03/2025 \xC3\xA0 14:05"},
        {"12/03/2025 14:05", "12/03/2025 \xC3\xA0 14:05"},
        {"2025-03-12 14:05:00", "2025-03-12 \xC3\xA0 14:05"},
        {" 12/03/2025 14:05", " \xC3\xA0 12/03/2025 14:0"},
        {"12/03/2025", ""},
        {"", ""},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        // Cutting after 16 bytes would split the "é".
        {"12/03/2025 14:0\xC3\xA9", ""},
        {"12/03/2025 14:05\xC3\xA9", "12/03/2025 \xC3\xA0 14:05"},
    };
    for (const auto& [date, label] : cases) {
        SCOPED_TRACE(date);
        EXPECT_EQ(analytics_visit_label(date), label);
    }
}

TEST(AnalyticsVisit, StateFollowsTheAgeOfTheLastVisitAndTheTotal) {
    const WallClockTime now{2025, 3, 14, 14, 5, 33};
    struct Case {
        const char* date;
        std::int64_t total;
        const char* state;
    };
    const std::vector<Case> cases = {
        {"12/03/2025 14:05:33", 40, "ok"},
        {"04/03/2025 14:05", 40, "stale"},
        {"07/03/2025 14:05:33", 40, "stale"},  // exactly seven days
        {"07/03/2025 14:05:34", 40, "ok"},     // one second less
        {"20/03/2025 10:00", 40, "ok"},        // in the future
        {"12/03/2025 14:05:33", 0, "missing"},
        {"", 0, "missing"},
        {"", 7, "ok"},
        {"2025-03-12 14:05:00", 3, "ok"},
        {"31/02/2025 14:05", 5, "ok"},
        {"31/02/2025 14:05", 0, "missing"},
        {"12/03/2025 14:05:33 CET", 5, "ok"},
        {"  04/03/2025 14:05  ", 5, "stale"},
        {"4/3/2025 9:05", 5, "stale"},
        {"12/13/2025 14:05", 0, "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(analytics_visit_state(c.date, c.total, now), c.state);
    }
}

TEST(AnalyticsVisit, ReadsOnlyTheTwoDatePatternsWhole) {
    EXPECT_TRUE(read_visit_date("29/02/2024 23:59:59"));
    EXPECT_FALSE(read_visit_date("29/02/2025 10:00"));
    EXPECT_FALSE(read_visit_date("12/03/2025 24:00"));
    EXPECT_FALSE(read_visit_date("12/03/2025 14:05:"));
    EXPECT_FALSE(read_visit_date("12/03/25 14:05"));
    EXPECT_FALSE(read_visit_date("12/03/2025"));
}

// A date `days` before now in the service's writing.
std::string days_ago(int days) {
    const std::time_t t = std::time(nullptr) - days * 86'400;
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &tm);
    return text;
}

class AnalyticsStatusFallback : public ::testing::Test {
protected:
    void SetUp() override {
        server.on("GET", "/analytics/status", fakeapi::json(404, R"({"error":"not_found","message":"Not found"})"));
    }
    FakeApi server;
    ApiContext ctx = test::context_for(server);
};

TEST_F(AnalyticsStatusFallback, BuildsEachSiteFromItsMostRecentVisit) {
    const std::string recent = days_ago(2);
    server.on("GET", "/analytics", fakeapi::Handler([&](const fakeapi::Request& r) {
                  if (r.target.find("site=b&") != std::string::npos)
                      return fakeapi::json(200, R"({"site":"b","script":"<s b>","total":0,"rows":[]})");
                  return fakeapi::json(200, R"({"site":"a","script":"<s a>","total":40,"rows":[{"date":")" + recent +
                                                R"("}],"sites":[{"slug":"a","title":"A","url":"https://a.example"},)"
                                                R"({"slug":"b","title":"B","url":"https://b.example"}]})");
              }));
    ApiResult<AnalyticsStatus> r = fetch_analytics_status(ctx, "t");
    ASSERT_TRUE(r) << describe_api_error(r.error());
    const std::vector<fakeapi::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].target, "/analytics?site=&page=1&limit=1&sort_col=date&sort_dir=desc");
    EXPECT_EQ(requests[2].target, "/analytics?site=b&page=1&limit=1&sort_col=date&sort_dir=desc");
    ASSERT_EQ(r->sites.size(), 2u);
    EXPECT_EQ(r->sites[0], (AnalyticsStatusSite{"https://a.example", "A", "a", "<s a>", 40, 1,
                                                 analytics_visit_label(recent), "ok"}));
    EXPECT_EQ(r->sites[1], (AnalyticsStatusSite{"https://b.example", "B", "b", "<s b>", 0, 0, "", "missing"}));
}

TEST_F(AnalyticsStatusFallback, AFailedSiteRequestFailsTheWholeCall) {
    server.on("GET", "/analytics", fakeapi::Handler([](const fakeapi::Request& r) {
                  if (r.target.find("site=b&") != std::string::npos) return fakeapi::Reply{.raw = "garbage\r\n"};
                  return fakeapi::json(200, R"({"site":"a","sites":[{"slug":"a"},{"slug":"b"},{"slug":"c"}]})");
              }));
    ApiResult<AnalyticsStatus> r = fetch_analytics_status(ctx, "t");
    ASSERT_FALSE(r);
    EXPECT_TRUE(std::holds_alternative<ApiNetworkError>(r.error()));
    EXPECT_EQ(server.request_count(), 3u);  // site c is never asked
}

TEST_F(AnalyticsStatusFallback, NoListedSiteGivesAnEmptyList) {
    server.on("GET", "/analytics", fakeapi::json(200, R"({"site":""})"));
    ApiResult<AnalyticsStatus> r = fetch_analytics_status(ctx, "t");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->sites.empty());
    EXPECT_EQ(server.request_count(), 2u);
}

TEST(AnalyticsStatus, OnlyA404StartsTheFallback) {
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (int status : {500, 401, 403}) {
        SCOPED_TRACE(status);
        server.on("GET", "/analytics/status", fakeapi::json(status, R"({"code":"x"})"));
        const std::size_t before = server.request_count();
        ApiResult<AnalyticsStatus> r = fetch_analytics_status(ctx, "t");
        ASSERT_FALSE(r);
        ASSERT_NE(http_error(r.error()), nullptr);
        EXPECT_EQ(http_error(r.error())->status, status);
        EXPECT_EQ(server.request_count(), before + 1);
    }
    server.on("GET", "/analytics/status", fakeapi::json(200, R"({"ok":true,"sites":[{"slug":"a","state":"ok"}]})"));
    ApiResult<AnalyticsStatus> r = fetch_analytics_status(ctx, "t");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sites.at(0).slug, "a");
}

}  // namespace
}  // namespace pm
