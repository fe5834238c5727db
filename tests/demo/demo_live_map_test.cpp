// The discovery mode's live map and visitor paths: the live-map reply and
// the statistics read with the program's readers, the towns framed on the
// map, counts that move from one minute to the next, and paths in every
// list of the paths tab.
#include <gtest/gtest.h>

#include "analytics/analytics_cards.h"
#include "analytics/live_map.h"
#include "api/endpoints_analytics.h"
#include "api/records_analytics.h"
#include "demo/demo_fixture.h"

namespace pm::test {
namespace {

class DemoLiveMap : public DemoFixture {};

TEST_F(DemoLiveMap, TownsOnTheMapWithCountsThatMove) {
    const LaCarteResp reply = read<LaCarteResp>("GET", "/analytics/carte?jours=30");
    const LaCarte& map = reply.carte;
    ASSERT_EQ(map.points.size(), 8u);
    EXPECT_TRUE(map.ia);
    EXPECT_EQ(map.minutes, 30);
    EXPECT_EQ(map.maj, "12:00");  // 10:00 UTC, shown at UTC+2 like the demo visits
    std::int32_t visitors = 0;
    for (const LaCartePoint& p : map.points) {
        EXPECT_TRUE(p.x > 0 && p.x < 360 && p.y > 0 && p.y < 143) << p.ville;
        visitors += p.visiteurs;
    }
    EXPECT_EQ(map.visiteurs, visitors + map.sans_position);
    const LiveMapView view = live_map_view(map);
    EXPECT_LT(view.view_width, 360) << "framed on the towns, from Montréal to Genève";
    EXPECT_TRUE(view.ia);

    now += 60;
    EXPECT_NE(read<LaCarteResp>("GET", "/analytics/carte").carte, map) << "a minute later the counts differ";
}

TEST_F(DemoLiveMap, TheStatisticsCarryTheMapAndThePaths) {
    const AnalyticsInfo info = read<AnalyticsInfo>("GET", "/analytics?jours=30");
    ASSERT_TRUE(info.la);
    ASSERT_TRUE(info.la->carte);
    EXPECT_EQ(*info.la->carte, read<LaCarteResp>("GET", "/analytics/carte").carte);
    ASSERT_TRUE(info.la->parcours);
    const PathsView paths = paths_view(*info.la->parcours);
    EXPECT_EQ(paths.paths.size(), 5u);
    EXPECT_EQ(paths.goal_paths.size(), 3u);
    ASSERT_EQ(paths.recent_visits.size(), 5u);
    EXPECT_TRUE(paths.recent_visits[0].contact);
    EXPECT_TRUE(paths.recent_visits[1].ia);
    EXPECT_NE(paths.header.find("d'une seule page"), std::string::npos) << paths.header;
    EXPECT_NE(paths.goal_text.find("page contact"), std::string::npos) << paths.goal_text;
}

}  // namespace
}  // namespace pm::test
