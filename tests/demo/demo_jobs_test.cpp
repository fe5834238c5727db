// The referencing builders: job steps, the process status read back as the
// program's ProcessDto, the engine lists, the dashboard feeds, the
// automatic-update and sitemap site lists, the date labels and the sitemap
// file.
#include <gtest/gtest.h>

#include <algorithm>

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
#include "test_support.h"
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
    ScopedEnv tz("TZ", "UTC");
    const ProcessDto p = status_of(referencing_job(25), DEMO_NOW);
    ASSERT_EQ(p.logs.size(), 10u);
    // 10:00:00 on the clock, and a second earlier for each older step.
    const char* times[] = {"10:00:00", "09:59:59", "09:59:58", "09:59:57", "09:59:56",
                           "09:59:55", "09:59:54", "09:59:53", "09:59:52", "09:59:51"};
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

// The log's times are the desktop clock's, as the sitemap console's are,
// in whatever zone the machine keeps.
TEST(ProcessStatus, TheLogTimesAreTheLocalClocksAndWrapAroundMidnight) {
    const struct {
        const char* zone;
        Instant now;
        const char* newest;
        const char* before;
    } cases[] = {
        {"UTC", DEMO_NOW + 14 * 3600, "00:00:00", "23:59:59"},
        {"Europe/Paris", DEMO_NOW, "11:00:00", "10:59:59"},  // winter time, one hour ahead
        {"America/New_York", DEMO_NOW, "05:00:00", "04:59:59"},
    };
    for (const auto& c : cases) {
        ScopedEnv tz("TZ", c.zone);
        const ProcessDto p = status_of(referencing_job(3), c.now);
        ASSERT_GE(p.logs.size(), 2u);
        EXPECT_EQ(p.logs[0].time, c.newest) << c.zone;
        EXPECT_EQ(p.logs[1].time, c.before) << c.zone;
        EXPECT_EQ(p.logs[0].time, local_time_of_day_text(c.now)) << c.zone;
    }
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
    // The sites' own updates, 6, 3, 3, 1 and 46 days ago; the text order
    // follows the day of the month.
    ASSERT_EQ(info.sites.size(), 5u);
    const struct {
        int32_t id;
        const char* last, *next;
        bool active;
        const char* until;
    } expected[] = {
        {105, "09/11/2026", "Aujourd’hui", true, "06/12/2026"},
        {102, "12/11/2026", "Aujourd’hui", false, ""},
        {104, "12/11/2026", "Aujourd’hui", false, ""},
        {101, "14/11/2026", "17/11/2026", true, "06/12/2026"},
        {103, "30/09/2026", "Aujourd’hui", false, ""},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(info.sites[i].id, expected[i].id);
        EXPECT_EQ(info.sites[i].last_maj, expected[i].last);
        EXPECT_EQ(info.sites[i].next_maj, expected[i].next);
        EXPECT_EQ(info.sites[i].active, expected[i].active);
        EXPECT_EQ(info.sites[i].auto_until, expected[i].until);
    }
    EXPECT_EQ(info.sites[3].thumb, "demo://boulangerie");
    EXPECT_EQ(info.total_actifs, 2);
    EXPECT_EQ(info.total_inactifs, 3);
    EXPECT_EQ(ok("GET", "/majauto")["can_activate"], true);

    state.cancelled_majauto_urls = {"https://www.garage-moreau.fr"};
    EXPECT_EQ(read<MajAutoInfo>("GET", "/majauto").total_actifs, 1);
}

// A site shows the same last update on the update page and the
// automatic-update page, however many sites come before it.
TEST_F(Jobs, AutomaticUpdateDatesAreTheSitesOwn) {
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added);
        if (added) {
            AddedDemoSite site;
            site.id = 900;
            site.url = "https://www.nouveau.example";
            site.title = "Nouveau";
            state.added_sites.push_back(site);
        }
        state.updated_site_ids = {105};  // updated today
        const std::vector<SiteItem> sites = read<std::vector<SiteItem>>("GET", "/sites", "sites");
        const MajAutoInfo info = read<MajAutoInfo>("GET", "/majauto");
        ASSERT_EQ(info.sites.size(), sites.size());
        for (const SiteItem& site : sites) {
            SCOPED_TRACE(site.id);
            const auto auto_site = std::find_if(info.sites.begin(), info.sites.end(),
                                                [&](const MajAutoSiteDto& s) { return s.id == site.id; });
            ASSERT_NE(auto_site, info.sites.end());
            EXPECT_EQ(auto_site->last_maj, site.updated_label.substr(0, 10));
        }
    }
}

// The next update comes three days after the last, or today once that day
// has passed; only an active subscription has an end date.
TEST(AutomaticUpdateSites, DatesFollowTheSitesLastUpdate) {
    const struct {
        int64_t age;
        bool active;
        const char* last;
        const char* next;
    } cases[] = {
        {0, true, "15/11/2026", "18/11/2026"},
        {2, true, "13/11/2026", "16/11/2026"},
        {3, true, "12/11/2026", "Aujourd’hui"},
        {40, true, "06/10/2026", "Aujourd’hui"},
        {2, false, "13/11/2026", "16/11/2026"},
        {-1, false, "", ""},  // no readable update: no dates
    };
    for (const auto& c : cases) {
        nlohmann::json site = {{"id", 1}, {"url", "https://s.example"}, {"maj_auto_active", c.active}};
        if (c.age >= 0) site["updated_label"] = demo_date_label(DEMO_NOW, c.age, true);
        const nlohmann::json list = demo_majauto_sites(nlohmann::json::array({site}), {}, DEMO_NOW);
        EXPECT_EQ(list[0]["last_maj"], c.last) << c.age;
        EXPECT_EQ(list[0]["next_maj"], c.next) << c.age;
        EXPECT_EQ(list[0]["active"], c.active) << c.age;
        EXPECT_EQ(list[0]["auto_until"], c.active ? "06/12/2026" : "") << c.age;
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
    // Read back, a label gives its day.
    const int64_t today = utc_day_number(DEMO_NOW);
    for (const int64_t days : {34, 0, -21, 742})
        EXPECT_EQ(day_of_date_text(demo_date_label(DEMO_NOW, days, true)), today - days) << days;
    for (const char* text : {"", "15/11/26", "31/02/2026", "15-11-2026", "1a/11/2026", "15/13/2026"})
        EXPECT_EQ(day_of_date_text(text), std::nullopt) << text;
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
