// The statistics of a period built from demo visits: the bakery's figures
// at a fixed clock (worked out independently from the sampling rules), the
// window, ranking and page labels on small fixtures, and the series,
// summary, previous period and cross-analysis figures. Every object is read
// back as the program's LaStats.
#include <gtest/gtest.h>

#include "api/records_analytics.h"
#include "demo/demo_dates.h"
#include "demo/demo_fixture.h"
#include "demo/demo_la_series.h"
#include "demo/demo_la_stats.h"
#include "demo/demo_sites.h"

namespace pm::test {
namespace {

const std::string BAKERY = demo_site_address(DemoTrade::bakery, "fr");

LaStats stats_of(const nlohmann::json& value) {
    return read_record<LaStats>(value);
}

using Rows = std::vector<std::pair<std::string, std::int64_t>>;

Rows labels(const std::vector<LaItem>& items) {
    Rows rows;
    for (const LaItem& item : items) rows.emplace_back(item.label, item.total);
    return rows;
}

Rows keys(const std::vector<LaItem>& items) {
    Rows rows;
    for (const LaItem& item : items) rows.emplace_back(item.cle, item.total);
    return rows;
}

DemoVisit visit(Instant ts, std::string url, std::uint32_t device = 1, std::string ville = "Paris",
                std::string pays = "FR") {
    return {"82.1.2.3", std::move(url), std::move(ville), "75008", "Île-de-France", std::move(pays), ts, device};
}

TEST(DemoLaStats, TheBakerysThirtyDays) {
    const LaStats s = stats_of(demo_la_stats(demo_visits(BAKERY, DEMO_NOW), BAKERY, 30, DEMO_NOW));
    EXPECT_TRUE(s.colonnes);
    EXPECT_TRUE(s.evenements);
    EXPECT_EQ(s.jours, 30);
    EXPECT_EQ(s.mode, "nouveau");
    EXPECT_EQ(s.resume, (LaResume{597, 259, 11, 2, 88, 2.3, 40, 15.4}));
    EXPECT_EQ(labels(s.origines), (Rows{{"Google", 234}, {"Accès direct", 111}, {"Intelligences artificielles", 70},
                                        {"Sites référents", 50}, {"Réseaux sociaux", 41}, {"Bing", 39},
                                        {"Autres moteurs", 30}, {"Campagnes (utm)", 22}}));
    EXPECT_EQ(s.origines[0].cle, "google");
    EXPECT_EQ(labels(s.ia), (Rows{{"ChatGPT", 36}, {"Perplexity", 16}, {"Gemini", 11}, {"Copilot", 7}}));
    EXPECT_EQ(labels(s.pages), (Rows{{"/", 224}, {"/services.html", 104}, {"/tarifs.html", 73}, {"/contact.html", 68},
                                     {"/blog/referencement-local.html", 54}, {"/a-propos.html", 43},
                                     {"/blog/guide-seo-2026.html", 31}}));
    EXPECT_EQ(s.pages[0].cle, BAKERY + "/");
    EXPECT_EQ(labels(s.conversions),
              (Rows{{"Appel téléphone", 17}, {"Itinéraire / plan", 11}, {"E-mail", 6}, {"Formulaire envoyé", 6}}));
    EXPECT_EQ(labels(s.pays), (Rows{{"FR", 474}, {"BE", 38}, {"CA", 36}, {"CH", 28}, {"MA", 9}}));
    EXPECT_EQ(labels(s.villes), (Rows{{"Paris", 158}, {"Lyon", 87}, {"Marseille", 58}, {"Bordeaux", 47}, {"Lille", 47},
                                      {"Nantes", 45}, {"Bruxelles", 38}, {"Montréal", 36}, {"Toulouse", 32},
                                      {"Genève", 28}}));
    EXPECT_EQ(labels(s.moteurs), (Rows{{"Google", 234}, {"Bing", 39}, {"DuckDuckGo", 12}, {"Qwant", 12}, {"Ecosia", 6}}));
    EXPECT_EQ(labels(s.appareils), (Rows{{"Mobile", 308}, {"Ordinateur", 236}, {"Tablette", 53}}));
    EXPECT_EQ(keys(s.appareils), (Rows{{"2", 308}, {"1", 236}, {"3", 53}}));
    EXPECT_EQ(labels(s.navigateurs),
              (Rows{{"Chrome", 339}, {"Safari", 131}, {"Edge", 63}, {"Firefox", 53}, {"Samsung Internet", 11}}));
    EXPECT_TRUE(s.liens_sortants.empty());
    ASSERT_EQ(s.serie.size(), 30u);
    EXPECT_EQ(s.serie.back().date, "2026-11-15");
    EXPECT_EQ(s.serie.back().label, "dim. 15/11");
    EXPECT_EQ(s.serie.back().court, "15/11");
}

TEST(DemoLaStats, EqualCountsAreListedInByteOrder) {
    // The bakery's last 24 hours: pages and cities with equal counts.
    const LaStats s = stats_of(demo_la_stats(demo_visits(BAKERY, DEMO_NOW), BAKERY, 1, DEMO_NOW));
    EXPECT_EQ(s.resume.vues, 11);
    EXPECT_EQ(labels(s.pages), (Rows{{"/a-propos.html", 3}, {"/services.html", 3}, {"/", 2}, {"/blog/guide-seo-2026.html", 1},
                                     {"/blog/referencement-local.html", 1}, {"/contact.html", 1}}));
    EXPECT_EQ(labels(s.villes), (Rows{{"Paris", 3}, {"Genève", 2}, {"Lyon", 2}, {"Montréal", 2}, {"Bruxelles", 1},
                                      {"Toulouse", 1}}));
    EXPECT_EQ(labels(s.moteurs), (Rows{{"Google", 6}, {"Qwant", 1}}));
    EXPECT_EQ(labels(s.navigateurs), (Rows{{"Safari", 5}, {"Chrome", 4}, {"Edge", 1}, {"Samsung Internet", 1}}));
}

TEST(DemoLaStats, TheWindowStartsJustAfterTheCutoff) {
    const Instant cutoff = DEMO_NOW - 7 * DAY_SECONDS;
    const std::vector<DemoVisit> visits = {visit(cutoff + 1, "https://x.example/a"), visit(cutoff, "https://x.example/b")};
    const LaStats s = stats_of(demo_la_stats(visits, "https://x.example", 7, DEMO_NOW));
    EXPECT_EQ(s.resume.vues, 1);
    EXPECT_EQ(labels(s.pages), (Rows{{"/a", 1}}));
}

TEST(DemoLaStats, AnEmptyWindowHasEmptyTablesAndZeroFigures) {
    const std::vector<DemoVisit> old = {visit(DEMO_NOW - 8 * DAY_SECONDS, "https://x.example/")};
    for (const std::vector<DemoVisit>& visits : {std::vector<DemoVisit>{}, old}) {
        const LaStats s = stats_of(demo_la_stats(visits, "https://x.example", 7, DEMO_NOW));
        for (const auto* table : {&s.appareils, &s.pays, &s.villes, &s.pages, &s.origines, &s.ia, &s.moteurs, &s.reseaux,
                                  &s.referents, &s.campagnes, &s.navigateurs, &s.systemes, &s.ecrans, &s.langues,
                                  &s.entrees, &s.sorties, &s.conversions})
            EXPECT_TRUE(table->empty());
        EXPECT_EQ(s.resume, LaResume{});
        EXPECT_EQ(s.vitesse.mesures, 0);
        ASSERT_TRUE(s.precedent);
        EXPECT_EQ(s.precedent->resume, LaResume{});
    }
}

TEST(DemoLaStats, PlacesPagesEntriesAndExits) {
    const std::vector<DemoVisit> visits = {
        visit(DEMO_NOW - 10, "https://x.example", 2, "-", "-"),
        visit(DEMO_NOW - 20, "https://x.example/", 3),
        visit(DEMO_NOW - 30, "https://x.example/tarifs"),
        visit(DEMO_NOW - 40, "https://other.example/page"),
    };
    for (const char* site : {"https://x.example", "https://x.example///"}) {
        const LaStats s = stats_of(demo_la_stats(visits, site, 30, DEMO_NOW));
        EXPECT_EQ(s.resume.vues, 4) << site;
        EXPECT_EQ(labels(s.pays), (Rows{{"FR", 3}})) << "the blank place is not a country";
        EXPECT_EQ(labels(s.villes), (Rows{{"Paris", 3}}));
        EXPECT_EQ(keys(s.appareils), (Rows{{"1", 2}, {"2", 1}, {"3", 1}}));
        // The site itself, with or without "/", is "/"; another address keeps its key.
        EXPECT_EQ(labels(s.pages), (Rows{{"https://other.example/page", 1}, {"/", 1}, {"/", 1}, {"/tarifs", 1}})) << site;
        EXPECT_EQ(labels(s.entrees), (Rows{{"https://other.example/page", 1}, {"/", 1}})) << "positions 0 and 3";
        EXPECT_EQ(labels(s.sorties), (Rows{{"/tarifs", 1}})) << "position 2";
    }
    const LaStats two = stats_of(demo_la_stats({visits[0], visits[1]}, "https://x.example", 30, DEMO_NOW));
    EXPECT_EQ(two.entrees.size(), 1u);
    EXPECT_TRUE(two.sorties.empty());
}

TEST(DemoLaStats, OnlyADesktopComputerReadsTheDesktopSystemsAndScreens) {
    const auto one = [](std::uint32_t device) {
        return stats_of(demo_la_stats({visit(DEMO_NOW - 10, "https://x.example/", device)}, "https://x.example", 7,
                                      DEMO_NOW));
    };
    const LaStats phone = one(2), unknown = one(0), computer = one(1);
    EXPECT_EQ(keys(unknown.appareils), (Rows{{"1", 1}})) << "an unknown device counts as a computer";
    EXPECT_EQ(keys(unknown.systemes), keys(phone.systemes));
    EXPECT_EQ(keys(unknown.ecrans), keys(phone.ecrans));
    EXPECT_NE(keys(computer.systemes), keys(phone.systemes));
    EXPECT_NE(keys(computer.ecrans), keys(phone.ecrans));
}

TEST(DemoTopItems, RankByCountThenKeyUpToTheLimit) {
    const DemoCounts counts = {{"Qwant", 2}, {"DuckDuckGo", 2}, {"Google", 5}, {"Bing", 2}, {"Ecosia", 1}};
    EXPECT_EQ(demo_top_items(counts, 3),
              (nlohmann::json{{{"cle", "Google"}, {"label", "Google"}, {"total", 5}},
                              {{"cle", "Bing"}, {"label", "Bing"}, {"total", 2}},
                              {{"cle", "DuckDuckGo"}, {"label", "DuckDuckGo"}, {"total", 2}}}));
    EXPECT_EQ(demo_top_items(counts, 10).size(), 5u);
    EXPECT_TRUE(demo_top_items({}, 10).empty());
}

DemoWindow window_of(int64_t n, int64_t conversions, int64_t days = 30, Instant spacing = 60) {
    DemoWindow w{DEMO_NOW, days, {}, 0, conversions};
    for (int64_t i = 0; i < n; ++i) w.times.push_back(DEMO_NOW - 1 - i * spacing);
    w.duration_sum = n * 90;
    return w;
}

LaStats figures_of(const DemoWindow& w) {
    nlohmann::json stats = nlohmann::json::object();
    add_period_figures(stats, w);
    return stats_of(stats);
}

std::vector<std::int64_t> cross_counts(const LaStats& s, std::string_view id) {
    std::vector<std::int64_t> counts;
    for (const LaXBloc& block : read_la_x_blocs(s.croisements))
        if (block.id == id)
            for (const LaXLigne& line : block.lignes) counts.push_back(line.c.at(1).get<std::int64_t>());
    return counts;
}

TEST(DemoPeriodFigures, SummaryAndScaledCounts) {
    const LaStats hundred = figures_of(window_of(100, 3));
    EXPECT_EQ(hundred.resume, (LaResume{100, 43, 100, 2, 90, 2.3, 3, 7.0}));
    EXPECT_EQ(hundred.vitesse, (LaVitesse{43, 1850, 140, 0.05, 320, 82}));
    EXPECT_EQ(cross_counts(hundred, "x_ia"), (std::vector<std::int64_t>{2, 1, 1, 1, 1}));
    EXPECT_EQ(cross_counts(hundred, "x_rebond"), (std::vector<std::int64_t>{58, 51, 37, 29, 12}));
    // Halves round away from zero: 500 × 0.021 = 10.5.
    EXPECT_EQ(cross_counts(figures_of(window_of(500, 0)), "x_ia")[0], 11);

    const LaStats none = figures_of(window_of(0, 0));
    EXPECT_EQ(none.resume, LaResume{});
    EXPECT_EQ(none.vitesse.mesures, 0);
    EXPECT_EQ(cross_counts(none, "x_sources"), (std::vector<std::int64_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(cross_counts(none, "x_rebond"), (std::vector<std::int64_t>{58, 51, 37, 29, 12}));
    ASSERT_TRUE(none.precedent);
    EXPECT_EQ(none.precedent->resume, LaResume{});
    nlohmann::json sent = nlohmann::json::object();
    add_period_figures(sent, window_of(0, 0));
    EXPECT_EQ(sent["croisements"]["ok"], true);
    EXPECT_EQ(sent["croisements"]["ia"], true);
}

TEST(DemoPeriodFigures, CrossBlocksInTheirOrderWithBars) {
    const std::vector<LaXBloc> blocks = read_la_x_blocs(figures_of(window_of(100, 3)).croisements);
    ASSERT_EQ(blocks.size(), 4u);
    std::vector<std::string> ids;
    for (const LaXBloc& b : blocks) ids.push_back(b.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"x_ia", "x_rebond", "x_sources", "x_villes"})) << "key order";
    const LaXBloc& bounce = blocks[1];
    EXPECT_EQ(bounce.titre, "Pages qui font partir les visiteurs");
    EXPECT_EQ(bounce.colonnes, (std::vector<std::string>{"Page", "Rebond"}));
    EXPECT_EQ(bounce.lignes.front().l, "/honoraires");
    EXPECT_EQ(bounce.lignes.front().v, "58 % de rebond");
    EXPECT_FLOAT_EQ(bounce.lignes.front().r, 1.0f);
    EXPECT_FLOAT_EQ(bounce.lignes.back().r, 12.0f / 58);
    EXPECT_EQ(blocks[0].lignes[0].v, "2 vues");
    EXPECT_EQ(blocks[0].lignes[1].v, "1 vues") << "the service's words at any count";
    EXPECT_EQ(blocks[2].lignes[0].v, "4 contacts");
    EXPECT_EQ(blocks[2].lignes[4].v, "1 contacts");
    EXPECT_EQ(blocks[3].phrases, std::vector<std::string>{"Paris reste votre première ville, surtout via Google."});
}

TEST(DemoPeriodFigures, DailyPointsAtUtcPlusTwo) {
    // 15/11 at 23:00 UTC is already the 16th locally.
    const Instant now = DEMO_NOW + 13 * 3600;
    DemoWindow w{now, 3, {now - 10, now - 20, now - 30, now - 13 * 3600 - 10, DEMO_NOW - DAY_SECONDS, now - 3 * DAY_SECONDS + 5}, 0, 0};
    const LaStats s = figures_of(w);
    ASSERT_EQ(s.serie.size(), 3u);
    EXPECT_EQ(s.serie[0], (LaPoint{"2026-11-14", "sam. 14/11", "14/11", 1, 1}));
    EXPECT_EQ(s.serie[1], (LaPoint{"2026-11-15", "dim. 15/11", "15/11", 1, 1}));
    EXPECT_EQ(s.serie[2], (LaPoint{"2026-11-16", "lun. 16/11", "16/11", 3, 1}));
    EXPECT_EQ(s.resume.vues, 6) << "a visit of the window's first local day counts in no point";
    EXPECT_EQ(s.resume.vues_24h, 4);

    const std::vector<LaPoint>& before = s.precedent->serie;
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(s.precedent->du, "2026-11-11");
    EXPECT_EQ(s.precedent->au, "2026-11-13");
    EXPECT_EQ(before[2].vues, 2) << "0.74 × 3, rounded";

    // Five views give two visitors.
    EXPECT_EQ(figures_of(window_of(5, 0, 1)).serie[0].visiteurs, 2);
}

TEST(DemoPeriodFigures, OneDayComparesWithYesterday) {
    const LaStats s = figures_of(window_of(10, 0, 1));
    ASSERT_EQ(s.serie.size(), 1u);
    ASSERT_EQ(s.precedent->serie.size(), 1u);
    EXPECT_EQ(s.precedent->serie[0].date, "2026-11-14");
    EXPECT_EQ(s.precedent->serie[0].vues, 7) << "factor 0.7";
    EXPECT_EQ(s.precedent->du, s.precedent->au);
    EXPECT_EQ(s.precedent->jours, 1);
    EXPECT_EQ(s.precedent->resume, (LaResume{7, 2, 0, 0, 81, 3.5, 1, 50.0}));
    EXPECT_EQ(s.precedent->vitesse, (LaVitesse{2, 2150, 125, 0.05, 380, 74}));
}

}  // namespace
}  // namespace pm::test
