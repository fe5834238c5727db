// The statistics screen's cards built from one reply: trend badges and small
// texts, rings and ranked blocks, cross tables, visitor paths, the page-speed
// card, the chart with the previous period, the summary sentences and the
// header of the plain reply.
#include <gtest/gtest.h>

#include <limits>

#include "analytics/analytics_cards.h"
#include "app/logger.h"
#include "log_watch.h"
#include "text/brand.h"
#include "text/format.h"
#include "text/translate.h"
#include "text/view.h"
#include "test_support.h"

namespace pm {
namespace {

const std::string MINUS = "\u2212";

TEST(AnalyticsTrend, BadgesAgainstThePreviousValue) {
    test::ScopedLang fr("fr");
    const struct {
        double current, previous;
        bool lower_is_better;
        TrendBadge badge;
    } cases[] = {
        {0, 0, false, {}},
        {5, 0, false, {"nouveau", "nouveau", true}},
        {100.04, 100, false, {"egal", "= 0 %", true}},
        {100.06, 100, false, {"bon", "+0,1 %", true}},
        {90, 100, false, {"mauvais", MINUS + "10 %", false}},
        {90, 100, true, {"bon", MINUS + "10 %", false}},
        {110, 100, true, {"mauvais", "+10 %", true}},
        {1125, 1000, false, {"bon", "+13 %", true}},
        {203, 100, false, {"bon", "+103 %", true}},
        {1.5, 1, false, {"bon", "+50 %", true}},
        {1.05, 1, false, {"bon", "+5,0 %", true}},
        {13.345, 1, false, {"bon", "+" + format_thousands(1235) + " %", true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trend_badge(c.current, c.previous, c.lower_is_better), c.badge) << c.current << " / " << c.previous;
    test::ScopedLang en("en");
    EXPECT_EQ(trend_badge(100.06, 100, false).text, "+0.1 %");
}

TEST(AnalyticsTexts, DurationsDatesAndThePreviousPeriod) {
    const std::pair<std::int64_t, std::string> durations[] = {
        {0, "\u2014"}, {-4, "\u2014"}, {59, "59 s"}, {60, "1 min 00 s"}, {125, "2 min 05 s"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(duration_text(seconds), text) << seconds;
    const std::pair<std::string, std::string> dates[] = {
        {"2025-03-07", "07/03/2025"}, {"07/03/2025", "07/03/2025"}, {"", ""}, {"2025-03-07-1", "2025-03-07-1"}};
    for (const auto& [text, shown] : dates) EXPECT_EQ(date_text(text), shown) << text;
    const std::pair<int, std::string> words[] = {{1, "les 24 heures d'avant"},
                                                 {7, "la semaine d'avant"},
                                                 {30, "les 30 jours d'avant"},
                                                 {365, "l'année d'avant"}};
    for (const auto& [days, text] : words) EXPECT_EQ(previous_period_words(days), text) << days;
}

TEST(AnalyticsTexts, ACustomRangeIsInForceFromItsStartAlone) {
    using Range = std::optional<std::pair<std::string, std::string>>;
    const struct {
        const char* from;
        const char* to;
        Range range;
    } cases[] = {{"2025-01-05", "2025-02-04", Range({"2025-01-05", "2025-02-04"})},
                 {"2025-01-05", "", Range({"2025-01-05", ""})},
                 {"", "2025-02-04", std::nullopt},
                 {"", "", std::nullopt}};
    for (const auto& c : cases) {
        AnalyticsQuery query;
        query.du = c.from;
        query.au = c.to;
        query.jours = 7;
        EXPECT_EQ(custom_range(query), c.range) << c.from << " " << c.to;
        // While a range is in force the period has no day count of its own.
        EXPECT_EQ(stats_context(query, "").period_days, c.range ? 0 : 7);
    }
}

std::vector<LaPoint> days(std::size_t n, std::int64_t views = 1) {
    std::vector<LaPoint> points;
    for (std::size_t i = 0; i < n; ++i)
        points.push_back({"2025-01-" + std::to_string(i + 1), "jour " + std::to_string(i + 1), std::to_string(i + 1), views, 0});
    return points;
}

TEST(AnalyticsChart, APeriodIsAtMostThirtyOneBars) {
    const struct {
        std::size_t days, bars, last_days;
    } cases[] = {{0, 0, 0}, {30, 30, 1}, {31, 31, 1}, {32, 16, 2}, {90, 30, 3}, {100, 25, 4}, {365, 31, 5}};
    for (const auto& c : cases) {
        const std::vector<VisitPoint> bars = series_buckets(days(c.days, 2));
        ASSERT_EQ(bars.size(), c.bars) << c.days;
        if (bars.empty()) continue;
        EXPECT_EQ(bars.back().count, static_cast<std::int32_t>(2 * c.last_days)) << c.days;
    }
    const std::vector<VisitPoint> two = series_buckets(days(32));
    EXPECT_EQ(two[0], (VisitPoint{"2025-01-1", "1 \u2013 2", "1", 2}));
    EXPECT_EQ(series_buckets(days(3))[1].label, "jour 2");
    EXPECT_EQ(series_buckets({{"d", "l", "c", 3'000'000'000, 0}})[0].count, 2'147'483'647);
}

std::vector<BlockRow> rows_of(const std::vector<std::int64_t>& counts, const std::string& prefix = "r") {
    std::vector<BlockRow> rows;
    for (std::size_t i = 0; i < counts.size(); ++i)
        rows.push_back({prefix + std::to_string(i), counts[i], "key-" + std::to_string(i)});
    return rows;
}

TEST(AnalyticsBlocks, RingsShowTheirFirstRowsThenTheRest) {
    test::ScopedLang fr("fr");
    const struct {
        std::vector<std::int64_t> counts;
        std::vector<std::int32_t> values;  // the slices, "Autres" last
        std::string first_path;
        std::string total;
    } cases[] = {
        {{50, 30, 10, 5, 3, 2, 0}, {50, 30, 10, 5, 3, 2}, donut_segment_path(1, 179), "100"},
        {{50, 30, 10, 5, 3, 0, 0}, {50, 30, 10, 5, 3}, donut_segment_path(1, 50 * 360.0 / 98 - 1), "98"},
        {{0, 7, 0}, {0, 7, 0}, "", "7"},
        {{0, 0}, {0, 0}, "", "0"},
        {{-3, 4}, {0, 4}, "", "4"},
    };
    for (const auto& c : cases) {
        AnalyticsData data;
        data.block_rows["navigateurs"] = rows_of(c.counts);
        const std::optional<BreakdownView> view = breakdown_view(data, "navigateurs");
        ASSERT_TRUE(view && view->ring);
        std::vector<std::int32_t> values;
        for (const RingSlice& slice : view->slices.slices) values.push_back(slice.value);
        EXPECT_EQ(values, c.values) << c.counts.size();
        EXPECT_EQ(view->slices.slices.front().path, c.first_path) << c.counts.size();
        EXPECT_EQ(view->slices.total_text, c.total);
    }
    AnalyticsData data;
    data.block_rows["navigateurs"] = rows_of({50, 30, 10, 5, 3, 2, 0});
    const RingView ring = breakdown_view(data, "navigateurs")->slices;
    EXPECT_EQ(ring.slices[5].label, "Autres");
    EXPECT_EQ(ring.slices[5].key, "") << "the rest filters by nothing";
    // Every ring's legend row filters by its item: sources and browsers as
    // devices do.
    EXPECT_EQ(ring.slices[1].key, "key-1");
    data.block_rows["origines"] = rows_of({5, 4});
    EXPECT_EQ(breakdown_view(data, "origines")->slices.slices[0].key, "key-0");
    EXPECT_EQ(ring.slices[1].colour, "#10b981");
    data.block_rows["navigateurs"] = rows_of({0, 7, 0});
    EXPECT_EQ(breakdown_view(data, "navigateurs")->slices.slices[1].path, donut_segment_path(0, 360));
    EXPECT_FALSE(breakdown_view(data, "visites"));
}

TEST(AnalyticsBlocks, ListsRankAgainstTheLargestRowAndCarryEachItemsKey) {
    test::ScopedLang fr("fr");
    AnalyticsData data;
    std::vector<std::int64_t> counts;
    for (int i = 0; i < 30; ++i) counts.push_back(1000 - i);
    data.block_rows["pays"] = rows_of(counts, "pays ");
    data.block_rows["pays"][5].label = "xx";
    const struct {
        std::string search;
        std::size_t shown;
    } cases[] = {{"", 8}, {"  ", 8}, {"PAYS", 29}, {"zz", 0}};
    for (const auto& c : cases) {
        data.block_search["pays"] = c.search;
        const std::vector<RankedRow> rows = breakdown_view(data, "pays")->rows;
        ASSERT_EQ(rows.size(), c.shown) << c.search;
        if (c.shown > 1) {
            EXPECT_FLOAT_EQ(rows[1].ratio, 999.f / 1000.f) << c.search;
        }
    }
    data.block_search.clear();
    const std::vector<RankedRow> rows = breakdown_view(data, "pays")->rows;
    EXPECT_EQ(rows[0], (RankedRow{"key-0", "pays 0", format_thousands(1000), 1.f}));

    // Two rows of one label keep their own keys; a block of zeros has no bars.
    data.block_rows["pages"] = {{"/a", 0, "https://un.fr/a"}, {"/a", 0, "https://deux.fr/a"}};
    const std::vector<RankedRow> pages = breakdown_view(data, "pages")->rows;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].key, "https://deux.fr/a");
    EXPECT_EQ(pages[1].ratio, 0.f);
}

LaXBloc cross_block(const std::string& id, std::size_t lines) {
    LaXBloc block{id, "Titre " + id, "Aide", {}, {}, {}, {"Une phrase."}};
    for (std::size_t i = 0; i < lines; ++i) block.lignes.push_back({"ligne " + std::to_string(i), "1", 0.5f, {}});
    return block;
}

TEST(AnalyticsCross, EightLinesUnlessSearchedAndTwoCardsFirst) {
    AnalyticsData data;
    data.cross_blocks = {cross_block("x_ia", 30), cross_block("x_sources", 250), cross_block("x_villes", 1)};
    data.cross_blocks[2].lignes = {{"haut", "", 1.5f, {}}, {"bas", "", -0.2f, {}}};
    const struct {
        std::string search;
        std::size_t ia, sources;
    } cases[] = {{"", 8, 8}, {" ", 8, 8}, {"ligne", 30, 200}, {"ligne 1", 11, 111}};
    for (const auto& c : cases) {
        data.block_search["x_ia"] = data.block_search["x_sources"] = c.search;
        const CrossTablesView view = cross_tables_view(data);
        ASSERT_EQ(view.first.size(), 2u);
        EXPECT_EQ(view.first[0].lines.size(), c.ia) << c.search;
        EXPECT_EQ(view.first[1].lines.size(), c.sources) << c.search;
    }
    const CrossTablesView view = cross_tables_view(data);
    ASSERT_EQ(view.rest.size(), 1u);
    EXPECT_EQ(view.rest[0].key, "x_villes");
    EXPECT_EQ(view.rest[0].lines[0].ratio, 1.f);
    EXPECT_EQ(view.rest[0].lines[1].ratio, 0.f);
    EXPECT_EQ(view.rest[0].phrases, std::vector<std::string>{"Une phrase."});
    EXPECT_TRUE(view.shown());
    EXPECT_FALSE(cross_tables_view({}).shown());
}

// A cross line is found by its label, else by its first cell when that is a
// text; accents are searched without them, other letters as they are.
TEST(AnalyticsCross, SearchedByLabelOrFirstTextCell) {
    const std::vector<LaXLigne> lines = {
        {"Évry-Courcouronnes · Google", "3", 1.f, {"Évry-Courcouronnes", 3}},
        {"Accès direct", "2", 0.5f, {"Rouen", 2}},
        {"Réseaux sociaux", "1", 0.2f, {42, "Nantes"}},
        {"Cæsar", "1", 0.1f, {}},
    };
    const struct {
        const char* search;
        std::vector<std::string> kept;
    } cases[] = {
        {"  EVRY ", {"Évry-Courcouronnes · Google"}},
        {"rouen", {"Accès direct"}},        // the first cell is a text
        {"nantes", {}},                     // the first cell is a number: never searched
        {"42", {}},
        {"acces", {"Accès direct"}},
        {"æ", {"Cæsar"}},
        {"ae", {}},                         // æ is not folded
        {" ", {"Évry-Courcouronnes · Google", "Accès direct", "Réseaux sociaux", "Cæsar"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> kept;
        for (const LaXLigne& line : filter_cross_lines(lines, c.search)) kept.push_back(line.l);
        EXPECT_EQ(kept, c.kept) << "[" << c.search << "]";
    }
}

// The card's words are the UI language's: title, help and lines; a place
// name in a line, and the closing sentences, stay as the service wrote them.
TEST(AnalyticsCross, TextsInTheUiLanguage) {
    AnalyticsData data;
    data.cross_blocks = {{"x_villes", "Villes et sources", "D'où viennent vos visiteurs, ville par ville.", {}, {},
                          {{"Neuilly-sur-Seine · Accès direct", "1", 1.f, {}}},
                          {"Paris reste votre première ville, surtout via Google."}}};
    const struct {
        const char* lang;
        std::string title, help, line, sentence;
    } cases[] = {
        {"fr", "Villes et sources", "D'où viennent vos visiteurs, ville par ville.", "Neuilly-sur-Seine · Accès direct",
         "Paris reste votre première ville, surtout via Google."},
        {"de", "Städte und Quellen", "Woher Ihre Besucher kommen, Stadt für Stadt.", "Neuilly-sur-Seine · Direktzugriff",
         "Paris reste votre première ville, surtout via Google."},
        {"ja", "都市と流入元", "訪問者がどこから来ているか、都市ごとに。", "Neuilly-sur-Seine · 直接アクセス",
         "Paris reste votre première ville, surtout via Google."},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        const CrossTablesView view = cross_tables_view(data);
        ASSERT_EQ(view.first.size(), 1u);
        const CrossCardView& card = view.first[0];
        EXPECT_EQ(card.title, c.title) << c.lang;
        EXPECT_EQ(card.help, c.help) << c.lang;
        ASSERT_EQ(card.lines.size(), 1u);
        EXPECT_EQ(card.lines[0].label, c.line) << c.lang;
        EXPECT_EQ(card.phrases, std::vector<std::string>{c.sentence}) << c.lang;
    }
}

// A block's key names its search and its export: it stays as the service
// sent it, even where it reads like a word the tables translate.
TEST(AnalyticsCross, KeyIsNeverTranslated) {
    test::ScopedLang de("de");
    AnalyticsData data;
    data.cross_blocks = {cross_block("Villes", 20)};
    data.block_search["Villes"] = "ligne 1";
    const CrossTablesView view = cross_tables_view(data);
    ASSERT_EQ(view.first.size(), 1u);
    EXPECT_EQ(view.first[0].key, "Villes");
    EXPECT_EQ(view.first[0].lines.size(), 11u);  // "ligne 1" and "ligne 10" to "ligne 19": the search is found
}

TEST(AnalyticsPaths, HeaderGoalAndRecentVisits) {
    test::ScopedLang fr("fr");
    LaParcours paths;
    paths.jours = 30;
    paths.visites = 1;
    paths.une_page = 1;
    paths.suites = {{{"/", "/contact"}, 4, 12.5}, {{}, 1, 0}};
    paths.objectif = {"clics", 2, 3.26, {{{"/", "/devis"}, 2, 0}}};
    paths.recents = {{"hier", 0, "Google", true, "", "", {"/", "/tarifs"}, 3, true},
                     {"ce matin", 125, "", false, "Mobile", "Lyon", {"/"}, 0, false}};
    PathsView view = paths_view(paths);
    EXPECT_EQ(view.header,
              "1 visite sur les 30 derniers jours, dont 1 d'une seule page (le visiteur est reparti tout de suite).");
    EXPECT_EQ(view.paths[0], (PathRowView{"/  \u203a  /contact", "", "4 (12,5 %)", false, false}));
    EXPECT_EQ(view.paths[1].title, "");
    EXPECT_EQ(view.goal_text,
              "2 visites (3,3 %) avec un clic de contact (appel, e-mail, formulaire...). Le chemin le plus fréquent :");
    EXPECT_EQ(view.goal_paths[0].figure, "2");
    EXPECT_EQ(view.recent_visits[0], (PathRowView{"/  \u203a  /tarifs  +3", "hier \u00b7 Google", "", true, true}));
    EXPECT_EQ(view.recent_visits[1].subtitle, "ce matin \u00b7 Lyon \u00b7 Mobile \u00b7 2 min 05 s");

    paths.jours = 1;
    paths.visites = 0;
    paths.limite = true;
    paths.note = "Note du service.";
    paths.objectif.mode = "";
    view = paths_view(paths);
    EXPECT_EQ(view.header,
              "Aucune visite sur les dernières 24 h. Parcours calculés sur les 30 derniers jours au plus. Note du service.");
    EXPECT_EQ(view.goal_text,
              "Aucun visiteur n'a encore cliqué sur un contact ni ouvert une page contact, devis ou rendez-vous sur les "
              "dernières 24 h.");
}

LaStats speed_stats(double lcp, double measures = 10) {
    LaStats stats;
    stats.colonnes = true;
    stats.jours = 7;
    stats.vitesse = {measures, lcp, 150, 0.1, 900, 81.6};
    return stats;
}

TEST(AnalyticsSpeed, RatingsGaugesAndVerdict) {
    test::ScopedLang fr("fr");
    const struct {
        double lcp;
        std::int32_t level;
        std::string verdict_start;
    } cases[] = {{2500, 0, "Votre site s'affiche vite : 82 %"},
                 {2500.5, 1, "Votre site s'affiche correctement"},
                 {4000.5, 2, "Votre site est lent à s'afficher : seulement 82 %"}};
    for (const auto& c : cases) {
        const SpeedView view = speed_view(speed_stats(c.lcp));
        EXPECT_EQ(view.lcp.level, c.level) << c.lcp;
        EXPECT_TRUE(view.verdict.starts_with(c.verdict_start)) << view.verdict;
    }
    const SpeedView view = speed_view(speed_stats(3000));
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.lcp.text, "3000 ms");
    EXPECT_FLOAT_EQ(view.lcp.gauge, 0.5f);
    EXPECT_EQ(view.cls.text, "0.10");  // a point in French too
    {
        test::ScopedLang en("en");
        EXPECT_EQ(speed_view(speed_stats(3000)).cls.text, "0.10");
    }
    EXPECT_EQ(view.cls.level, 0);
    EXPECT_FLOAT_EQ(view.cls.gauge, 0.25f);
    EXPECT_EQ(view.ttfb.level, 1);
    EXPECT_EQ(view.summary, "82 % des pages s'affichent vite · 10 mesures");

    LaStats slower = speed_stats(3000);
    slower.precedent = LaPrecedent{};
    slower.precedent->vitesse = {5, 2000, 0, 0, 0, 0};
    EXPECT_TRUE(speed_view(slower).verdict.ends_with(" Il est plus lent que la semaine d'avant.")) << speed_view(slower).verdict;
    slower.vitesse.lcp = 2000.05;
    EXPECT_TRUE(speed_view(slower).verdict.ends_with("secondes.")) << "no change, no comparison";

    LaStats none = speed_stats(0, 0);
    EXPECT_FALSE(speed_view(none).shown);
    EXPECT_EQ(speed_view(none).verdict, "");
    EXPECT_EQ(speed_view(none).lcp.level, 0);
    LaStats old = speed_stats(3000);
    old.mode = "ancien";
    EXPECT_FALSE(speed_view(old).shown);
    EXPECT_EQ(speed_view(old).verdict, "");
    LaStats poor = speed_stats(3000);
    poor.vitesse.cls = 0.5;
    EXPECT_EQ(speed_view(poor).cls.level, 2);
    // Only the end of a gauge is capped: a value below the scale's start keeps
    // where it lies, and the drawn row gives it its sliver.
    LaStats below = speed_stats(-600);
    below.vitesse.ttfb = 5400;
    EXPECT_FLOAT_EQ(speed_view(below).lcp.gauge, -0.1f);
    EXPECT_FLOAT_EQ(speed_view(below).ttfb.gauge, 1.f);
    EXPECT_FLOAT_EQ(speed_view(poor).cls.gauge, 1.f);
}

// The visits' heading and the speed's verdict are translated once: the
// sentences the tables turned into the UI language are not looked up again,
// the service's note is translated on its own.
TEST(AnalyticsTexts, SentencesAreTranslatedOnce) {
    start_logging();  // into the test program's private configuration folder
    const test::LogWatch log;
    test::ScopedEnv report(REPORT_UNTRANSLATED_ENV, "1");
    test::ScopedLang de("de");
    LaParcours paths;
    paths.jours = 30;
    paths.visites = 580;
    paths.une_page = 232;
    paths.limite = true;
    paths.note = "Tableau de bord";
    EXPECT_EQ(paths_view(paths).header,
              translate("580 visites sur les 30 derniers jours, dont 232 d'une seule page (le visiteur est reparti tout "
                        "de suite).") +
                  " " + translate("Parcours calculés sur les 30 derniers jours au plus.") + " Dashboard");
    LaStats faster = speed_stats(2000);
    faster.precedent = LaPrecedent{};
    faster.precedent->vitesse = {5, 3000, 0, 0, 0, 0};
    EXPECT_EQ(speed_view(faster).verdict,
              translate("Votre site s'affiche vite : 82 % des pages en moins de 2,5 secondes.") + " " +
                  translate("Il est plus rapide que la semaine d'avant."));
    EXPECT_EQ(log.lines_starting("WARN " + std::string(UNTRANSLATED_REPORT_PREFIX)), std::vector<std::string>{});
}

LaStats period(double views, std::optional<double> previous_views) {
    LaStats stats;
    stats.colonnes = true;
    stats.evenements = true;
    stats.jours = 7;
    stats.resume.vues = views;
    stats.resume.visiteurs = views / 2;
    stats.vitesse.mesures = 4;
    stats.vitesse.lcp = 2000;
    if (previous_views) {
        stats.precedent = LaPrecedent{};
        stats.precedent->du = "2025-01-01";
        stats.precedent->au = "2025-01-07";
        stats.precedent->resume.vues = *previous_views;
        stats.precedent->resume.visiteurs = *previous_views / 2;
    }
    return stats;
}

TEST(AnalyticsComparison, LegendTrendsAndTheFirstSentence) {
    test::ScopedLang fr("fr");
    const StatsContext preset{"https://site.fr", std::nullopt, 7};
    const StatsContext custom{"https://site.fr", std::make_pair(std::string("2025-02-01"), std::string("2025-02-07")), 0};
    const struct {
        const char* name;
        LaStats stats;
        StatsContext context;
        bool shown;
        std::string legend;
        std::string views_kind;
        std::string first_sentence;
    } cases[] = {
        {"no previous period", period(40, std::nullopt), preset, false, "", "",
         "40 pages vues par 20 visiteurs sur la période."},
        {"a rise of 0.5 %", period(201, 200), preset, true, "En gris : la semaine d'avant (du 01/01/2025 au 07/01/2025)",
         "bon", "Vos pages vues ont augmenté de 0,5 % par rapport à la semaine d'avant."},
        {"stable", period(200.09, 200), preset, true, "En gris : la semaine d'avant (du 01/01/2025 au 07/01/2025)",
         "egal", "Vos pages vues sont stables par rapport à la semaine d'avant."},
        {"a custom range", period(25, 10), custom, true, "En gris : la période du 01/01/2025 au 07/01/2025", "bon",
         "Vos pages vues ont augmenté de 150 % par rapport à la période du 01/01/2025 au 07/01/2025."},
        {"nothing before", period(50, 0), preset, true,
         "Flèches de comparaison : aucune visite mesurée du 01/01/2025 au 07/01/2025. Elles s'afficheront dès qu'il y "
         "en aura.",
         "", "Premières visites : il n'y en avait aucune sur la semaine d'avant."},
        {"nothing at all", period(0, 0), preset, true, "En gris : la semaine d'avant (du 01/01/2025 au 07/01/2025)", "",
         "Aucune visite mesurée sur cette période. Vérifiez que le nouveau script Zeza Vevivozar est bien posé sur "
         "toutes vos pages."},
    };
    for (const auto& c : cases) {
        const StatsView view = stats_view(c.stats, c.context);
        EXPECT_EQ(view.comparison.shown, c.shown) << c.name;
        EXPECT_EQ(view.comparison.legend, c.legend) << c.name;
        EXPECT_EQ(view.comparison.trends.views.kind, c.views_kind) << c.name;
        ASSERT_FALSE(view.summary_sentences.empty());
        EXPECT_EQ(view.summary_sentences[0], c.first_sentence) << c.name;
    }
    // One day without a custom range names the 24 hours before.
    LaStats day = period(3, 2);
    day.jours = 1;
    EXPECT_EQ(stats_view(day, preset).summary_sentences[0],
              "Vos pages vues ont augmenté de 50 % par rapport aux 24 heures d'avant.");
    // The speed badges need measures on both sides.
    LaStats measured = period(201, 200);
    EXPECT_EQ(stats_view(measured, preset).comparison.trends.lcp, TrendBadge{});
    EXPECT_EQ(stats_view(measured, preset).comparison.trends.visitors.kind, "bon");
    measured.precedent->vitesse = {3, 2500, 0, 0, 0, 0};
    EXPECT_EQ(stats_view(measured, preset).comparison.trends.lcp.kind, "bon");
}

TEST(AnalyticsComparison, ThePreviousBarsShareTheAxis) {
    LaStats stats = period(12, 12);
    stats.serie = {{"a", "a", "a", 3, 0}, {"b", "b", "b", 9, 0}};
    stats.precedent->serie = {{"c", "c", "c", 12, 0}};
    const StatsView view = stats_view(stats, {"", std::nullopt, 7});
    const AxisTicks axis = axis_ticks(12);
    ASSERT_EQ(view.chart.bars.size(), 2u);
    EXPECT_FLOAT_EQ(view.chart.bars[0].ratio, 3.f / static_cast<float>(axis.max));
    EXPECT_EQ(view.chart.axis_labels, axis.labels);
    EXPECT_EQ(view.comparison.previous_values, std::vector<std::int32_t>{12});
    EXPECT_FLOAT_EQ(view.comparison.previous_ratios.at(0), 12.f / static_cast<float>(axis.max));
    EXPECT_TRUE(stats_view(LaStats{}, {}).chart.bars.empty());
}

TEST(AnalyticsSummary, TheSentencesAfterTheFirst) {
    test::ScopedLang fr("fr");
    LaStats stats = period(100, std::nullopt);
    stats.resume.duree_moyenne = 65;
    stats.resume.pages_par_visite = 2.26;
    stats.resume.conversions = 12;
    stats.resume.taux_conversion = 3.456;
    stats.origines = {{"inconnu", "", 50}, {"google", "", 0}, {"bing", " ", 30}, {"x", "Réseaux", -20}, {"y", "Y", 20}};
    const StatsView view = stats_view(stats, {});
    EXPECT_EQ(view.summary_sentences,
              (std::vector<std::string>{"100 pages vues par 50 visiteurs sur la période.",
                                        "Première source de visites : bing, avec 30 % de vos visites.",
                                        "En moyenne, chaque visiteur regarde 2,3 page(s) et reste 1 min 05 s par page.",
                                        "12 prise(s) de contact (appel, e-mail, formulaire…) : 3,5 % de vos visiteurs "
                                        "vous ont contacté."}));
    // The key figures keep their point where the sentences take the comma.
    EXPECT_EQ(view.figures.conversions, "12 (3.5 %)");
    EXPECT_EQ(view.figures.pages_per_visit, "2.3");
    stats.mode = "ancien";
    const StatsView old = stats_view(stats, {});
    EXPECT_EQ(old.summary_sentences.size(), 1u);
    EXPECT_TRUE(old.old_script);
    EXPECT_TRUE(old.conversions_unavailable);
}

// The lists that need the new script are shut while the statistics come
// from the old pixel or lack its columns, whatever the events say; the
// conversions also while the events alone are missing.
TEST(AnalyticsSummary, WhichListsTheStatisticsCanFill) {
    const struct {
        const char* mode;
        bool colonnes;
        bool evenements;
        bool old_script;
        bool conversions_unavailable;
    } cases[] = {
        {"nouveau", true, true, false, false},
        {"nouveau", true, false, false, true},
        {"nouveau", false, true, true, true},
        {"nouveau", false, false, true, true},
        {"ancien", true, true, true, true},
        {"", true, true, false, false},
    };
    for (const auto& c : cases) {
        LaStats stats = period(10, std::nullopt);
        stats.mode = c.mode;
        stats.colonnes = c.colonnes;
        stats.evenements = c.evenements;
        const StatsView view = stats_view(stats, {});
        const std::string name = std::string(c.mode) + (c.colonnes ? " colonnes" : "") + (c.evenements ? " evenements" : "");
        EXPECT_EQ(view.old_script, c.old_script) << name;
        EXPECT_EQ(view.conversions_unavailable, c.conversions_unavailable) << name;
    }
}

TEST(AnalyticsSummary, TheSentencesInAnotherLanguage) {
    test::ScopedLang en("en");
    const StatsContext preset{"", std::nullopt, 7};
    const struct {
        LaStats stats;
        std::string first;
    } cases[] = {
        {period(201, 200), "Your page views rose by 0.5 % compared with the week before."},
        {period(100, 200), "Your page views fell by 50 % compared with the week before."},
        {period(30, 0), "First visits: there were none over the week before."},
    };
    for (const auto& c : cases) EXPECT_EQ(stats_view(c.stats, preset).summary_sentences.at(0), c.first);
    // The tracking mode is kept in the UI language.
    LaStats fresh = period(3, 2);
    fresh.mode = "nouveau";
    const StatsView shown = stats_view(fresh, preset);
    EXPECT_EQ(shown.mode_text, "new");
    LaStats day = period(3, 2);
    day.jours = 1;
    EXPECT_EQ(stats_view(day, preset).summary_sentences.at(0),
              "Your page views rose by 50 % compared with the 24 hours before.");
    LaStats month = period(3, 2);
    month.jours = 30;
    EXPECT_EQ(stats_view(month, preset).summary_sentences.at(0),
              "Your page views rose by 50 % compared with the 30 days before.");
    EXPECT_EQ(stats_view(month, preset).comparison.legend, "In grey: the 30 days before (01/01/2025 to 07/01/2025)");
    // The key figures' durations too.
    test::ScopedLang ja("ja");
    LaStats timed = period(3, 2);
    timed.resume.duree_moyenne = 125;
    EXPECT_EQ(stats_view(timed, preset).figures.avg_duration, "2分05秒");
}

// The one-decimal key figures and the layout-shift score keep a point in
// every language; the sentences write their decimals with a comma in French
// alone. A count of one takes the singular.
TEST(AnalyticsSummary, NumbersAndCountsInTheLanguagesWay) {
    const struct {
        const char* lang;
        const char* pages_per_visit;
        const char* conversions;
        const char* cls;
        const char* pages_sentence;
        const char* one_contact;
    } cases[] = {
        {"fr", "2.3", "1 (13.9 %)", "0.05", "En moyenne, chaque visiteur regarde 2,3 page(s) et reste 1 min 05 s par page.",
         "1 prise(s) de contact (appel, e-mail, formulaire…) : 13,9 % de vos visiteurs vous ont contacté."},
        {"de", "2.3", "1 (13.9 %)", "0.05", "Im Durchschnitt sieht sich jeder Besucher 2.3 Seiten an und bleibt 1 Min. 05 s pro Seite.",
         "1 Kontaktaufnahme (Anruf, E-Mail, Formular…): 13.9 % Ihrer Besucher haben Sie kontaktiert."},
        {"en", "2.3", "1 (13.9 %)", "0.05", "On average, each visitor views 2.3 pages and stays 1 min 05 s per page.",
         "1 contact (call, e-mail, form…): 13.9 % of your visitors contacted you."},
        {"pt", "2.3", "1 (13.9 %)", "0.05", "Em média, cada visitante vê 2.3 páginas e fica 1 min 05 s por página.",
         "1 contacto (chamada, e-mail, formulário…): 13.9 % dos seus visitantes contactaram-no."},
    };
    for (const auto& c : cases) {
        test::ScopedLang current(c.lang);
        LaStats stats = period(100, std::nullopt);
        stats.resume.duree_moyenne = 65;
        stats.resume.pages_par_visite = 2.26;
        stats.resume.conversions = 1;
        stats.resume.taux_conversion = 13.94;
        stats.vitesse.cls = 0.05;
        const StatsView view = stats_view(stats, {});
        EXPECT_EQ(view.figures.pages_per_visit, c.pages_per_visit) << c.lang;
        EXPECT_EQ(view.figures.conversions, c.conversions) << c.lang;
        EXPECT_EQ(view.speed.cls.text, c.cls) << c.lang;
        ASSERT_EQ(view.summary_sentences.size(), 3u) << c.lang;
        EXPECT_EQ(view.summary_sentences[1], c.pages_sentence) << c.lang;
        EXPECT_EQ(view.summary_sentences[2], c.one_contact) << c.lang;
    }
    // The counts of the cross tables and the update ages.
    const struct {
        const char* lang;
        const char* french;
        const char* shown;
    } counts[] = {
        {"de", "1 vue", "1 Aufruf"},           {"de", "2 vues", "2 Aufrufe"},
        {"de", "1 contact", "1 Kontakt"},      {"de", "3 contacts", "3 Kontakte"},
        {"de", "il y a 1 mois", "vor 1 Monat"}, {"de", "il y a 4 mois", "vor 4 Monaten"},
        {"en", "1 vue", "1 view"},             {"en", "il y a 1 mois", "1 month ago"},
        {"es", "il y a 2 mois", "hace 2 meses"},
    };
    for (const auto& c : counts) {
        test::ScopedLang current(c.lang);
        EXPECT_EQ(translate(c.french), c.shown) << c.lang << ": " << c.french;
    }
}

TEST(AnalyticsPeriod, TheLabelFollowsTheRangeOrTheDays) {
    test::ScopedLang fr("fr");
    LaStats stats;
    stats.jours = 90;
    EXPECT_EQ(stats_view(stats, {"", std::nullopt, 30}).period_days, 90);
    EXPECT_EQ(stats_view(stats, {"", std::nullopt, 30}).period_label, "90 derniers jours");
    stats.jours = 0;
    EXPECT_EQ(stats_view(stats, {"", std::nullopt, 0}).period_days, 30);
    const StatsView custom = stats_view(stats, {"", std::make_pair(std::string("2025-02-01"), std::string("2025-02-07")), 0});
    EXPECT_EQ(custom.period_label, "Du 01/02/2025 au 07/02/2025");
    EXPECT_EQ(custom.period_days, 0);
}

AnalyticsInfo plain_reply() {
    AnalyticsInfo info;
    info.sites = {{"a", "Site A", "https://a.fr"}, {"b", "Site B", "https://b.fr"}};
    info.site = "b";
    info.site_url = "https://b.fr";
    info.script = "<script>service</script>";
    info.script_ancien = "<img service>";
    info.total = 120;
    info.page = 3;
    info.pages = 3;
    info.limit = 50;
    info.rows.resize(20);
    return info;
}

TEST(AnalyticsReply, DevicesShareAndRing) {
    test::ScopedLang fr("fr");
    const struct {
        std::map<std::string, std::int64_t> devices;
        std::string share;
        std::vector<std::string> paths;
    } cases[] = {
        {{}, "\u2014", {"", "", ""}},
        {{{"2", 5}}, "100 %", {"", donut_segment_path(0, 360), ""}},
        {{{"1", 1}, {"2", 1}, {"3", 1}}, "67 %",
         {donut_segment_path(1, 119), donut_segment_path(121, 239), donut_segment_path(241, 359)}},
        {{{"1", 2}, {"2", 1}, {"4", 9}, {"3", -2}}, "33 %", {donut_segment_path(1, 239), donut_segment_path(241, 359), ""}},
    };
    for (const auto& c : cases) {
        AnalyticsInfo info = plain_reply();
        info.devices = c.devices;
        const AnalyticsReplyView view = analytics_reply_view(info, {}, {});
        EXPECT_EQ(view.mobile_share_text, c.share);
        std::vector<std::string> paths;
        for (const RingSlice& slice : view.devices.slices) paths.push_back(slice.path);
        EXPECT_EQ(paths, c.paths) << c.share;
        EXPECT_EQ(view.devices.slices[0].label, "Ordinateur");
    }
}

TEST(AnalyticsReply, CountsNearTheLargestNumberStayInProportion) {
    test::ScopedLang fr("fr");
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    AnalyticsInfo info = plain_reply();
    info.devices = {{"1", most}, {"2", most}, {"3", most}};
    const AnalyticsReplyView view = analytics_reply_view(info, {}, {});
    EXPECT_EQ(view.mobile_share_text, "67 %");
    EXPECT_EQ(view.devices.slices[1].path, donut_segment_path(121, 239));
    EXPECT_EQ(view.devices.total_text, format_thousands(most));

    LaStats stats = period(100, std::nullopt);
    stats.origines = {{"google", "Google", most}, {"bing", "Bing", most}};
    EXPECT_EQ(stats_view(stats, {}).summary_sentences.at(1),
              "Première source de visites : Google, avec 50 % de vos visites.");

    const struct {
        std::int64_t total, count, sum;
    } sums[] = {{0, 5, 5}, {5, -3, 5}, {most - 1, 2, most}, {most, most, most}, {7, std::numeric_limits<std::int64_t>::min(), 7}};
    for (const auto& c : sums) EXPECT_EQ(add_count(c.total, c.count), c.sum) << c.total << " + " << c.count;
}

// The caption counts pages by the row limit the reply gives, whatever the
// request asked for: a reply with no limit (0) or -1 shows every row.
TEST(AnalyticsReply, TheVisitCaption) {
    test::ScopedLang fr("fr");
    const struct {
        std::int64_t total;
        std::int32_t page, reply_limit, asked_limit;
        std::size_t rows;
        std::string caption;
    } cases[] = {
        {0, 1, 10, 10, 0, "Aucune visite"},
        {1, 1, -1, -1, 1, "1 visite"},
        {2, 1, -1, -1, 2, "2 visites"},
        {120, 3, 50, 50, 20, "101 \u2013 120 sur 120 visites"},
        {100, 3, 50, 50, 0, "101 \u2013 101 sur 100 visites"},
        {120, 1, 0, 10, 10, "120 visites"},
        {120, 2, 25, 10, 25, "26 \u2013 50 sur 120 visites"},
        {40, 1, 50, -1, 40, "1 \u2013 40 sur 40 visites"},
    };
    for (const auto& c : cases) {
        AnalyticsInfo info = plain_reply();
        info.total = c.total;
        info.page = c.page;
        info.limit = c.reply_limit;
        info.rows.resize(c.rows);
        AnalyticsQuery query;
        query.limit = c.asked_limit;
        EXPECT_EQ(analytics_reply_view(info, query, {}).visits_caption, c.caption) << c.total << " by " << c.reply_limit;
    }
}

TEST(AnalyticsReply, SitesCodesAndPaging) {
    test::ScopedLang fr("fr");
    AnalyticsInfo info = plain_reply();
    AnalyticsReplyView view = analytics_reply_view(info, {}, {});
    EXPECT_FALSE(view.no_site);
    EXPECT_EQ(view.site_titles, (std::vector<std::string>{"Site A", "Site B"}));
    EXPECT_EQ(view.site_index, 1);
    {
        // A title reads as received, even one the catalogue has a row for;
        // an empty title stays empty.
        test::ScopedLang ja("ja");
        AnalyticsInfo sample = plain_reply();
        sample.sites = {{"corvel", "Boulangerie Corvel — pain artisanal à Lyon", "https://a.fr"},
                        {"boulangerie-corvel", "", "https://b.fr"}};
        EXPECT_EQ(analytics_reply_view(sample, {}, {}).site_titles,
                  (std::vector<std::string>{"Boulangerie Corvel — pain artisanal à Lyon", ""}));
    }
    EXPECT_EQ(view.script_tag, tracking_script_tag("https://b.fr"));
    EXPECT_EQ(view.pixel_tag,
              "<img src=\"https://www.pivomark.fr/?referencement=b-fr\" alt=\"Pivomark\" height=\"1\" width=\"1\" "
              "style=\"display:none\">");
    EXPECT_EQ(view.visits_page_size, 50);
    EXPECT_FALSE(view.stats);

    info.site = "inconnu";
    info.site_url = "   ";
    info.page = 0;
    info.pages = 0;
    info.limit = 0;
    view = analytics_reply_view(info, {}, {});
    EXPECT_EQ(view.site_index, 0);
    EXPECT_EQ(view.script_tag, "<script>service</script>");
    EXPECT_EQ(view.pixel_tag, "<img service>");
    EXPECT_EQ(view.visits_page, 1);
    EXPECT_EQ(view.visits_pages, 1);
    EXPECT_FALSE(view.visits_page_size);
    EXPECT_TRUE(analytics_reply_view({}, {}, {}).no_site);
}

}  // namespace
}  // namespace pm
