// The referencing builders: job steps, the process status read back as the
// program's ProcessDto, the engine lists, the dashboard feeds, the
// automatic-update and sitemap site lists, the date labels and the sitemap
// file.
#include <gtest/gtest.h>

#include "api/records_engines.h"
#include "api/records_majauto.h"
#include "api/records_process.h"
#include "api/records_tools.h"
#include "api/records_visit_point.h"
#include "demo/demo_dates.h"
#include "demo/demo_fixture.h"
#include "demo/demo_jobs.h"
#include "demo/demo_sites.h"
#include "api/records_sites.h"
#include "text/translate.h"

namespace pm::test {
namespace {

using Jobs = DemoFixture;

ProcessDto status_of(const DemoJob& job, Instant now) {
    return read_record<ProcessDto>(demo_process_status(job, now));
}

std::vector<std::string> ten_keywords() {
    std::vector<std::string> k;
    for (int i = 1; i <= 10; ++i) k.push_back("mot " + std::to_string(i));
    return k;
}

DemoJob referencing_job(std::size_t position) {
    return {"new", "https://shop.example",
            build_referencing_steps("https://shop.example", "Titre", "Description", ten_keywords(),
                                    {"google", "chatgpt"}),
            position, false};
}

TEST(ReferencingSteps, GeneralStepsAroundFourStepsPerKeywordAndEngine) {
    const std::vector<DemoStep> steps = referencing_job(0).steps;
    ASSERT_EQ(steps.size(), 84u);
    EXPECT_EQ(steps[0], (DemoStep{"", "", "Validation de l'URL : https://shop.example"}));
    EXPECT_EQ(steps[1], (DemoStep{"", "", "Traitement du Titre : Titre"}));
    EXPECT_EQ(steps[2], (DemoStep{"", "", "Traitement de la Description : Description"}));
    const std::vector<DemoStep> first_keyword(steps.begin() + 3, steps.begin() + 11);
    EXPECT_EQ(first_keyword, (std::vector<DemoStep>{
                                 {"Google", "mot 1", "Traitement & soumission"},
                                 {"Google", "mot 1", "Mise en file d’attente"},
                                 {"Google", "mot 1", "Envoi du signal d’indexation"},
                                 {"Google", "mot 1", "Confirmation de l’indexation"},
                                 {"ChatGPT", "mot 1", "Traitement sémantique"},
                                 {"ChatGPT", "mot 1", "Génération du contexte"},
                                 {"ChatGPT", "mot 1", "Vérification de la pertinence"},
                                 {"ChatGPT", "mot 1", "Validation et envoi du PING"},
                             }));
    EXPECT_EQ(steps[11].target, "mot 2");
    EXPECT_EQ(steps.back(), (DemoStep{"", "", "Finalisation du référencement"}));
    EXPECT_EQ(build_referencing_steps("u", "t", "d", ten_keywords(), {"google", "bing", "perplexity"}).size(), 124u);
}

TEST(ProcessStatus, RightAfterTheStart) {
    const ProcessDto p = status_of(referencing_job(0), DEMO_NOW);
    EXPECT_TRUE(p.running);
    EXPECT_FALSE(p.finished);
    EXPECT_EQ(p.idref, 4242);
    EXPECT_EQ(p.process_type, "new");
    EXPECT_EQ(p.process_label, "Nouveau référencement");
    EXPECT_EQ(p.process_url, "https://shop.example");
    EXPECT_EQ(p.step, 0);
    EXPECT_EQ(p.progress, 0);
    EXPECT_EQ(p.total_steps, 84);
    EXPECT_EQ(p.remaining, 84);
    EXPECT_TRUE(p.logs.empty());
    EXPECT_EQ(p.current_action, "Validation de l'URL : https://shop.example");
    EXPECT_EQ(p.active_engine, "");
    EXPECT_TRUE(p.advanceable);
    EXPECT_EQ(p.engines, (std::vector<EngineProgDto>{{"Google", "google", 0, 40, 0}, {"ChatGPT", "chatgpt", 0, 40, 0}}));
}

TEST(ProcessStatus, WithTwentyFiveStepsDoneTheLogShowsTheLastTenNewestFirst) {
    const ProcessDto p = status_of(referencing_job(25), DEMO_NOW);
    ASSERT_EQ(p.logs.size(), 10u);
    // 10:00:00 UTC is 12:00:00 two hours ahead.
    const char* times[] = {"12:00:00", "11:59:59", "11:59:58", "11:59:57", "11:59:56",
                           "11:59:55", "11:59:54", "11:59:53", "11:59:52", "11:59:51"};
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(p.logs[k].id, 25 - static_cast<int64_t>(k));
        EXPECT_EQ(p.logs[k].time, times[k]);
        EXPECT_EQ(p.logs[k].percent, (25 - static_cast<int32_t>(k)) * 100 / 84);
    }
    // Step 25 (index 24) is ChatGPT's second step on the third keyword.
    EXPECT_EQ(p.logs[0].text, "Génération du contexte pour le mot-clé « mot 3 » sur ChatGPT");
    EXPECT_EQ(p.logs[0].engine, "ChatGPT");
    EXPECT_EQ(p.logs[0].keyword, "mot 3");
    EXPECT_EQ(p.current_action, "Vérification de la pertinence — mot 3 @ ChatGPT");
    EXPECT_EQ(p.active_engine, "ChatGPT");
    EXPECT_EQ(p.step, 25);
    EXPECT_EQ(p.progress, 29);
    EXPECT_EQ(p.engines[0].done, 12);
    EXPECT_EQ(p.engines[0].progress, 30);
    EXPECT_EQ(p.engines[1].done, 10);
}

// The current step of a keyword reads in every language: its label
// translated, the keyword and the engine as they are.
TEST(ProcessStatus, TheCurrentStepOfAKeywordIsTranslated) {
    for (std::size_t position = 3; position < 11; ++position) {
        const DemoJob job = referencing_job(position);
        const DemoStep& step = job.steps[position];
        const std::string action = status_of(job, DEMO_NOW).current_action;
        for (const char* lang : {"en", "de", "es", "he", "it", "ja", "pt"}) {
            const std::string label = translate_for_language(step.label, lang);
            ASSERT_NE(label, step.label) << lang;
            EXPECT_EQ(translate_for_language(action, lang), label + " — mot 1 @ " + step.engine) << lang << ": " << action;
        }
    }
}

TEST(ProcessStatus, TheLogTimesWrapAroundMidnight) {
    // 21:59:59 UTC is 23:59:59 two hours ahead; one second later it is midnight.
    const ProcessDto p = status_of(referencing_job(3), DEMO_NOW + 12 * 3600);
    EXPECT_EQ(p.logs[0].time, "00:00:00");
    EXPECT_EQ(p.logs[1].time, "23:59:59");
}

TEST(ProcessStatus, PausedAndFinished) {
    DemoJob paused = referencing_job(5);
    paused.paused = true;
    EXPECT_EQ(status_of(paused, DEMO_NOW).current_action, "Processus en pause…");
    EXPECT_TRUE(status_of(paused, DEMO_NOW).paused);

    const ProcessDto done = status_of(referencing_job(84), DEMO_NOW);
    EXPECT_FALSE(done.running);
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.current_action, "Finalisation…");
    EXPECT_EQ(done.active_engine, "");
    EXPECT_EQ(done.progress, 100);
    EXPECT_EQ(done.remaining, 0);
    EXPECT_EQ(done.logs[0].text, "Finalisation du référencement");
    EXPECT_EQ(done.logs[0].percent, 100);

    EXPECT_EQ(status_of(DemoJob{"update", "", {}, 0, false}, DEMO_NOW).progress, 0);
    EXPECT_EQ(status_of(DemoJob{"update", "", {}, 0, false}, DEMO_NOW).process_label, "Mise à jour du référencement");
}

TEST(ProcessStatus, PingAndSitemapSteps) {
    DemoJob ping{"ping", "3 URLS en cours de PING", {}, 4, false};
    for (const char* url : {"https://a.example", "https://b.example", "https://c.example"})
        for (const char* engine : {"Google", "Bing"}) ping.steps.push_back({engine, url, "PING"});
    ping.steps.push_back({"", "", "PING des URLS : Terminé"});
    const ProcessDto p = status_of(ping, DEMO_NOW);
    EXPECT_EQ(p.process_label, "Ping URL");
    EXPECT_EQ(p.engines, (std::vector<EngineProgDto>{{"Google", "google", 2, 3, 66}, {"Bing", "bing", 2, 3, 66}}));
    EXPECT_EQ(p.current_action, "Envoi du PING pour l’URL https://c.example");
    EXPECT_EQ(p.logs[0].text, "Envoi du PING pour l’URL https://b.example à Bing");

    std::vector<std::string> pages(DEMO_SITEMAP_PAGES.begin(), DEMO_SITEMAP_PAGES.end());
    DemoJob sitemap{"sitemap", "https://shop.example", build_sitemap_steps(pages, "https://shop.example//"), 1, false};
    ASSERT_EQ(sitemap.steps.size(), 13u);
    EXPECT_EQ(sitemap.steps[1], (DemoStep{"Sitemap", "https://shop.example/a-propos", "SITEMAP"}));
    EXPECT_EQ(sitemap.steps[12].target, "https://shop.example/blog?categorie=conseils&amp;page=2");
    const ProcessDto s = status_of(sitemap, DEMO_NOW);
    EXPECT_EQ(s.process_label, "Générateur de sitemap");
    EXPECT_EQ(s.current_action, "Crawl en cours… https://shop.example/a-propos");
    EXPECT_EQ(s.logs[0].text, "Exploration de https://shop.example/");
}

TEST_F(Jobs, EngineListsReadAsTheirReplies) {
    const EnginesResponse engines = read<EnginesResponse>("GET", "/engines");
    ASSERT_EQ(engines.engines.size(), 8u);
    const char* keys[] = {"google", "bing", "yahoo", "yandex", "baidu", "chatgpt", "gemini", "perplexity"};
    const char* labels[] = {"Google", "Bing", "Yahoo", "Yandex", "Baidu", "ChatGPT", "Gemini", "Perplexity"};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(engines.engines[i].key, keys[i]);
        EXPECT_EQ(engines.engines[i].label, labels[i]);
        EXPECT_EQ(engines.engines[i].geo, i >= 5);
        EXPECT_TRUE(engines.engines[i].available);
        EXPECT_EQ(engines.engines[i].locked_reason, "");
    }
    EXPECT_EQ(engines.keywords_min, 10);
    EXPECT_EQ(engines.keywords_max, 100);
    EXPECT_EQ(engines.temps_etape_ms, 2000);
    EXPECT_EQ(engines.credits_remaining, 3);
    EXPECT_EQ(ok("GET", "/sites/101")["keywords_max"], 50);

    const PingInfo ping = read<PingInfo>("GET", "/tools/ping");
    EXPECT_EQ(ping.credits, 4850);
    EXPECT_EQ(ping.credits_total, 5000);
    EXPECT_EQ(ping.per_send, 500);
    std::vector<std::string> ping_keys;
    for (const ToolEngineDto& e : ping.engines) ping_keys.push_back(e.key);
    EXPECT_EQ(ping_keys, (std::vector<std::string>{"google", "bing", "yahoo", "yandex", "baidu"}));
}

TEST(ActivityItems, NewSitesAreLaunchedAndOthersUpdated) {
    const nlohmann::json sites = nlohmann::json::array({
        {{"id", 1}, {"url", "https://a.example"}, {"domain", "a.example"}, {"is_new", true}, {"updated_ago", "hier"},
         {"screenshot_url", "demo://yoga"}},
        {{"id", 2}, {"url", "https://b.example"}, {"domain", "b.example"}, {"updated_ago", "il y a 3 jours"},
         {"screenshot_url", ""}},
        {{"id", 3}, {"url", "https://c.example"}, {"domain", "c.example"}, {"is_new", "true"}, {"updated_ago", ""},
         {"screenshot_url", ""}},
    });
    const nlohmann::json items = demo_activity_items(sites, 2);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["kind"], "new");
    EXPECT_EQ(items[0]["label"], "Référencement lancé");
    EXPECT_EQ(items[0]["when"], "hier");
    EXPECT_EQ(items[1]["kind"], "update");
    EXPECT_EQ(items[1]["label"], "Référencement mis à jour");
    EXPECT_EQ(demo_activity_items(sites, 9)[2]["kind"], "update");
}

TEST(VisitsSeries, FourteenDaysEndingTodayWithFrenchWeekdays) {
    std::array<int32_t, 14> counts{};
    for (int i = 0; i < 14; ++i) counts[i] = i * 10;
    ReadResult<std::vector<VisitPoint>> points = read_json_value<std::vector<VisitPoint>>(demo_visits_series(counts, DEMO_NOW));
    ASSERT_TRUE(points.ok());
    ASSERT_EQ(points->size(), 14u);
    EXPECT_EQ((*points)[0], (VisitPoint{"", "lun. 02/11", "02/11", 0}));
    EXPECT_EQ((*points)[1].label, "mar. 03/11");
    EXPECT_EQ((*points)[12].label, "sam. 14/11");
    EXPECT_EQ((*points)[13], (VisitPoint{"", "dim. 15/11", "15/11", 130}));
}

TEST_F(Jobs, AutomaticUpdateListSortedByLastUpdateWithItsCounts) {
    const MajAutoInfo info = read<MajAutoInfo>("GET", "/majauto");
    // The sites in list order (101, 102, 104, 105, 103) were last updated
    // 0, 2, 4, 1 and 3 days ago; the text order follows the day of the month.
    ASSERT_EQ(info.sites.size(), 5u);
    const struct {
        int32_t id;
        const char* last, *next;
        bool active;
        const char* until;
    } expected[] = {
        {104, "11/11/2026", "Aujourd’hui", false, ""},
        {103, "12/11/2026", "Aujourd’hui", false, ""},
        {102, "13/11/2026", "16/11/2026", false, ""},
        {105, "14/11/2026", "17/11/2026", true, "06/12/2026"},
        {101, "15/11/2026", "18/11/2026", true, "06/12/2026"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(info.sites[i].id, expected[i].id);
        EXPECT_EQ(info.sites[i].last_maj, expected[i].last);
        EXPECT_EQ(info.sites[i].next_maj, expected[i].next);
        EXPECT_EQ(info.sites[i].active, expected[i].active);
        EXPECT_EQ(info.sites[i].auto_until, expected[i].until);
    }
    EXPECT_EQ(info.sites[4].thumb, "demo://boulangerie");
    EXPECT_EQ(info.total_actifs, 2);
    EXPECT_EQ(info.total_inactifs, 3);
    EXPECT_EQ(ok("GET", "/majauto")["can_activate"], true);

    state.cancelled_majauto_urls = {"https://www.garage-moreau.fr"};
    EXPECT_EQ(read<MajAutoInfo>("GET", "/majauto").total_actifs, 1);
}

// The dates go by the site's place in the list, whatever its own update
// date or state; only an active subscription has an end date.
TEST(AutomaticUpdateSites, DatesFollowThePlaceInTheList) {
    nlohmann::json sites = nlohmann::json::array();
    for (int u = 0; u < 7; ++u)
        sites.push_back({{"id", u}, {"url", "https://s" + std::to_string(u) + ".example"}, {"maj_auto_active", u == 5}});
    const nlohmann::json list = demo_majauto_sites(sites, {}, DEMO_NOW);
    const struct {
        const char* last;
        const char* next;
    } expected[] = {
        {"15/11/2026", "18/11/2026"},   // 0 days back
        {"13/11/2026", "16/11/2026"},   // 2
        {"11/11/2026", "Aujourd’hui"},  // 4
        {"14/11/2026", "17/11/2026"},   // 1
        {"12/11/2026", "Aujourd’hui"},  // 3
        {"15/11/2026", "18/11/2026"},   // the sixth site starts again at 0
        {"13/11/2026", "16/11/2026"},
    };
    ASSERT_EQ(list.size(), 7u);
    for (std::size_t u = 0; u < 7; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(list[u]["last_maj"], expected[u].last);
        EXPECT_EQ(list[u]["next_maj"], expected[u].next);
        EXPECT_EQ(list[u]["active"], u == 5);
        EXPECT_EQ(list[u]["auto_until"], u == 5 ? "06/12/2026" : "");
    }
}

TEST_F(Jobs, SitemapSitesShowEachLastRun) {
    state.sitemap_labels = {{104, "à l'instant"}};
    const SitemapInfo info = read<SitemapInfo>("GET", "/tools/sitemap");
    EXPECT_EQ(info.credits, 97);
    EXPECT_EQ(info.credits_total, 100);
    EXPECT_EQ(info.crawl_limit, 2500);
    ASSERT_EQ(info.sites.size(), 5u);
    EXPECT_EQ(info.sites[0].id, 101);
    EXPECT_EQ(info.sites[0].last_sitemap, "12/10/2026 à 09:58");
    EXPECT_EQ(info.sites[0].thumb, "demo://boulangerie");
    EXPECT_EQ(info.sites[1].last_sitemap, "");
    EXPECT_EQ(info.sites[2].id, 104);
    EXPECT_EQ(info.sites[2].last_sitemap, "à l'instant");
}

TEST(DemoDateLabel, DaysBackWithTheirMinutes) {
    const std::pair<int64_t, const char*> cases[] = {
        {34, "12/10/2026 à 09:58"}, {9, "06/11/2026 à 09:03"}, {1, "14/11/2026 à 09:07"},
        {0, "15/11/2026 à 09:00"},  {-21, "06/12/2026 à 09:33"}, {742, "03/11/2024 à 09:34"},
    };
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(demo_date_label(DEMO_NOW, days, true), text) << days;
        EXPECT_EQ(demo_date_label(DEMO_NOW, days, false), std::string(text).substr(0, 10)) << days;
    }
    // Just before midnight UTC it is still the same day.
    EXPECT_EQ(demo_date_label(1794787199, 0, false), "15/11/2026");
    EXPECT_EQ(demo_date_label(1794787200, 0, false), "16/11/2026");
}

TEST(SitemapXml, ThirteenPagesOnTheAddressWithoutTrailingSlashes) {
    const std::string xml = demo_sitemap_xml("https://shop.example//");
    EXPECT_EQ(xml, demo_sitemap_xml("https://shop.example"));
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\r\n"
                                "  <url>\r\n    <loc>https://shop.example/</loc>\r\n"
                                "    <changefreq>daily</changefreq>\r\n    <priority>0.8</priority>\r\n  </url>\r\n"));
    EXPECT_TRUE(xml.ends_with("<loc>https://shop.example/blog?categorie=conseils&amp;page=2</loc>\r\n"
                              "    <changefreq>daily</changefreq>\r\n    <priority>0.8</priority>\r\n  </url>\r\n"
                              "</urlset>"));
    std::size_t urls = 0;
    for (std::size_t at = xml.find("<url>"); at != std::string::npos; at = xml.find("<url>", at + 1)) ++urls;
    EXPECT_EQ(urls, 13u);
    EXPECT_EQ(xml.find('\n'), xml.find("\r\n") + 1);
}

}  // namespace
}  // namespace pm::test
