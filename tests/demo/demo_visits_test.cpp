// The demo visit generator at a fixed clock: the visits of the bakery site
// match those worked out independently from the generator's rules (seed,
// draws, tables), and the edge cases of addresses and clocks; the local
// time texts of the journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "demo/demo_dates.h"
#include "demo/demo_fixture.h"
#include "demo/demo_sites.h"
#include "demo/demo_visits.h"

namespace pm::test {
namespace {

const std::string BAKERY = demo_site_address(DemoTrade::bakery, "fr");

bool same_visit(const DemoVisit& a, const DemoVisit& b) {
    return a.ip == b.ip && a.url == b.url && a.ville == b.ville && a.cp == b.cp && a.region == b.region &&
           a.pays == b.pays && a.ts == b.ts && a.device == b.device;
}

TEST(DemoVisits, TheBakerysVisitsAtAFixedClock) {
    const std::vector<DemoVisit> visits = demo_visits(BAKERY, DEMO_NOW);
    ASSERT_EQ(visits.size(), 1066u);
    const DemoVisit newest{"78.97.110.138", BAKERY + "/services.html", "Toulouse", "31000", "Occitanie", "FR",
                           1794724528, 1};
    const DemoVisit second{"78.137.113.105", BAKERY + "/blog/referencement-local.html", "Paris", "75008",
                           "Île-de-France", "FR", 1794722653, 2};
    const DemoVisit third{"90.37.120.98", BAKERY + "/blog/guide-seo-2026.html", "Montréal", "H2X", "Québec", "CA",
                          1794721758, 2};
    const DemoVisit oldest{"78.130.100.53", BAKERY + "/", "Paris", "75008", "Île-de-France", "FR", 1789576688, 1};
    EXPECT_TRUE(same_visit(visits[0], newest));
    EXPECT_TRUE(same_visit(visits[1], second));
    EXPECT_TRUE(same_visit(visits[2], third));
    EXPECT_TRUE(same_visit(visits.back(), oldest));

    EXPECT_TRUE(std::is_sorted(visits.begin(), visits.end(), [](const auto& a, const auto& b) { return a.ts > b.ts; }));
    EXPECT_LE(visits.front().ts, DEMO_NOW);
    EXPECT_GT(visits.back().ts, DEMO_NOW - 60 * DAY_SECONDS);
    std::map<std::uint32_t, int> devices;
    for (const DemoVisit& v : visits) ++devices[v.device];
    EXPECT_EQ(devices, (std::map<std::uint32_t, int>{{1, 420}, {2, 567}, {3, 79}}));
}

TEST(DemoVisits, TheSameAddressAndSecondGiveTheSameVisitsAndTimesMoveWithTheClock) {
    const std::vector<DemoVisit> a = demo_visits(BAKERY, DEMO_NOW);
    const std::vector<DemoVisit> b = demo_visits(BAKERY, DEMO_NOW);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), same_visit));
    // An hour later the same day: each visit keeps its age.
    const std::vector<DemoVisit> later = demo_visits(BAKERY, DEMO_NOW + 3600);
    ASSERT_EQ(later.size(), a.size());
    EXPECT_EQ(later[0].ts, a[0].ts + 3600);
    EXPECT_EQ(later[0].ip, a[0].ip);
}

TEST(DemoVisits, DailyCountsFollowTheWeekdays) {
    const std::vector<DemoVisit> visits = demo_visits(BAKERY, DEMO_NOW);
    std::map<int64_t, int> per_offset;
    for (const DemoVisit& v : visits) ++per_offset[(DEMO_NOW - v.ts) / DAY_SECONDS];
    ASSERT_EQ(per_offset.size(), 60u);
    const int64_t today = DEMO_NOW / DAY_SECONDS;  // a Sunday
    for (const auto& [offset, count] : per_offset) {
        const int64_t weekday = ((today + 4 - offset) % 7 + 7) % 7;
        const bool weekend = weekday == 0 || weekday == 6;
        EXPECT_GE(count, weekend ? 5 : 9) << offset;
        EXPECT_LE(count, weekend ? 19 : 32) << offset;
    }
}

TEST(DemoVisits, AddressesAndClocks) {
    // No address: the pages are the bare paths.
    const std::vector<DemoVisit> bare = demo_visits("", DEMO_NOW);
    EXPECT_EQ(bare.size(), 1093u);
    EXPECT_EQ(bare[0].url, "/services.html");

    // A trailing "/" is hashed but not kept in the page addresses.
    const std::vector<DemoVisit> plain = demo_visits("https://shop.example", DEMO_NOW);
    const std::vector<DemoVisit> slash = demo_visits("https://shop.example/", DEMO_NOW);
    const std::vector<DemoVisit> slashes = demo_visits("https://shop.example///", DEMO_NOW);
    EXPECT_EQ(plain.size(), 1033u);
    EXPECT_EQ(slash.size(), 1064u);
    EXPECT_EQ(plain[0].ip, "176.79.29.126");
    EXPECT_EQ(slash[0].ip, "78.54.158.236");
    EXPECT_EQ(slash[0].url, "https://shop.example/services.html");
    for (const DemoVisit& v : slashes) EXPECT_FALSE(v.url.starts_with("https://shop.example//")) << v.url;

    // A clock before 1970 counts as the epoch itself.
    const std::vector<DemoVisit> early = demo_visits("https://x.fr", -5);
    ASSERT_EQ(early.size(), 1035u);
    EXPECT_EQ(early.front().ts, -2268);
    EXPECT_EQ(early.back().ts, -5181610);

    // The blank place gives "-" everywhere.
    const auto blank = std::find_if(plain.begin(), plain.end(), [](const DemoVisit& v) { return v.ville == "-"; });
    ASSERT_NE(blank, plain.end());
    EXPECT_EQ(blank->cp, "-");
    EXPECT_EQ(blank->region, "-");
    EXPECT_EQ(blank->pays, "-");
}

TEST(DemoLocalTime, IsTwoHoursAheadOfUtcInBothForms) {
    const struct {
        Instant ts;
        const char* iso;
        const char* journal;
    } cases[] = {
        {0, "1970-01-01 02:00:00", "01/01/1970 02:00:00"},
        {79200, "1970-01-02 00:00:00", "02/01/1970 00:00:00"},
        {-7201, "1969-12-31 23:59:59", "31/12/1969 23:59:59"},
        {1793689507, "2026-11-03 09:05:07", "03/11/2026 09:05:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(demo_local_time_text(c.ts, true), c.iso) << c.ts;
        EXPECT_EQ(demo_local_time_text(c.ts, false), c.journal) << c.ts;
    }
    EXPECT_EQ(demo_local_day(79199), 0);
    EXPECT_EQ(demo_local_day(79200), 1);
    EXPECT_EQ(demo_local_day(-7201), -1);
}

}  // namespace
}  // namespace pm::test
