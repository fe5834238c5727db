// The simulated job, driven as the job screen drives it: one step per
// advancing poll, the log of the newest ten steps, the completion reply and
// its credits, pause and cancel, and the sitemap's crawl lines and file.
#include <gtest/gtest.h>

#include <regex>

#include "api/records_process.h"
#include "demo/demo_fixture.h"
#include "demo/demo_jobs.h"
#include "demo/demo_simulation.h"
#include "demo/demo_sites.h"
#include "test_support.h"

namespace pm::test {
namespace {

nlohmann::json site_body(std::vector<std::string> engines) {
    std::string keywords;
    for (int i = 1; i <= 10; ++i) keywords += (i == 1 ? "" : ",") + std::string("mot ") + std::to_string(i);
    return {{"url", "https://shop.example"},
            {"title", "Titre"},
            {"description", "Description"},
            {"keywords", keywords},
            {"engines", engines}};
}

class Polling : public DemoFixture {
protected:
    ProcessResponse poll(bool advance = true) {
        return read<ProcessResponse>("GET", advance ? "/process?advance=1" : "/process?advance=0");
    }

    // Polls until the job is gone; the replies in order.
    std::vector<ProcessResponse> run_to_end() {
        std::vector<ProcessResponse> replies;
        while (state.job && replies.size() < 10000) replies.push_back(poll());
        return replies;
    }
};

TEST_F(Polling, WithoutAJobTheProcessIsInactive) {
    EXPECT_EQ(ok("GET", "/process?advance=1"), (nlohmann::json{{"ok", true}, {"active", false}, {"process", nullptr}}));
    EXPECT_EQ(poll(), (ProcessResponse{false, std::nullopt}));
}

TEST_F(Polling, AReferencingJobMovesOneStepPerAdvancingPollAndFinishes) {
    ok("POST", "/sites", site_body({"google", "chatgpt"}));
    const std::size_t total = 3 + 4 * 10 * 2 + 1;
    ASSERT_EQ(state.job->steps.size(), total);

    // Polls without advance=1 only report.
    for (const char* path : {"/process", "/process?advance=0", "/process?advance=2"}) {
        const ProcessResponse reply = read<ProcessResponse>("GET", path);
        ASSERT_TRUE(reply.process) << path;
        EXPECT_EQ(reply.process->step, 0) << path;
    }
    EXPECT_EQ(read<ProcessResponse>("GET", "/process?x=1&advance=1").process->step, 1) << "anywhere in the query";
    state.job->position = 0;

    const std::vector<ProcessResponse> replies = run_to_end();
    ASSERT_EQ(replies.size(), total);
    for (std::size_t i = 0; i + 1 < total; ++i) {
        ASSERT_TRUE(replies[i].active);
        EXPECT_EQ(replies[i].process->step, static_cast<std::int32_t>(i + 1));
        EXPECT_FALSE(replies[i].process->finalized);
    }
    const ProcessDto& twenty_five = *replies[24].process;
    ASSERT_EQ(twenty_five.logs.size(), 10u);
    EXPECT_EQ(twenty_five.logs.front().id, 25);
    EXPECT_EQ(twenty_five.logs.back().id, 16);
    EXPECT_EQ(twenty_five.logs.front().text, "Génération du contexte pour le mot-clé « mot 3 » sur ChatGPT");

    const ProcessDto& last = *replies.back().process;
    EXPECT_TRUE(last.finalized);
    EXPECT_TRUE(last.finished);
    EXPECT_EQ(last.progress, 100);
    EXPECT_EQ(last.current_action, "Lancement terminé avec succès !");
    EXPECT_EQ(state.site_credits, 2);
    EXPECT_EQ(poll(), (ProcessResponse{false, std::nullopt}));
}

TEST_F(Polling, AFinishedJobWaitsForAnAdvancingPoll) {
    state.job = DemoJob{"update", "https://x.example", {{"", "", "Finalisation du référencement"}}, 1, false};
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(poll(false).process->finalized);
    EXPECT_TRUE(state.job);
    const ProcessDto done = *poll().process;
    EXPECT_TRUE(done.finalized);
    EXPECT_EQ(done.current_action, "Mise à jour terminée avec succès !");
    EXPECT_FALSE(state.job);
    EXPECT_EQ(state.site_credits, 3) << "an update costs nothing";
}

TEST_F(Polling, CreditsOfFinishedJobs) {
    const struct {
        const char* kind;
        std::vector<DemoStep> steps;
        std::int32_t site, ping, sitemap;  // credits before
        std::int32_t site_after, ping_after, sitemap_after;
    } cases[] = {
        {"new", {{"", "", "Finalisation du référencement"}}, 3, 10, 10, 2, 10, 10},
        {"new", {{"", "", "Finalisation du référencement"}}, 1, 10, 10, 0, 10, 10},
        {"new", {{"", "", "Finalisation du référencement"}}, 0, 10, 10, 0, 10, 10},
        {"sitemap", {{"", "", "Génération du fichier sitemap.xml"}}, 3, 10, 97, 3, 10, 96},
        {"sitemap", {{"", "", "Génération du fichier sitemap.xml"}}, 3, 10, 0, 3, 10, 0},
        // Two addresses on three engines: charged per address, not per step.
        {"ping",
         {{"Google", "https://a.example", "PING"}, {"Bing", "https://a.example", "PING"},
          {"Yahoo", "https://a.example", "PING"}, {"Google", "https://b.example", "PING"},
          {"Bing", "https://b.example", "PING"}, {"Yahoo", "https://b.example", "PING"}, {"", "", "PING des URLS : Terminé"}},
         3, 10, 10, 3, 8, 10},
        {"ping", {{"Google", "https://a.example", "PING"}, {"Google", "https://a.example", "PING"}}, 3, 10, 10, 3, 9, 10},
        {"ping", {{"Google", "https://a.example", "PING"}, {"Google", "https://b.example", "PING"}}, 3, 1, 10, 3, 0, 10},
    };
    for (const auto& c : cases) {
        state.site_credits = c.site;
        state.ping_credits = c.ping;
        state.sitemap_credits = c.sitemap;
        state.job = DemoJob{c.kind, "https://x.example", c.steps, 0, false};
        run_to_end();
        EXPECT_EQ(state.site_credits, c.site_after) << c.kind;
        EXPECT_EQ(state.ping_credits, c.ping_after) << c.kind;
        EXPECT_EQ(state.sitemap_credits, c.sitemap_after) << c.kind;
    }
}

TEST_F(Polling, APingJobOverTwoAddressesAndThreeEngines) {
    ok("POST", "/tools/ping", {{"urls", "https://a.example\nhttps://b.example"}, {"engines", {"google", "bing", "yahoo"}}});
    const std::vector<ProcessResponse> replies = run_to_end();
    ASSERT_EQ(replies.size(), 7u);
    EXPECT_EQ(replies.back().process->current_action, "PING terminé avec succès !");
    EXPECT_EQ(replies.back().process->process_label, "Ping URL");
    EXPECT_EQ(state.ping_credits, 4848);
}

TEST_F(Polling, APausedJobNeverMovesUntilResumed) {
    ok("POST", "/sites", site_body({"google"}));
    poll();
    EXPECT_EQ(ok("POST", "/process/pause", {{"paused", true}}), (nlohmann::json{{"ok", true}, {"paused", true}}));
    for (int i = 0; i < 10; ++i) {
        const ProcessDto p = *poll().process;
        EXPECT_EQ(p.step, 1);
        EXPECT_TRUE(p.paused);
        EXPECT_EQ(p.current_action, "Processus en pause…");
    }
    // Anything but a boolean resumes.
    EXPECT_EQ(ok("POST", "/process/pause", {{"paused", "yes"}})["paused"], false);
    EXPECT_EQ(poll().process->step, 2);
    // Pausing without a job answers all the same.
    state.job.reset();
    EXPECT_EQ(ok("POST", "/process/pause", {{"paused", true}})["paused"], true);
}

TEST_F(Polling, ACancelDropsTheJobAndChargesNothing) {
    ok("POST", "/tools/sitemap", {{"site_id", 101}});
    poll();
    EXPECT_EQ(ok("POST", "/process/cancel"), (nlohmann::json{{"ok", true}, {"cancelled", true}}));
    EXPECT_FALSE(state.job);
    EXPECT_EQ(state.sitemap_credits, 97);
    EXPECT_EQ(state.sitemap_labels, (std::vector<std::pair<std::int32_t, std::string>>{{101, "à l'instant"}}));
    EXPECT_EQ(ok("POST", "/process/cancel")["cancelled"], true) << "without a job too";
}

TEST_F(Polling, ASitemapJobWritesOneCrawlLinePerPageAndEndsWithTheFile) {
    ScopedEnv tz("TZ", "UTC");
    ok("POST", "/tools/sitemap", {{"site_id", 101}});
    const std::vector<ProcessResponse> replies = run_to_end();
    ASSERT_EQ(replies.size(), 14u);

    std::vector<std::int32_t> percents;
    for (const SitemapCrawlLine& line : crawl_feed.lines) {
        percents.push_back(line.percent);
        EXPECT_EQ(line.time, "10:00:00");
    }
    EXPECT_EQ(percents, (std::vector<std::int32_t>{7, 14, 21, 28, 35, 42, 50, 57, 64, 71, 78, 85, 92}));
    const std::string domain = demo_site_domain(DemoTrade::bakery, "fr");
    EXPECT_EQ(crawl_feed.lines.front().page, domain + "/");
    EXPECT_EQ(crawl_feed.lines.back().page, domain + "/blog?categorie=conseils&page=2");

    const ProcessDto& last = *replies.back().process;
    EXPECT_TRUE(last.finalized);
    EXPECT_EQ(last.current_action, "Sitemap terminé — téléchargement disponible et e-mail envoyé.");
    EXPECT_EQ(last.sitemap_xml, demo_sitemap_xml(demo_site_address(DemoTrade::bakery, "fr")));
    std::size_t entries = 0;
    for (std::size_t at = last.sitemap_xml.find("<url>"); at != std::string::npos; at = last.sitemap_xml.find("<url>", at + 1))
        ++entries;
    EXPECT_EQ(entries, 13u);
    EXPECT_EQ(state.sitemap_credits, 96);
}

// Asked for, the tool's step of a sitemap run speaks as the service's:
// how far the crawl is, the pages found and waiting, the pause, that the
// run goes on, and the pages found since the previous step.
TEST_F(Polling, TheToolStepOfASitemapRunSpeaksAsTheServicesDoes) {
    ok("POST", "/tools/sitemap", {{"site_id", 101}});
    EXPECT_TRUE(poll(false).process->advanceable) << "the client moves it, as every sample run";
    nlohmann::json step = ok("GET", "/tools/step");
    EXPECT_EQ(step["new_urls_found"], nlohmann::json::array()) << "nothing crawled yet";
    EXPECT_FALSE(step.contains("web_only"));
    EXPECT_EQ(step["active"], true);
    EXPECT_EQ(step["step"], 0);
    EXPECT_EQ(step["total_steps"], 14);
    EXPECT_EQ(step["sitemap_found"], 0);
    EXPECT_EQ(step["sitemap_queue"], 14);
    EXPECT_EQ(step["paused"], false);
    poll();
    poll();
    step = ok("GET", "/tools/step");
    EXPECT_EQ(step["progress"], 14.0);  // 2 of the 14 steps
    EXPECT_EQ(step["step"], 2);
    EXPECT_EQ(step["sitemap_found"], 2);
    EXPECT_EQ(step["sitemap_queue"], 12);
    const nlohmann::json& found = step["new_urls_found"];
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], crawl_page_of(demo_site_address(DemoTrade::bakery, "fr") + "/"));
    EXPECT_EQ(step["current_action_text"], "Crawl en cours… " + state.job->steps[2].target);
    // The next step brings only what was found since.
    poll();
    step = ok("GET", "/tools/step");
    ASSERT_EQ(step["new_urls_found"].size(), 1u);
    EXPECT_EQ(ok("GET", "/tools/step")["new_urls_found"], nlohmann::json::array());
    ok("POST", "/process/pause", {{"paused", true}});
    EXPECT_EQ(ok("GET", "/tools/step")["paused"], true);
    // A new generation starts from an empty crawl.
    ok("POST", "/process/cancel");
    ok("POST", "/tools/sitemap", {{"site_id", 101}});
    EXPECT_EQ(ok("GET", "/tools/step")["new_urls_found"], nlohmann::json::array());
    poll();
    EXPECT_EQ(ok("GET", "/tools/step")["new_urls_found"].size(), 1u);
}

TEST(CrawlPage, LosesEntitiesSchemesAndWww) {
    const struct {
        const char* target;
        const char* page;
    } cases[] = {
        {"https://www.shop.example/blog?categorie=conseils&amp;page=2", "shop.example/blog?categorie=conseils&page=2"},
        {"https://https://http://www.www.shop.example/", "shop.example/"},
        {"http://https://shop.example", "https://shop.example"},
        // "&amp;" is undone first, so the "&lt;" it leaves is decoded too.
        {"https://shop.example/a&amp;lt;b&quot;&#39;&apos;&gt;", "shop.example/a<b\"''>"},
        {"shop.example/&amp", "shop.example/&amp"},
        // Only "&amp;", "&quot;", "&apos;", "&#39;", "&lt;" and "&gt;": other
        // named and numeric references stay as written.
        {"https://shop.example/caf&eacute;&#65;&#x42;&nbsp;", "shop.example/caf&eacute;&#65;&#x42;&nbsp;"},
        {"https://shop.example/?a=1&amp;amp;amp;amp;amp;b=2", "shop.example/?a=1&amp;b=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(crawl_page_of(c.target), c.page) << c.target;
}

}  // namespace
}  // namespace pm::test
