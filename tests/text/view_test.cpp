#include "text/view.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "text/translate.h"

namespace pm {
namespace {

using Labels = std::array<std::string, 5>;
const std::string NB = "\u00A0";

TEST(AxisTicks, RoundsTheAxisToAFriendlyStep) {
    const struct {
        int32_t largest;
        int32_t max;
        Labels labels;
    } cases[] = {
        {-7, 4, {"4", "3", "2", "1", "0"}},
        {0, 4, {"4", "3", "2", "1", "0"}},
        {4, 4, {"4", "3", "2", "1", "0"}},
        {5, 8, {"8", "6", "4", "2", "0"}},
        {9, 10, {"10", "8", "5", "3", "0"}},
        {10, 10, {"10", "8", "5", "3", "0"}},
        {11, 20, {"20", "15", "10", "5", "0"}},
        {100, 100, {"100", "75", "50", "25", "0"}},
        {101, 200, {"200", "150", "100", "50", "0"}},
        {1000, 1000, {"1" + NB + "000", "750", "500", "250", "0"}},
        {1234, 2000, {"2" + NB + "000", "1" + NB + "500", "1" + NB + "000", "500", "0"}},
        {999999, 1000000, {"1" + NB + "000" + NB + "000", "750" + NB + "000", "500" + NB + "000", "250" + NB + "000", "0"}},
        {INT32_MAX, INT32_MAX, {"4" + NB + "000" + NB + "000" + NB + "000", "3" + NB + "000" + NB + "000" + NB + "000",
                                "2" + NB + "000" + NB + "000" + NB + "000", "1" + NB + "000" + NB + "000" + NB + "000", "0"}},
    };
    for (const auto& c : cases) {
        const AxisTicks t = axis_ticks(c.largest);
        EXPECT_EQ(t.max, c.max) << c.largest;
        EXPECT_EQ(t.labels, c.labels) << c.largest;
    }
    test::ScopedLang en("en");
    EXPECT_EQ(axis_ticks(1234).labels[1], "1,500");
}

TEST(BarChart, RatiosAreAgainstTheAxisMaximum) {
    const BarChart chart = bar_chart_rows({{"Lundi", "L", 50}, {"Mardi", "M", 100}, {"Mercredi", "M", -10}});
    EXPECT_EQ(chart.ticks, (Labels{"100", "75", "50", "25", "0"}));
    ASSERT_EQ(chart.rows.size(), 3u);
    EXPECT_EQ(chart.rows[0].label, "Lundi");
    EXPECT_EQ(chart.rows[0].short_label, "L");
    EXPECT_FLOAT_EQ(chart.rows[0].ratio, 0.5f);
    EXPECT_FLOAT_EQ(chart.rows[1].ratio, 1.0f);
    EXPECT_FLOAT_EQ(chart.rows[2].ratio, -0.1f);
    EXPECT_EQ(chart.rows[2].value, -10);

    const BarChart negatives = bar_chart_rows({{"a", "a", -3}, {"b", "b", -8}});
    EXPECT_FLOAT_EQ(negatives.rows[1].ratio, -2.0f);  // the axis of 4
    const BarChart empty = bar_chart_rows({});
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.ticks, (Labels{"4", "3", "2", "1", "0"}));
}

// A chart's days name their weekday in the UI language, whichever chart
// shows them.
TEST(BarChart, DaysNameTheirWeekdayInTheUiLanguage) {
    const struct {
        const char* lang;
        const char* label;
        const char* shown;
    } cases[] = {
        {"fr", "jeu. 17/12", "jeu. 17/12"}, {"de", "jeu. 17/12", "Do. 17/12"}, {"en", "dim. 15/11", "Sun 15/11"},
        {"ja", "jeu. 17/12", "17/12(木)"},   {"he", "sam. 14/11", "שבת 14/11"}, {"pt", "lun. 16/11", "seg. 16/11"},
        // Anything else the service may write stays as it is.
        {"de", "17/12", "17/12"},           {"de", "Woche 51", "Woche 51"},   {"de", "", ""},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(bar_chart_rows({{c.label, "", 1}}).rows.at(0).label, c.shown) << c.lang << " " << c.label;
    }
}

TEST(DonutSegment, PathsAreByteExact) {
    EXPECT_EQ(donut_segment_path(0, 90),
              "M 50.000 4.000 A 46 46 0 0 1 96.000 50.000 L 78.000 50.000 A 28 28 0 0 0 50.000 22.000 Z");
    EXPECT_EQ(donut_segment_path(90, 180),
              "M 96.000 50.000 A 46 46 0 0 1 50.000 96.000 L 50.000 78.000 A 28 28 0 0 0 78.000 50.000 Z");
    EXPECT_EQ(donut_segment_path(0, 180),
              "M 50.000 4.000 A 46 46 0 0 1 50.000 96.000 L 50.000 78.000 A 28 28 0 0 0 50.000 22.000 Z");
    EXPECT_EQ(donut_segment_path(0, 180.5).substr(0, 28), "M 50.000 4.000 A 46 46 0 1 1");
    const std::string full = "M 50 4 A 46 46 0 1 1 49.99 4 Z M 50 22 A 28 28 0 1 0 50.01 22 Z";
    EXPECT_EQ(full.size(), 63u);
    EXPECT_EQ(donut_segment_path(0, 359.9), full);
    EXPECT_EQ(donut_segment_path(-10, 400), full);
    EXPECT_NE(donut_segment_path(0, 359.8), full);
    EXPECT_EQ(donut_segment_path(45, 135),
              "M 82.527 17.473 A 46 46 0 0 1 82.527 82.527 L 69.799 69.799 A 28 28 0 0 0 69.799 30.201 Z");
}

TEST(EngineNames, KnownKeysInAnyCase) {
    const struct {
        const char* key;
        const char* name;
    } cases[] = {
        {"ChatGPT", "ChatGPT"}, {"CHATGPT", "ChatGPT"}, {"chatgpt", "ChatGPT"}, {"google", "Google"},
        {"Perplexity", "Perplexity"}, {"QWANT", "Qwant"}, {"duckduckgo", "Duckduckgo"}, {"Bing ", "Bing "},
        {"", ""}, {"éCOSIA", "Écosia"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine_display_name(c.key), c.name) << c.key;
}

TEST(EngineRows, SelectionNeedsAnAvailableEngine) {
    const std::vector<EngineDto> engines = {
        {"google", "Google", false, true, ""},
        {"chatgpt", "ChatGPT", true, false, "Réservé au pack Pro"},
        {"Bing", "Bing", false, true, ""},
    };
    const auto rows = engines_to_rows(engines, {"GOOGLE", "chatgpt", "bing"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].selected);
    EXPECT_FALSE(rows[1].selected);  // not available, although listed
    EXPECT_TRUE(rows[1].geo);
    EXPECT_EQ(rows[1].locked_reason, "Réservé au pack Pro");
    EXPECT_TRUE(rows[2].selected);
    EXPECT_EQ(rows[2].key, "Bing");
    for (const auto& r : engines_to_rows(engines, {})) EXPECT_FALSE(r.selected);
    EXPECT_FALSE(engines_to_rows(engines, {"googlé"})[0].selected);
}

TEST(EngineProgress, StateWordsFollowTheActiveEngine) {
    ProcessDto process;
    process.active_engine = "Google";
    process.engines = {
        {"google", "", 1, 5, 20},    // key empty: the engine stands in
        {"Bing", "bing", 3, 3, 100}, // done whatever the active engine
        {"yahoo", "yahoo", 0, 0, 0}, // total 0 never counts as done
        {"", "GOOGLE", 0, 2, 0},     // a key equals it once both are lower-cased
        {"GOOGLE", "", 0, 2, 0},     // an engine equals it without ASCII case
        {"Google Search", "GOOGLE", 0, 2, 0}, // the key alone tells, whatever the name
        {"Bing", "BING", 0, 2, 0},   // another engine waits
    };
    const auto rows = engine_progress_rows(process);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].key, "google");
    EXPECT_EQ(rows[0].label, "Google");
    EXPECT_EQ(rows[0].state, "running");
    EXPECT_EQ(rows[0].done, 1);
    EXPECT_EQ(rows[0].total, 5);
    EXPECT_EQ(rows[0].progress, 20);
    EXPECT_EQ(rows[1].state, "done");
    EXPECT_EQ(rows[1].label, "Bing");
    EXPECT_EQ(rows[2].state, "waiting");
    EXPECT_EQ(rows[3].state, "running");
    EXPECT_EQ(rows[3].label, "Google");
    EXPECT_EQ(rows[3].key, "google") << "keys reach the cards in lower case";
    EXPECT_EQ(rows[4].state, "running");
    EXPECT_EQ(rows[4].key, "google");
    EXPECT_EQ(rows[5].state, "running");
    EXPECT_EQ(rows[5].key, "google");
    EXPECT_EQ(rows[5].label, "Google search");
    EXPECT_EQ(rows[6].state, "waiting");
    EXPECT_EQ(rows[6].key, "bing");
    EXPECT_EQ(rows[1].key, "bing");

    process.active_engine = "yahoo";
    EXPECT_EQ(engine_progress_rows(process)[2].state, "running");
    process.active_engine = "";
    for (const auto& r : engine_progress_rows(process)) EXPECT_NE(r.state, "running");

    // An engine's name is shown as it is named, whatever the UI language,
    // even one that reads like a text of the program; the key and the state
    // word stay the words the engine card compares.
    test::ScopedLang en("en");
    process.active_engine = "tableau de bord";
    process.engines = {{"", "Tableau de bord", 0, 2, 0}};
    EXPECT_EQ(engine_progress_rows(process)[0].key, "tableau de bord");
    EXPECT_EQ(engine_progress_rows(process)[0].label, "Tableau de bord");
    EXPECT_EQ(engine_progress_rows(process)[0].state, "running");
}

std::vector<std::string> texts(const std::vector<JobLogRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.text);
    return out;
}

TEST(JobLog, StoresEachLineOnceNewestFirst) {
    clear_job_log();
    const std::vector<LogDto> poll = {
        {1, "Connexion à Google", "google", "", "10:00:01", 5},
        {2, "Envoi du sitemap", "google", "", "10:00:02", 10},
        {3, "Terminé", "google", "", "10:00:03", -1},
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts(job_log_rows(poll)), (Texts{"Connexion à Google", "Envoi du sitemap", "Terminé"}));
    const auto rows = job_log_rows(poll);  // the same poll again adds nothing
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].percent, "5");
    EXPECT_EQ(rows[2].percent, "");
    EXPECT_EQ(rows[0].time, "10:00:01");
    EXPECT_EQ(rows[0].engine, "");

    // Lines without an id are known by their time and text.
    job_log_rows({{0, "Pause", "", "", "10:01:00", 50}});
    EXPECT_EQ(job_log_rows({{-4, "Pause", "bing", "x", "10:01:00", 60}, {4, "Reprise", "", "", "10:02:00", 60}}).size(), 5u);
    EXPECT_EQ(texts(job_log_rows({})), (Texts{"Reprise", "Pause", "Connexion à Google", "Envoi du sitemap", "Terminé"}));

    clear_job_log();
    std::vector<LogDto> many;
    for (int i = 1; i <= 501; ++i) many.push_back({i, "ligne " + std::to_string(i), "", "", "", i % 100});
    const auto capped = job_log_rows(many);
    ASSERT_EQ(capped.size(), 500u);
    EXPECT_EQ(capped.front().text, "ligne 1");   // stored last: the poll is read from its end
    EXPECT_EQ(capped.back().text, "ligne 500");  // "ligne 501" was stored first and dropped
    clear_job_log();
    EXPECT_TRUE(job_log_rows({}).empty());
}

// A stored line is translated each time the rows are made: after a change
// of language the lines of the running job read in the new one.
TEST(JobLog, RowsReadInTheLanguageOfTheMoment) {
    clear_job_log();
    {
        test::ScopedLang en("en");
        EXPECT_EQ(texts(job_log_rows({{1, "Terminé", "google", "", "10:00:03", 100}})), std::vector<std::string>{"Done"});
    }
    {
        test::ScopedLang de("de");
        EXPECT_EQ(texts(job_log_rows({})), std::vector<std::string>{"Fertig"});
    }
    EXPECT_EQ(texts(job_log_rows({})), std::vector<std::string>{"Terminé"});
    clear_job_log();
}

TEST(SiteCount, CountsInWords) {
    // The plural starts at 2: below it, negative counts included, one site.
    const struct {
        int64_t n;
        std::string text;
    } cases[] = {
        {0, "0 site"}, {1, "1 site"}, {2, "2 sites"}, {-1, "-1 site"}, {-2, "-2 site"},
        {1500, "1" + NB + "500 sites"},
    };
    for (const auto& c : cases) EXPECT_EQ(site_count_text(c.n), c.text) << c.n;
    test::ScopedLang en("en");
    EXPECT_EQ(site_count_text(1500), "1,500 sites");
    // The word stays French until the text that holds it is translated.
    test::ScopedLang de("de");
    EXPECT_EQ(site_count_text(3), "3 sites");
    EXPECT_EQ(translate(site_count_text(1)), "1 Website");
    EXPECT_EQ(translate(site_count_text(3)), "3 Websites");
}

}  // namespace
}  // namespace pm
