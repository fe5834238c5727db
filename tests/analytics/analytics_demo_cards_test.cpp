// The statistics cards built from the discovery mode's replies, for a week,
// a month and a quarter, with the previous period and without it: each card
// agrees with the figures of the reply it comes from.
#include <gtest/gtest.h>

#include <numeric>

#include "analytics/analytics_cards.h"
#include "analytics/export_table.h"
#include "api/records_analytics.h"
#include "demo/demo_analytics.h"
#include "demo/demo_fixture.h"
#include "demo/demo_router.h"
#include "demo/demo_sites.h"
#include "text/format.h"
#include "text/text.h"
#include "test_support.h"

namespace pm {
namespace {

AnalyticsInfo demo_reply(const std::string& query) {
    DemoState state{DemoClock{[] { return test::DEMO_NOW; }, [](std::chrono::nanoseconds) {}}};
    const DemoAnswer answer = demo_respond(state, "GET", "/analytics?" + query, nullptr);
    const auto* json = std::get_if<nlohmann::json>(&answer);
    if (!json) {
        ADD_FAILURE() << query << " failed";
        return {};
    }
    return test::read_record<AnalyticsInfo>(*json);
}

TEST(AnalyticsDemoCards, EveryCardAgreesWithItsReply) {
    test::ScopedLang fr("fr");
    const std::string site = make_site_slug(demo_site_address(DemoTrade::bakery, "fr"));
    for (int days : {7, 30, 90}) {
        for (bool compared : {true, false}) {
            const std::string name = std::to_string(days) + (compared ? " days compared" : " days alone");
            AnalyticsInfo info = demo_reply("site=" + site + "&page=1&limit=10&jours=" + std::to_string(days));
            ASSERT_TRUE(info.la) << name;
            if (!compared) info.la->precedent.reset();
            const LaStats stats = *info.la;
            AnalyticsQuery query;
            query.jours = days;
            query.limit = 10;
            const AnalyticsReplyView view = analytics_reply_view(info, query, {});
            ASSERT_TRUE(view.stats) << name;
            const StatsView& s = *view.stats;

            EXPECT_EQ(s.period_days, days) << name;
            EXPECT_EQ(s.period_label, period_label_text(days)) << name;
            EXPECT_EQ(s.figures.views, format_thousands(static_cast<std::int64_t>(stats.resume.vues))) << name;
            EXPECT_EQ(s.figures.visitors, format_thousands(static_cast<std::int64_t>(stats.resume.visiteurs))) << name;
            EXPECT_EQ(s.figures.avg_duration, duration_text(std::llround(stats.resume.duree_moyenne))) << name;

            // The chart: every day in one bar or another, at most 31 bars.
            const std::vector<VisitPoint> bars = series_buckets(stats.serie);
            ASSERT_EQ(s.chart.bars.size(), bars.size()) << name;
            EXPECT_LE(bars.size(), 31u);
            std::int64_t charted = 0, counted = 0;
            for (const BarChartRow& bar : s.chart.bars) {
                charted += bar.value;
                EXPECT_GE(bar.ratio, 0.f);
                EXPECT_LE(bar.ratio, 1.f) << name;
            }
            for (const LaPoint& point : stats.serie) counted += point.vues;
            EXPECT_EQ(charted, counted) << name;

            // The comparison, its badges and the first sentence.
            EXPECT_EQ(s.comparison.shown, compared) << name;
            EXPECT_EQ(s.comparison.legend.empty(), !compared) << name;
            if (compared) {
                const LaPrecedent& before = *stats.precedent;
                EXPECT_EQ(s.comparison.previous_values.size(), series_buckets(before.serie).size()) << name;
                if (before.resume.vues > 0) {
                    EXPECT_EQ(s.comparison.trends.views, trend_badge(stats.resume.vues, before.resume.vues, false)) << name;
                    EXPECT_TRUE(s.summary_sentences.at(0).starts_with("Vos pages vues")) << s.summary_sentences[0];
                }
                if (stats.vitesse.mesures > 0 && before.vitesse.mesures > 0)
                    EXPECT_EQ(s.comparison.trends.lcp, trend_badge(stats.vitesse.lcp, before.vitesse.lcp, true)) << name;
            } else {
                EXPECT_EQ(s.comparison.trends, TrendsView{}) << name;
                EXPECT_TRUE(s.comparison.previous_values.empty());
                EXPECT_EQ(s.summary_sentences.at(0), format_thousands(static_cast<std::int64_t>(stats.resume.vues)) +
                                                         " pages vues par " +
                                                         format_thousands(static_cast<std::int64_t>(stats.resume.visiteurs)) +
                                                         " visiteurs sur la période.")
                    << name;
            }
            EXPECT_EQ(s.speed.shown, stats.vitesse.mesures > 0) << name;
            EXPECT_EQ(s.speed.verdict.empty(), !(stats.vitesse.mesures > 0)) << name;
            EXPECT_EQ(s.paths.has_value(), stats.parcours.has_value()) << name;

            // Each block: its first rows in the reply's order, each with its item's key.
            ASSERT_EQ(view.blocks.size(), breakdown_blocks().size()) << name;
            for (std::size_t b = 0; b < view.blocks.size(); ++b) {
                const BlockInfo& block = breakdown_blocks()[b];
                const BreakdownView& shown = view.blocks[b];
                const std::vector<LaItem>& items = stats_items(stats, block.key);
                const std::size_t expected = std::min(items.size(), static_cast<std::size_t>(block.limit));
                if (shown.ring) {
                    ASSERT_GE(shown.slices.slices.size(), expected) << block.key;
                    std::int64_t total = 0;
                    for (const LaItem& item : items) total += std::max<std::int64_t>(item.total, 0);
                    EXPECT_EQ(shown.slices.total_text, format_thousands(total)) << block.key;
                    for (std::size_t i = 0; i < expected; ++i)
                        EXPECT_EQ(shown.slices.slices[i].key, items[i].cle) << block.key;
                } else {
                    ASSERT_EQ(shown.rows.size(), expected) << name << " " << block.key;
                    for (std::size_t i = 0; i < expected; ++i) {
                        EXPECT_EQ(shown.rows[i].key, items[i].cle) << block.key;
                        EXPECT_EQ(shown.rows[i].value, format_thousands(std::max<std::int64_t>(items[i].total, 0)));
                        EXPECT_LE(shown.rows[i].ratio, 1.f) << block.key;
                    }
                }
            }
            const std::size_t crossed = view.data.cross_blocks.size();
            EXPECT_EQ(view.cross_tables.first.size(), std::min<std::size_t>(crossed, 2)) << name;
            EXPECT_EQ(view.cross_tables.rest.size(), crossed - view.cross_tables.first.size()) << name;
            for (const auto* cards : {&view.cross_tables.first, &view.cross_tables.rest})
                for (const CrossCardView& card : *cards) EXPECT_LE(card.lines.size(), 8u) << card.key;

            // The header of the plain reply.
            EXPECT_EQ(view.total_text, format_thousands(info.total)) << name;
            EXPECT_EQ(view.site_address, info.site_url);
            EXPECT_FALSE(view.no_site);
        }
    }
}

}  // namespace
}  // namespace pm
