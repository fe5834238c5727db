// The tools area on the UI thread: the follow-up's replies, the ping form's
// refusals and the sites pages' lists.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>

#include "ui/window/app_window.h"
#include "demo/demo_pictures.h"
#include "demo/sitemap_crawl_feed.h"
#include "files/images.h"
#include "jobs/local_history.h"
#include "jobs/step_gate.h"
#include "jobs/step_text.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "tools/sitemap_tool.h"
#include "ui/jobs/jobs_results.h"
#include "app/logger.h"
#include "event_wait.h"
#include "log_watch.h"
#include "test_support.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/search/search_handlers.h"
#include "ui/sites/majauto_results.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/language_texts.h"
#include "ui/window/post.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"
#include "offline_window.h"

using namespace pm;

namespace {

class ToolsUi : public ::testing::Test {
protected:
    void SetUp() override {
        UiState& ui = window->ui();
        ui.set_discovery_mode(false);
        ui.set_user_email("Lea@Exemple.fr ");
        ui.set_job_running(true);
        ui.set_job_finished(false);
        ui.set_job_progress(0);
        ui.set_job_kind("ping");
        ui.set_toast_text("");
        ui.set_ping_busy(false);
        ui.set_ping_errors({});
        ui.set_current_page("sites");
        ui.set_sites_search("");
        ui.set_sites_filter("all");
        process_step_gate().reset();
        save_local_history({});
        clear_crawl_feed(sitemap_crawl_feed());
        show_process_started(*window, "ping");
        ui.set_current_page("sites");
    }
    void TearDown() override { stop_process_polling(ctx); }

    UiState& ui() { return window->ui(); }

    // The period of the follow-up's timer, 0 while none runs.
    int polling_ms() {
        const auto* timer = window->ui().findChild<QTimer*>(QStringLiteral("process_polling"));
        return timer && timer->isActive() ? timer->interval() : 0;
    }

    // A reply under the generation the follow-up is at.
    void reply(const ApiResult<StepOutcome>& result) {
        const std::uint64_t generation = ctx.session_generation->load();
        ASSERT_TRUE(process_step_gate().try_take(generation));
        apply_step_reply(*window, ctx, generation, result, true);
    }

    static StepOutcome running(int progress) {
        ProcessDto p;
        p.running = true;
        p.process_type = "ping";
        p.process_url = "https://boulangerie.fr";
        p.progress = progress;
        p.temps_etape_ms = 100;
        p.advanceable = true;
        p.logs = {LogDto{1, "https://www.boulangerie.fr/pain", "", "", "", 0}};
        return StepOutcome{ProcessResponse{true, p}, std::nullopt};
    }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

TEST_F(ToolsUi, AStepShowsProgressAndLogAndKeepsThePeriodAtLeast300Ms) {
    reply(running(40));
    EXPECT_EQ(ui().job_progress(), 40);
    ASSERT_EQ(ui().job_log_rows()->count(), 1);
    EXPECT_EQ(ui().job_log_rows_list().rows()[0].text, "boulangerie.fr/pain");
    EXPECT_EQ(polling_ms(), 300);
    EXPECT_EQ(ctx.poll_interval_ms->load(), 100u) << "the service's step time is kept as sent";
    EXPECT_FALSE(process_step_gate().busy());

    reply(running(25));  // the service went back: the bar does not
    EXPECT_EQ(ui().job_progress(), 40);
    EXPECT_EQ(ui().job_log_rows()->count(), 1);  // the same line is listed once
}

// Every answer hands the engine cards a new list, even one equal to the last:
// the cards are built again and show the new states at once, none fading
// from the state it had one answer before.
TEST_F(ToolsUi, EachAnswerRebuildsTheEngineList) {
    int rebuilt = 0, changed_in_place = 0;
    QAbstractItemModel* model = ui().engine_progress();
    const auto reset = QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++rebuilt; });
    const auto change = QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++changed_in_place; });
    StepOutcome step = running(30);
    step.process.process->active_engine = "bing";
    step.process.process->engines = {{.engine = "Bing", .key = "bing", .total = 4},
                                     {.engine = "Google", .key = "google", .total = 4}};
    reply(step);
    step.process.process->active_engine = "google";
    reply(step);
    ASSERT_EQ(ui().engine_progress()->count(), 2);
    EXPECT_EQ(ui().engine_progress_list().rows()[1].state, "running");
    reply(step);
    EXPECT_EQ(rebuilt, 3);
    EXPECT_EQ(changed_in_place, 0);
    QObject::disconnect(reset);
    QObject::disconnect(change);
    stop_process_polling(ctx);
}

// The lines of a ping's own step: the service may send the number and the
// percentage as texts or with a fraction, and the text with markup. They are
// the job's log: the process record's own line is not listed beside them.
TEST_F(ToolsUi, AToolStepsLinesShowTheirNumberPercentageAndPlainText) {
    StepOutcome step = running(10);
    ToolStep tool;
    tool.step = 1;
    tool.total_steps = 4;
    tool.logs = {
        {.id = "17", .text = "<b>Ping</b> Google", .time = "09:30", .percent = 42.5},
        {.id = 18, .text = "Bing", .time = "09:31", .percent = "42"},
        {.id = 19, .text = "Yandex", .time = "09:32", .percent = 1e12},
        {.id = nullptr, .text = "IndexNow", .time = "09:33", .percent = "beaucoup"},
    };
    step.tool = tool;
    reply(step);
    struct Row {
        const char* text;
        const char* percent;
    } shown[] = {{"Ping Google", "43"}, {"Bing", "42"}, {"Yandex", "2147483647"}, {"IndexNow", ""}};
    const auto& rows = ui().job_log_rows_list().rows();
    ASSERT_EQ(rows.size(), std::size(shown));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, shown[i].text) << i;
        EXPECT_EQ(rows[i].percent, shown[i].percent) << i;
    }
    // Line "17" sent again later is the same line: listed once.
    step.tool->logs = {{.id = "17", .text = "<b>Ping</b> Google", .time = "09:34", .percent = 50}};
    reply(step);
    EXPECT_EQ(ui().job_log_rows_list().rows().size(), std::size(shown));
}

// A line the service sends without a text is a line of the log like any
// other: it is listed, empty, in its place.
TEST_F(ToolsUi, ABlankLineIsListedInItsPlace) {
    StepOutcome step = running(10);
    step.process.process->logs = {LogDto{1, "Bing", "", "", "09:30", 10}, LogDto{2, "  ", "", "", "09:31", 20},
                                  LogDto{3, "Google", "", "", "09:32", 30}};
    reply(step);
    const auto& rows = ui().job_log_rows_list().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "Bing");
    EXPECT_EQ(rows[1].text, "");
    EXPECT_EQ(rows[1].time, "09:31");
    EXPECT_EQ(rows[2].text, "Google");
    stop_process_polling(ctx);
}

// The job's lines read in the UI language of the moment: a line listed
// before a change of language is shown in the new one with the next lines.
TEST_F(ToolsUi, TheLogLinesFollowTheLanguage) {
    StepOutcome step = running(10);
    ToolStep tool;
    tool.step = 1;
    tool.total_steps = 4;
    tool.logs = {{.id = 7, .text = "Terminé", .time = "09:30", .percent = 10}};
    step.tool = tool;
    {
        test::ScopedLang en("en");
        reply(step);
        ASSERT_EQ(ui().job_log_rows_list().rows().size(), 1u);
        EXPECT_EQ(ui().job_log_rows_list().rows()[0].text, "Done");
    }
    test::ScopedLang de("de");
    step.tool->logs = {{.id = 8, .text = "<b>Ping</b> Google", .time = "09:31", .percent = 20}};
    reply(step);
    const auto& rows = ui().job_log_rows_list().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "Ping Google");
    EXPECT_EQ(rows[1].text, "Fertig");
}

// A sitemap site whose thumbnail is blank or names no file shows the
// site's own screenshot (the sample picture in discovery mode).
TEST_F(ToolsUi, ASitemapSiteWithoutAThumbnailShowsItsScreenshot) {
    const std::string url = "https://boulangerie-martin.fr";
    const std::string thumb = "https://cdn.exemple.fr/shots/martin.png";
    struct Case {
        const char* thumb;
        bool demo;
        std::string shown;
    } cases[] = {
        {"", false, screenshot_url(url)},
        {"   ", false, screenshot_url(url)},
        {"https://cdn.exemple.fr/shots/.png", false, screenshot_url(url)},
        {"", true, demo_capture_url(url)},
        {thumb.c_str(), false, thumb},
        {thumb.c_str(), true, thumb},
    };
    for (const Case& c : cases) {
        ui().set_discovery_mode(c.demo);
        SitemapSiteDto site;
        site.url = url;
        site.thumb = c.thumb;
        EXPECT_EQ(sitemap_site_thumb(ui(), site), c.shown)
            << "'" << c.thumb << "' demo " << c.demo;
    }
    EXPECT_FALSE(screenshot_url(url).empty());
    ui().set_discovery_mode(false);
}

// A site row says it has its thumbnail only while the picture store holds
// it, so that its card shows either the picture or the mark, never an empty
// frame while the picture loads.
TEST_F(ToolsUi, ASitemapSiteHasItsThumbnailOnceThePictureIsHeld) {
    SitemapSiteDto site;
    site.id = 5;
    site.url = "https://boulangerie-martin.fr";
    site.thumb = "https://cdn.exemple.fr/shots/held-later.png";
    const SitemapSiteRow before = sitemap_site_row(ui(), site);
    EXPECT_EQ(before.thumbnail, QString::fromStdString(site.thumb));
    EXPECT_FALSE(before.has_thumbnail);
    store_refreshed_picture(site.thumb, CachedImage{1, 1, std::make_shared<std::vector<std::uint8_t>>(4, 0xFF)});
    EXPECT_TRUE(sitemap_site_row(ui(), site).has_thumbnail);
    forget_cached_image(site.thumb);
}

// A site without a title shows its domain: the address as the service
// writes it, without a leading "https://", "http://" and "www.", cut before
// its path only. A scheme further in, in the path's query, is no prefix.
TEST_F(ToolsUi, ASitemapSitesDomainIsItsAddressCutBeforeThePath) {
    struct Case {
        const char* url;
        const char* address;  // nullptr: not checked here
        const char* domain;
    } cases[] = {
        {"https://www.garage.fr/", "garage.fr/", "garage.fr"},
        {"http://Boulangerie-Martin.FR/pains?x=1", "Boulangerie-Martin.FR/pains?x=1", "Boulangerie-Martin.FR"},
        {"https://atelier.fr:8443/", "atelier.fr:8443/", "atelier.fr:8443"},
        {"www.cafe.fr", "cafe.fr", "cafe.fr"},
        {"garage.fr/aller?vers=https://autre.fr", nullptr, "garage.fr"},
        {"www.garage.fr/r?u=http://www.autre.fr/", nullptr, "garage.fr"},
        {"https://www.www.garage.fr", nullptr, "www.garage.fr"},
    };
    for (const Case& c : cases) {
        SitemapSiteDto site;
        site.id = 4;
        site.url = c.url;
        const SitemapSiteRow row = sitemap_site_row(ui(), site);
        EXPECT_EQ(row.url, c.url);
        if (c.address) EXPECT_EQ(row.address, c.address) << c.url;
        EXPECT_EQ(row.domain, c.domain) << c.url;
    }
}

// A site's last sitemap label is shown as the service sent it, even where
// it reads as a text of the catalogue; only the discovery mode's samples
// (French texts of the catalogue) read in the UI language, the new one
// after a switch.
TEST_F(ToolsUi, ASitemapSitesLastSitemapIsShownAsSent) {
    struct Case {
        bool samples;  // the discovery mode's samples
        const char* lang;
        const char* sent;
        const char* shown;
    } cases[] = {
        {false, "en", "à l'instant", "à l'instant"},
        {false, "de", "à l'instant", "à l'instant"},
        {false, "de", "12/03/2025 à 09:30", "12/03/2025 à 09:30"},
        {false, "en", "", ""},
        {true, "en", "à l'instant", "just now"},
        {true, "de", "à l'instant", "gerade eben"},
    };
    for (const Case& c : cases) {
        set_sample_domains_translated(c.samples);
        test::ScopedLang language{c.lang};
        SitemapSiteDto site;
        site.id = 4;
        site.url = "https://garage.fr";
        site.last_sitemap = c.sent;
        EXPECT_EQ(sitemap_site_row(ui(), site).last_sitemap.toStdString(), c.shown)
            << c.sent << " " << c.lang << (c.samples ? " samples" : "");
    }
    set_sample_domains_translated(false);
}

TEST_F(ToolsUi, AJobThisClientDoesNotAdvanceIsPolledEvery2500Ms) {
    struct Case {
        const char* name;
        bool paused;
        bool advanceable;
        int interval;
    } cases[] = {
        {"paused", true, true, 2500},
        {"driven by the web app's page", false, false, 2500},
        {"advanced here again", false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepOutcome step = running(10);
        step.process.process->paused = c.paused;
        step.process.process->advanceable = c.advanceable;
        reply(step);
        EXPECT_EQ(ui().job_paused(), c.paused);
        EXPECT_EQ(ui().job_web_driven(), !c.advanceable);
        EXPECT_EQ(polling_ms(), c.interval);
    }
}

// The client's step time paces the job while this client advances it: a
// step time above 0 from the service replaces it, except in discovery mode;
// 0 or less, or a watched job's slower period, leaves it as it was.
TEST_F(ToolsUi, TheServicesStepTimePacesTheFollowUpOnlyWhenItGivesOne) {
    struct Case {
        const char* name;
        bool discovery, paused;
        int service_ms;
        std::uint64_t step_ms;  // the client's step time after the reply
        int polling;
    } cases[] = {
        {"a step time from the service", false, false, 1200, 1200, 1200},
        {"none given", false, false, 0, 1200, 1200},
        {"a negative one", false, false, -5, 1200, 1200},
        {"paused: watched slowly", false, true, 0, 1200, 2500},
        {"resumed: back to the step time", false, false, 0, 1200, 1200},
        {"below the floor", false, false, 100, 100, 300},
        {"discovery mode", true, false, 0, 350, 350},
        {"discovery mode ignores the service's", true, false, 1500, 350, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().set_discovery_mode(c.discovery);
        if (c.discovery) ctx.poll_interval_ms->store(350);
        StepOutcome step = running(10);
        step.process.process->paused = c.paused;
        step.process.process->temps_etape_ms = c.service_ms;
        reply(step);
        EXPECT_EQ(ctx.poll_interval_ms->load(), c.step_ms);
        EXPECT_EQ(polling_ms(), c.polling);
    }
    ui().set_discovery_mode(false);

    // The steps left last the client's step time each, below the polling's
    // floor too: 600 steps of 100 ms.
    StepOutcome step = running(10);
    step.process.process->remaining = 600;
    reply(step);
    EXPECT_EQ(polling_ms(), 300);
    EXPECT_EQ(ui().job_time_left_text(), "≈ 1 min");
}

// The tool's own step speaks for the run: its pause flag replaces the
// process's, and a step saying the run is no longer active ends it; a
// web-only step leaves the process's word.
TEST_F(ToolsUi, AToolStepsActiveAndPauseFlagsSpeakForTheRun) {
    struct Case {
        const char* name;
        bool process_paused;
        std::optional<bool> tool_active;
        bool tool_paused, web_only;
        bool running, paused;
    } cases[] = {
        {"paused by the step", false, std::nullopt, true, false, true, true},
        {"resumed by the step", true, true, false, false, true, false},
        {"a web-only step keeps the process's flag", true, std::nullopt, false, true, true, true},
        {"no longer active", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StepOutcome step = running(30);
        step.process.process->paused = c.process_paused;
        ToolStep tool;
        tool.active = c.tool_active;
        tool.paused = c.tool_paused;
        tool.web_only = c.web_only;
        step.tool = tool;
        reply(step);
        EXPECT_EQ(ui().job_running(), c.running);
        EXPECT_EQ(ui().job_paused(), c.paused);
        stop_process_polling(ctx);
        // An ended job's history entry is written off the UI thread.
        if (!c.running) ASSERT_TRUE(test::run_events_until([] { return !read_local_history().empty(); }));
    }
    save_local_history({});
}

// What a ping's or sitemap's own step puts on the progress page in place
// of the process record's: its action as plain text, the engine it works on,
// and for a sitemap the pages found, those still waiting and the new pages;
// a web-only step leaves the record's lines and pages.
TEST_F(ToolsUi, AToolStepShowsItsActionEngineAndPagesUnlessItIsWebOnly) {
    struct Case {
        const char* name;
        const char* kind;
        bool web_only;
        const char* action;
        const char* running_engine;
        int step;
        int waiting;
        const char* first_line;
        int console_rows;
    } cases[] = {
        {"a ping step", "ping", false, "Google : envoi", "google", 2, 2, "Ping Google", 0},
        {"a sitemap step", "sitemap", false, "Google : envoi", "google", 12, 3, "Ping Google", 2},
        {"a web-only sitemap step", "sitemap", true, "Lecture du site", "bing", 1, 5, "boulangerie.fr/pain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sitemap_console().clear();
        ui().sitemap_console_list().replace({});
        StepOutcome step = running(30);
        ProcessDto& process = *step.process.process;
        process.process_type = c.kind;
        process.current_action = "Lecture du site";
        process.active_engine = "bing";
        process.engines = {{.engine = "Bing", .key = "bing", .total = 4}, {.engine = "Google", .key = "google", .total = 4}};
        process.step = 1;
        process.remaining = 5;
        step.tool = ToolStep{.web_only = c.web_only,
                             .step = 2,
                             .total_steps = 4,
                             .current_action_text = "<b>Google</b> : envoi",
                             .logs = {{.id = 5, .text = "<b>Ping</b> Google", .time = "09:30", .percent = 10}},
                             .active_moteur = "google",
                             .sitemap_found = 12,
                             .sitemap_queue = 3,
                             .new_urls_found = {"https://boulangerie.fr/pain", "https://boulangerie.fr/tarte"}};
        reply(step);
        EXPECT_EQ(ui().process_step_text(), c.action);
        for (const EngineProgressItem& row : ui().engine_progress_list().rows())
            EXPECT_EQ(row.state == "running", row.key == c.running_engine) << row.key.toStdString();
        EXPECT_EQ(ui().job_step(), c.step);
        // The tool's steps come one a tick; the service's last its step time.
        EXPECT_EQ(ui().job_time_left_text().toStdString(), time_left_text(false, c.waiting, c.web_only ? 100 : 300));
        ASSERT_FALSE(ui().job_log_rows_list().rows().empty());
        EXPECT_EQ(ui().job_log_rows_list().rows()[0].text, c.first_line);
        EXPECT_EQ(ui().sitemap_console()->count(), c.console_rows);
        stop_process_polling(ctx);
    }
    sitemap_console().clear();
    ui().sitemap_console_list().replace({});
}

// A ping's own step that names no action and no engine shows neither of the
// process record's: its step stands for the run, and the step line keeps
// what it said.
TEST_F(ToolsUi, AToolStepThatNamesNoActionOrEngineShowsNoneOfTheProcessRecords) {
    StepOutcome step = running(30);
    ProcessDto& process = *step.process.process;
    process.current_action = "Lecture du site";
    process.active_engine = "bing";
    process.engines = {{.engine = "Bing", .key = "bing", .total = 4}, {.engine = "Google", .key = "google", .total = 4}};
    step.tool = ToolStep{.step = 1, .total_steps = 4};
    reply(step);
    EXPECT_EQ(ui().process_step_text(), "Démarrage du traitement…");
    for (const EngineProgressItem& row : ui().engine_progress_list().rows())
        EXPECT_NE(row.state, "running") << row.key.toStdString();
    stop_process_polling(ctx);
}

// The web notice and the slow watch follow the process's advanceable flag
// alone, also while the tool's own steps move a sitemap run and fill the
// page's console.
TEST_F(ToolsUi, TheWebNoticeAndTheWatchFollowTheAdvanceableFlag) {
    const struct {
        const char* name;
        bool advanceable;
        std::optional<bool> web_only_step;  // none: no step of the tool
        bool web_driven;
        std::uint64_t interval;
        int console_rows;
    } cases[] = {
        {"advanced by the process record", true, std::nullopt, false, 300, 0},
        {"moved by the tool's step", false, false, true, 2500, 1},
        {"a web-only step", false, true, true, 2500, 0},
        {"no step of the tool", false, std::nullopt, true, 2500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sitemap_console().clear();
        ui().sitemap_console_list().replace({});
        StepOutcome step = running(30);
        step.process.process->process_type = "sitemap";
        step.process.process->advanceable = c.advanceable;
        if (c.web_only_step)
            step.tool = ToolStep{.web_only = *c.web_only_step, .new_urls_found = {"https://boulangerie.fr/pain"}};
        reply(step);
        EXPECT_EQ(ui().job_web_driven(), c.web_driven);
        EXPECT_EQ(polling_ms(), static_cast<int>(c.interval));
        EXPECT_EQ(ui().sitemap_console()->count(), c.console_rows);
        stop_process_polling(ctx);
    }
    sitemap_console().clear();
    ui().sitemap_console_list().replace({});
}

// A sitemap run the client advances (the discovery mode's) is followed at
// the step interval, with no web notice, and its console shows the crawl
// feed's lines, each with the percent and time it was written with, once.
TEST_F(ToolsUi, AnAdvancedSitemapRunShowsTheCrawlFeedsOwnLines) {
    sitemap_console().clear();
    ui().sitemap_console_list().replace({});
    SitemapCrawlFeed& feed = sitemap_crawl_feed();
    append_crawl_line(feed, {"boulangerie.fr/", 7, "10:00:00"});
    append_crawl_line(feed, {"boulangerie.fr/pain", 14, "10:00:01"});
    StepOutcome step = running(30);
    step.process.process->process_type = "sitemap";
    reply(step);
    EXPECT_FALSE(ui().job_web_driven());
    EXPECT_EQ(polling_ms(), 300);
    append_crawl_line(feed, {"boulangerie.fr/tarte", 21, "10:00:02"});
    reply(step);
    const std::vector<LogLineRow> want = {{QString(), "21", "boulangerie.fr/tarte", "10:00:02"},
                                          {QString(), "14", "boulangerie.fr/pain", "10:00:01"},
                                          {QString(), "7", "boulangerie.fr/", "10:00:00"}};
    EXPECT_EQ(ui().sitemap_console_list().rows(), want);
    stop_process_polling(ctx);
    clear_crawl_feed(feed);
    sitemap_console().clear();
    ui().sitemap_console_list().replace({});
}

TEST_F(ToolsUi, AReplyOfAnEarlierGenerationChangesNothingAndKeepsTheNewRequest) {
    const std::uint64_t old_generation = ctx.session_generation->fetch_add(1);
    const std::uint64_t generation = old_generation + 1;
    ASSERT_TRUE(process_step_gate().try_take(generation));
    apply_step_reply(*window, ctx, old_generation, running(80), true);
    EXPECT_EQ(ui().job_progress(), 0);
    EXPECT_TRUE(process_step_gate().busy());  // the new generation's step still holds it
    poll_process_step(*window, ctx, generation);  // so a tick starts no second step
    EXPECT_TRUE(process_step_gate().busy());
    EXPECT_TRUE(process_step_gate().release(generation));
}

// A follow-up started again (a refused cancellation, a job taken up anew)
// while a step of the last one is still out sends no step beside it: that
// step's reply, dropped for its generation, frees the way for the next tick.
TEST_F(ToolsUi, ANewFollowUpWaitsForTheStepStillOut) {
    const std::uint64_t earlier = ctx.session_generation->load();
    ASSERT_TRUE(process_step_gate().try_take(earlier));
    ctx.step_in_flight->store(true);

    begin_process_follow_up(*window, ctx, 1000);
    ASSERT_NE(ctx.session_generation->load(), earlier);
    EXPECT_TRUE(ctx.step_in_flight->load());

    apply_step_reply(*window, ctx, earlier, running(80), true);
    EXPECT_EQ(ui().job_progress(), 0);
    EXPECT_FALSE(ctx.step_in_flight->load());
    EXPECT_FALSE(process_step_gate().busy()) << "the step out was the only one";
}

TEST_F(ToolsUi, TheFifthFailureInARowWarnsOnce) {
    const ApiResult<StepOutcome> failure{ApiNetworkError{"délai dépassé"}};
    for (int i = 1; i <= 4; ++i) reply(failure);
    EXPECT_EQ(ui().toast_text(), "");
    reply(failure);
    EXPECT_EQ(ui().toast_text(), "Connexion instable : le suivi reprendra automatiquement.");
    ui().set_toast_text("");
    reply(failure);
    EXPECT_EQ(ui().toast_text(), "");
    EXPECT_FALSE(process_step_gate().busy());  // a failed step never blocks the next ticks
}

// The window title says the connection is lost from the third failed step
// in a row, until a step succeeds or a new job starts.
TEST_F(ToolsUi, TheTitleSaysTheConnectionIsLostAfterThreeFailedSteps) {
    const ApiResult<StepOutcome> failure{ApiNetworkError{"délai dépassé"}};
    const auto title = [&] {
        update_window_title(*window);
        return ui().window_title().toStdString();
    };
    ui().set_brand_name("Pivomark");
    ui().set_job_paused(false);
    for (int i = 1; i <= 2; ++i) reply(failure);
    EXPECT_EQ(title(), "0 % – Ping URL – Pivomark");
    reply(failure);
    EXPECT_EQ(title(), "0 % – Ping URL (connexion perdue) – Pivomark");
    ui().set_job_paused(true);
    EXPECT_EQ(title(), "0 % – Ping URL (en pause) – Pivomark");
    ui().set_job_paused(false);
    reply(running(40));
    EXPECT_EQ(title(), "40 % – Ping URL – Pivomark");
    for (int i = 1; i <= 3; ++i) reply(failure);
    EXPECT_NE(title().find("(connexion perdue)"), std::string::npos);
    show_process_started(*window, "ping");
    EXPECT_EQ(title(), "0 % – Ping URL – Pivomark");
}

TEST_F(ToolsUi, TheEndOfAJobShowsItsToastWritesTheHistoryAndStopsFollowing) {
    struct Case {
        bool finished;
        const char* toast;
        const char* result;
    } cases[] = {
        {true, "PING terminé : les moteurs ont été notifiés de vos URLs.", "ok"},
        {false, "Le traitement s'est arrêté avant la fin.", "arrete"},
    };
    // No notification service here: each attempt leaves its warning line.
    start_logging();  // into the test program's private configuration folder
    test::TempDir dir;
    test::ScopedEnv no_bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.file("no-bus"));
    ui_thread_state().prefs.notifications = true;
    for (const Case& c : cases) {
        const test::LogWatch log;
        save_local_history({});
        reply(running(50));
        const std::uint64_t generation = ctx.session_generation->load();
        StepOutcome end = running(100);
        end.process.active = false;
        end.process.process->finished = c.finished;
        end.process.process->total_steps = 4;
        reply(end);
        EXPECT_EQ(ui().toast_text(), c.toast);
        EXPECT_FALSE(ui().job_running());
        EXPECT_NE(ctx.session_generation->load(), generation);  // late replies are dropped
        // The entry is written off the UI thread.
        std::vector<Entry> history;
        ASSERT_TRUE(test::run_events_until([&] { return !(history = read_local_history()).empty(); }));
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].kind, "ping");
        EXPECT_EQ(history[0].site, "https://boulangerie.fr");
        EXPECT_EQ(history[0].result, c.result);
        EXPECT_EQ(history[0].account, "lea@exemple.fr");
        EXPECT_TRUE(history[0].pending);
        EXPECT_EQ(history[0].ts.size(), 16u);
        // The desktop is told too, with the toast's text and the site.
        const std::string told = std::string(") : ") + c.toast + " — https://boulangerie.fr";
        EXPECT_TRUE(test::run_events_until([&] {
            const auto lines = log.lines_starting("WARN notification impossible (");
            return lines.size() == 1 && lines[0].ends_with(told);
        }));
        ui().set_job_running(true);
    }
}

TEST_F(ToolsUi, AStepPublishesWhatTheJobScreenShows) {
    StepOutcome step = running(40);
    ProcessDto& p = *step.process.process;
    p.process_type = "update";
    p.process_label = "Mise à jour du référencement";
    p.step = 4;
    p.total_steps = 10;
    p.remaining = 6;
    p.temps_etape_ms = 10000;
    p.current_action = "Soumission à Google";
    p.active_engine = "google";
    p.engines = {{"Google", "google", 1, 2, 50}, {"Bing", "bing", 2, 2, 100}};
    p.logs = {LogDto{7, "Envoi du sitemap", "google", "", "10:00:02", 40}};
    struct Case {
        bool advanceable, paused;
        const char* time_left;
    } cases[] = {
        {true, false, "≈ 1 min"},  // 6 steps × 10 s
        {false, false, "≈ 1 min"},
        {true, true, "En pause"},
    };
    for (const Case& c : cases) {
        p.advanceable = c.advanceable;
        p.paused = c.paused;
        reply(step);
        EXPECT_EQ(ui().job_title(), "Mise à jour du référencement");
        EXPECT_EQ(ui().job_target(), "https://boulangerie.fr");  // as the service gives it
        EXPECT_EQ(ui().job_step(), 4);
        EXPECT_EQ(ui().job_total_steps(), 10);
        EXPECT_EQ(ui().process_step_text(), "Soumission à Google");
        EXPECT_EQ(ui().job_time_left_text(), c.time_left);
        EXPECT_EQ(ui().job_web_driven(), !c.advanceable);
        EXPECT_EQ(ui().job_site_domain(), "boulangerie.fr");
        EXPECT_FALSE(ui().job_screenshot().isEmpty());
        const auto& engines = ui().engine_progress_list().rows();
        ASSERT_EQ(engines.size(), 2u);
        EXPECT_EQ(engines[0].state, "running");
        EXPECT_EQ(engines[1].state, "done");
        const auto& log = ui().job_log_rows_list().rows();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].percent, "40");
        EXPECT_EQ(log[0].text, "Envoi du sitemap");
        EXPECT_EQ(log[0].time, "10:00:02");
    }
}

TEST_F(ToolsUi, OnlyAJobThatWentToItsEndShowsTheFinishAt100Percent) {
    for (const bool finished : {true, false}) {
        show_process_started(*window, "update");
        StepOutcome step = running(60);
        step.process.process->process_type = "update";
        step.process.process->step = 3;
        step.process.process->total_steps = 5;
        step.process.process->engines = {{"Google", "google", 1, 4, 25}};
        reply(step);
        StepOutcome end = step;
        end.process.active = false;
        end.process.process->running = false;
        end.process.process->finished = finished;
        reply(end);
        EXPECT_FALSE(ui().job_running());
        EXPECT_EQ(ui().job_finished(), finished);
        EXPECT_EQ(ui().job_progress() == 100, finished) << ui().job_progress();
        const auto& engines = ui().engine_progress_list().rows();
        ASSERT_EQ(engines.size(), 1u);
        EXPECT_EQ(engines[0].state == "done", finished);
        EXPECT_EQ(ui().job_step(), finished ? 5 : 3);
        if (!finished) EXPECT_EQ(ui().toast_text(), "Le traitement s'est arrêté avant la fin.");
    }
}

TEST_F(ToolsUi, AStartedJobForgetsThePreviousOne) {
    reply(running(40));
    show_process_started(*window, "sitemap");
    EXPECT_EQ(ui().job_title(), "Générateur de sitemap");
    EXPECT_EQ(ui().job_target(), "Exploration du site");
    EXPECT_EQ(ui().process_step_text(), "Démarrage du traitement…");
    EXPECT_EQ(ui().job_time_left_text(), "");
    EXPECT_EQ(ui().job_log_rows()->count(), 0);
    EXPECT_EQ(ui().engine_progress()->count(), 0);
    EXPECT_EQ(ui().job_screenshot(), "");
}

TEST_F(ToolsUi, DiscoveryModeWritesNoHistory) {
    ui().set_discovery_mode(true);
    record_finished_process(*window, "ping", "a.fr", "ok", "1 étapes réalisées.");
    EXPECT_TRUE(read_local_history().empty());
}

TEST_F(ToolsUi, APingFormWithErrorsSendsNothing) {
    ui().set_ping_urls("pas une adresse");
    start_ping(*window, ctx);
    ASSERT_EQ(ui().ping_errors().size(), 3);
    EXPECT_TRUE(ui().ping_errors()[0].startsWith("Syntaxe incorrecte détectée"));
    EXPECT_EQ(ui().ping_errors()[2], "Vous devez sélectionner au moins un moteur de recherche.");
    EXPECT_FALSE(ui().ping_busy());

    ui().set_ping_busy(true);  // a submission under way: a second one changes nothing
    ui().set_ping_errors({});
    start_ping(*window, ctx);
    EXPECT_TRUE(ui().ping_errors().isEmpty());
}

// The refusals are put together from pieces: each piece reads in the UI
// language, the quoted lines as typed (even one that is also a French text
// of the program).
TEST_F(ToolsUi, APingRefusalReadsInTheUiLanguageWithTheLinesAsTyped) {
    test::ScopedLang english{"en"};
    ui().set_ping_urls("Tableau de bord\nb\nc\nd\ne\nf\ng");
    start_ping(*window, ctx);
    ASSERT_EQ(ui().ping_errors().size(), 3);
    EXPECT_EQ(ui().ping_errors()[0].toStdString(),
              "Invalid syntax detected: URLs must start with http:// or https://. Invalid lines: Line 1: Tableau de bord"
              " · Line 2: b · Line 3: c · Line 4: d · Line 5: e … and 2 more errors.");
    EXPECT_EQ(ui().ping_errors()[1], "No valid URLs found. Please fix the syntax (remove the XML tags).");
    EXPECT_EQ(ui().ping_errors()[2], "Please select at least one search engine.");
    for (const char* lang : {"de", "es", "he", "it", "ja", "pt"}) {
        test::ScopedLang other{lang};
        start_ping(*window, ctx);
        ASSERT_FALSE(ui().ping_errors().isEmpty()) << lang;
        const QString syntax = ui().ping_errors()[0];
        for (const char* french : {"Syntaxe", "Ligne ", "autres erreurs"})
            EXPECT_FALSE(syntax.contains(QString::fromUtf8(french))) << lang << ": " << syntax.toStdString();
        EXPECT_TRUE(syntax.contains("Tableau de bord")) << lang;
    }
    ui().set_ping_urls("");
    start_ping(*window, ctx);
    ASSERT_FALSE(ui().ping_errors().isEmpty());
    EXPECT_EQ(ui().ping_errors()[0], "Please enter at least one URL to ping.");
}

// A refusal still shown when the language changes is worded again in the
// new language, its quoted line as typed; once the form shows something
// else, a change of language leaves that alone.
TEST_F(ToolsUi, APingRefusalFollowsAChangeOfLanguage) {
    switch_ui_language(*window, "en");
    ui().set_ping_urls("Tableau de bord");
    start_ping(*window, ctx);
    ASSERT_EQ(ui().ping_errors().size(), 3);
    ASSERT_TRUE(ui().ping_errors()[0].startsWith("Invalid syntax detected")) << ui().ping_errors()[0].toStdString();

    switch_ui_language(*window, "de");
    const QStringList german = ui().ping_errors();
    ASSERT_EQ(german.size(), 3);
    for (const char* english : {"Invalid syntax", "No valid URLs", "Please select"})
        for (const QString& line : german) EXPECT_FALSE(line.contains(english)) << line.toStdString();
    EXPECT_EQ(german[2], qs(translate_for_language("Vous devez sélectionner au moins un moteur de recherche.", "de")));
    EXPECT_TRUE(german[0].contains("Tableau de bord"));

    ui().set_ping_errors({"Autre chose"});
    switch_ui_language(*window, "fr");
    EXPECT_EQ(ui().ping_errors(), QStringList{"Autre chose"});
    ui().set_ping_urls("");
}

// The per-send limit only shows as the form's badge: more addresses than
// it are no reason to refuse the submission.
TEST_F(ToolsUi, APingOverThePerSendLimitIsNotRefusedForIt) {
    ui().set_ping_per_send(1);
    ui().set_ping_urls("https://a.fr\nhttps://b.fr");
    start_ping(*window, ctx);
    EXPECT_EQ(ui().ping_errors(), QStringList{"Vous devez sélectionner au moins un moteur de recherche."});
    ui().set_ping_per_send(0);
}

TEST_F(ToolsUi, BothToolsAreBlockedWhileAJobRuns) {
    install_tools_handlers(*window, ctx);
    const QString blocked = "Un traitement est en cours. Attendez la fin du processus avant d'en lancer un nouveau.";
    for (const bool running : {false, true, false}) {
        ui().set_job_running(running);
        EXPECT_EQ(ui().ping_notice(), running ? blocked : QString()) << running;
        EXPECT_EQ(ui().sitemap_notice(), running ? blocked : QString()) << running;
    }
}

// A site clicked adds its address under the typed ones and the counts
// follow, even while a start is on its way (its tile takes no click then);
// an address already there, in any letter case, is not added again.
TEST_F(ToolsUi, AClickedSiteAddsItsAddressOnce) {
    install_tools_handlers(*window, ctx);
    ui().set_ping_urls("https://a.fr  \n");
    ui().set_ping_busy(true);
    emit ui().add_site_urls_to_ping(" https://b.fr ");
    EXPECT_EQ(ui().ping_urls(), "https://a.fr\nhttps://b.fr");
    EXPECT_EQ(ui().ping_valid_count(), 2);
    emit ui().add_site_urls_to_ping("HTTPS://B.FR");
    EXPECT_EQ(ui().ping_urls(), "https://a.fr\nhttps://b.fr");
    ui().set_ping_busy(false);
}

// Without a credit left the start is refused here, the service asked nothing.
TEST_F(ToolsUi, ASitemapStartNeedsACreditLeft) {
    test::ScopedLang english("en");
    for (const int credits : {0, -1, 1}) {
        SCOPED_TRACE(credits);
        ui().set_sitemap_running_site(0);
        ui().set_sitemap_message(QString());
        ui().set_sitemap_credits(credits);
        start_sitemap(*window, ctx, 7);
        if (credits > 0) {
            EXPECT_EQ(ui().sitemap_running_site(), 7);
            EXPECT_EQ(ui().sitemap_message(), QString());
        } else {
            EXPECT_EQ(ui().sitemap_running_site(), 0);
            EXPECT_EQ(ui().sitemap_message(), "You have no sitemap generation credits left.");
        }
    }
    ui().set_sitemap_running_site(0);
}

// The offscreen platform opens nothing: the sitemap's "Ouvrir" and
// "Dossier" then show nothing, the failure is only logged.
TEST_F(ToolsUi, ASitemapThatDoesNotOpenShowsNothing) {
    install_tools_handlers(*window, ctx);
    start_logging();  // into the test program's private configuration folder
    test::TempDir folder;
    const std::string file = folder.write("sitemap.xml", "<urlset/>");
    ui().set_last_sitemap_path(QString::fromStdString(file));
    ui().set_toast_visible(false);
    ui().set_toast_text("");
    const test::LogWatch log;
    emit ui().open_sitemap_or_folder();
    emit ui().open_sitemaps_folder();
    EXPECT_FALSE(ui().toast_visible());
    EXPECT_EQ(ui().toast_text(), "");
    const std::string warn = "WARN ouverture impossible: aucune application n'a ouvert ";
    EXPECT_EQ(log.lines_starting(warn),
              (std::vector<std::string>{warn + file, warn + std::filesystem::path(file).parent_path().string()}));
    ui().set_last_sitemap_path(QString());
}

TEST_F(ToolsUi, PingCountsFollowTheText) {
    ui().set_ping_urls("https://a.fr\n\nftp://b.fr\r\nhttps://c.fr");
    update_ping_url_counts(*window);
    EXPECT_EQ(ui().ping_valid_count(), 2);
    EXPECT_EQ(ui().ping_invalid_count(), 1);
}

TEST_F(ToolsUi, SitesListFollowsThePageSearchAndTab) {
    SiteItem bakery, garage;
    bakery.id = 1;
    bakery.title = "Boulangerie Été";
    bakery.url = "https://boulangerie.fr";
    bakery.status = "auto";
    garage.id = 2;
    garage.title = "Garage";
    garage.url = "https://garage.fr";
    garage.status = "manuel";
    garage.domain = "";
    cached_sites() = {bakery, garage};
    struct Case {
        const char* page;
        const char* search;
        const char* tab;
        std::vector<int> ids;
    } cases[] = {
        {"sites", "", "all", {1, 2}},
        {"sites", "ete", "all", {1}},
        {"sites", "", "manuel", {2}},
        {"update", "", "manuel", {1, 2}},  // the sites page's tab does not apply there
    };
    for (const Case& c : cases) {
        ui().set_current_page(c.page);
        ui().set_sites_search(c.search);
        ui().set_sites_filter(c.tab);
        apply_sites_filter(*window);
        std::vector<int> ids;
        for (const QVariant& row : ui().visible_sites()) ids.push_back(row.toMap().value("id").toInt());
        EXPECT_EQ(ids, c.ids) << c.page << " " << c.search << " " << c.tab;
    }
    const QVariantMap card = ui().visible_sites().last().toMap();
    EXPECT_EQ(card.value("domain").toString(), "https://garage.fr");  // no domain: the address
    EXPECT_EQ(card.value("next_update_label").toString(), "Aujourd'hui");
    EXPECT_TRUE(card.value("can_update_now").toBool());
    cached_sites().clear();
}

// A card row keeps the address, the domain and the status key as the
// service sent them, in every language: the card opens, deletes and finds
// the statistics of a site by them. Shown texts follow the language.
TEST_F(ToolsUi, SiteCardsKeepAddressesAndKeysRaw) {
    SiteItem bakery;
    bakery.id = 7;
    bakery.url = "http://boulangerie-martin.fr/accueil";
    bakery.domain = "boulangerie-martin.fr";
    bakery.status = "manuel";
    cached_sites() = {bakery};
    set_sample_domains_translated(false);  // the service's own sites, not the discovery samples
    for (const char* lang : {"fr", "en", "he"}) {
        test::ScopedLang language{lang};
        apply_sites_filter(*window);
        ASSERT_EQ(ui().visible_sites().size(), 1);
        const QVariantMap card = ui().visible_sites().front().toMap();
        EXPECT_EQ(card.value("id").toInt(), 7) << lang;
        EXPECT_EQ(card.value("url").toString(), "http://boulangerie-martin.fr/accueil") << lang;
        EXPECT_EQ(card.value("domain").toString(), "boulangerie-martin.fr") << lang;
        EXPECT_EQ(card.value("status").toString(), "manuel") << lang;
    }
    test::ScopedLang english{"en"};
    apply_sites_filter(*window);
    EXPECT_EQ(ui().visible_sites().front().toMap().value("next_update_label").toString(), "Today");
    cached_sites().clear();
}

// A site's title and description are the user's own words: every screen
// that shows them (the card, the update form, the automatic-update rows, the
// sitemap rows and the search) shows them as the service sent them, even
// where they read as texts of the catalogue, in the discovery mode too (a
// site the user added there; the samples come in the UI language).
TEST_F(ToolsUi, ASitesOwnTitleIsShownAsTypedOnEveryScreen) {
    SiteItem site;
    site.id = 7;
    site.url = "https://cabinet-titre.fr";
    site.title = "Dossier";
    site.description = "Description";
    site.status = "manuel";
    const std::vector<SiteItem> kept = cached_sites();
    cached_sites() = {site};
    const struct {
        const char* screen;
        std::function<QString()> title;  // the title the screen shows
    } screens[] = {
        {"site card", [&] {
             apply_sites_filter(*window);
             return ui().visible_sites().value(0).toMap().value("title").toString();
         }},
        {"update form", [&] {
             open_site_update(*window, ctx, site.id);
             const QString shown = ui().update_title();  // from the cached site
             ui().set_update_site_id(0);  // the details asked for, if they come, are for no form
             return shown;
         }},
        {"automatic-update rows", [&] {
             MajAutoInfo info;
             info.sites = {MajAutoSiteDto{site.id, site.url, site.title, "", "", true, "", ""}};
             apply_majauto_info(*window, ctx, info, 0);
             return ui().majauto_sites_list().rows().at(0).title;
         }},
        {"sitemap rows", [&] {
             SitemapSiteDto row;
             row.id = site.id;
             row.url = site.url;
             row.title = site.title;
             return sitemap_site_row(ui(), row).title;
         }},
        {"search", [&] {
             run_palette_search(*window, ctx, QStringLiteral("cabinet-titre"));
             const auto& rows = ui().search_results_list().rows();
             return rows.empty() ? QString() : rows.front().title;
         }},
    };
    const struct {
        bool samples;  // the discovery mode's samples
        const char* lang;
        const char* title;
    } cases[] = {
        {false, "en", "Dossier"},
        {false, "de", "Dossier"},
        {true, "en", "Dossier"},
        {true, "de", "Dossier"},
    };
    for (const auto& c : cases) {
        set_sample_domains_translated(c.samples);
        test::ScopedLang language{c.lang};
        ui().set_ui_lang(c.lang);
        for (const auto& screen : screens)
            EXPECT_EQ(screen.title().toStdString(), c.title) << screen.screen << " " << c.lang << (c.samples ? " samples" : "");
    }
    test::ScopedLang german{"de"};
    for (const bool samples : {true, false}) {
        set_sample_domains_translated(samples);
        apply_sites_filter(*window);
        EXPECT_EQ(ui().visible_sites().value(0).toMap().value("description").toString(), "Description")
            << (samples ? "samples" : "");
    }
    ui().set_ui_lang("fr");
    cached_sites() = kept;
    apply_sites_filter(*window);
}

// A card row says whether the store holds its site's screenshot; a row
// whose picture is not held asks for it and says so once it has arrived.
TEST_F(ToolsUi, ASiteRowHasItsScreenshotOnceThePictureIsHeld) {
    SiteItem bakery, garage;
    bakery.id = 1;
    bakery.url = "https://boulangerie-martin.fr";
    bakery.screenshot_url = demo_capture_url(bakery.url);
    garage.id = 2;
    garage.url = "https://garage.fr";  // no screenshot address
    forget_cached_image(bakery.screenshot_url);
    cached_sites() = {bakery, garage};
    open_ui_dispatch();  // the picture worker's result reaches the window
    const auto held = [&](int i) { return ui().visible_sites().at(i).toMap().value("has_screenshot").toBool(); };
    apply_sites_filter(*window);
    ASSERT_EQ(ui().visible_sites().size(), 2);
    EXPECT_FALSE(held(0)) << "not held yet";
    EXPECT_FALSE(held(1));
    EXPECT_TRUE(test::run_events_until([&] { return held(0); })) << "the arriving picture rebuilds the rows";
    EXPECT_FALSE(held(1)) << "no address, no screenshot";
    close_ui_dispatch();
    cached_sites().clear();
    apply_sites_filter(*window);
}

}  // namespace

namespace pm {
namespace {

// A site card's texts pass through the catalogue in the UI language; an
// address or a status key that has no row there comes through whole, and the
// address the card hands back stays the site's own even where it reads as a
// text of the catalogue.
TEST(SiteCard, TextsThroughTheCatalogueAddressesWhole) {
    test::ScopedLang german{"de"};
    set_sample_domains_translated(false);  // the service's own sites, not the discovery samples
    SiteItem site;
    site.url = "https://www.boulangerie-martin.fr/pain?x=1&y=2. Tarte";
    site.status = "auto_expiree";
    site.status_label = "MAJ auto active";
    site.title = "Boulangerie Martin";
    const QVariantMap row = site_card(site, 1710936000);
    EXPECT_EQ(row.value("url").toString().toStdString(), site.url);
    EXPECT_EQ(row.value("domain").toString().toStdString(), site.url) << "no domain: the address";
    EXPECT_EQ(row.value("status").toString().toStdString(), site.status);
    EXPECT_NE(row.value("status_label").toString().toStdString(), site.status_label);
    site.domain = "Site";
    EXPECT_EQ(site_card(site, 1710936000).value("domain").toString(), "Website");
    site.url = "Site";
    EXPECT_EQ(site_card(site, 1710936000).value("url").toString(), "Site") << "the address sent back";
}

}  // namespace
}  // namespace pm
