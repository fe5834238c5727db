// Discovery mode end to end on a wired window: a first referencing, a ping
// and a sitemap generation each start from their screen,
// show their progress on the way and end on their finish state (100 %,
// every engine done), with the follow-up ticking as fast as the replies
// come back; a new referencing makes its site's screenshot again; a
// language switch on the page brings the samples into the new language.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "demo/demo_pictures.h"
#include "demo/demo_sites.h"
#include "desktop/audio.h"
#include "demo/demo_scene_plan.h"
#include "files/images.h"
#include "ui/window/app_window.h"
#include "ui/window/post.h"
#include "ui/jobs/jobs_results.h"
#include "ui/pictures/pictures_results.h"
#include "ui/nav/nav_hooks.h"
#include "ui/scenes/scene_handlers.h"
#include "ui/search/search_handlers.h"
#include "ui/window/startup_ui.h"
#include "ui/window/ui_state.h"
#include "ui/wiring/wiring.h"
#include "discovery_window_support.h"
#include "test_support.h"
#include "text/translate.h"
#include "offline_window.h"
#include "event_wait.h"

using namespace pm;

namespace {

class JobDiscovery : public ::testing::Test {
protected:
    void SetUp() override {
        // The finished sitemap is saved under the home's Downloads folder.
        static char home[] = "/tmp/pm-job-discovery-XXXXXX";
        if (mkdtemp(home)) setenv("HOME", home, 1);
        clear_job_screen(ui());
        open_ui_dispatch();  // the workers' results reach the window
        wire_window_callbacks(*window, ctx);
        start_discovery_mode(*window, ctx);
    }
    void TearDown() override {
        leave_discovery_mode(*window, ctx);
        close_ui_dispatch();
    }
    UiState& ui() { return window->ui(); }

    // Runs the event loop, asking for the next step as soon as none is
    // outstanding, until `done` holds or a generous limit has passed.
    template <class Done>
    bool follow_until(Done done, int limit_ms = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limit_ms) {
            if (ui().job_running()) poll_process_step(*window, ctx, ctx.session_generation->load());
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done();
    }

    // The ping form as the user leaves it: when an earlier test let go of
    // every engine, the sample run would be refused; one is chosen and the
    // form sent again.
    void send_ping_again_with_an_engine() {
        if (ui().ping_selected_count() == 0) emit ui().toggle_ping_engine(QStringLiteral("google"));
        emit ui().start_ping();
    }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
};

// The sitemap cards show each site's address in its short form: the url
// without its scheme and without a leading "www.".
TEST_F(JobDiscovery, TheSitemapRowsCarryTheShortAddressOfEachSite) {
    ui().sitemap_sites_list().replace({});
    emit ui().refresh_sitemap_tool();
    ASSERT_TRUE(follow_until([&] { return ui().sitemap_sites()->rowCount() > 0; }));
    for (const SitemapSiteRow& row : ui().sitemap_sites_list().rows()) {
        EXPECT_FALSE(row.address.isEmpty()) << row.url.toStdString();
        EXPECT_FALSE(row.address.contains(QStringLiteral("://"))) << row.address.toStdString();
        EXPECT_FALSE(row.address.startsWith(QStringLiteral("www."))) << row.address.toStdString();
        EXPECT_TRUE(row.url.endsWith(row.address)) << row.url.toStdString();
    }
}

// The sitemap page names the sample sites as every other page does: in the
// UI language.
TEST_F(JobDiscovery, TheSitemapPageNamesTheSitesInTheUiLanguage) {
    const auto titles = [&](const char* lang) {
        const test::ScopedLang language{lang};
        ui().sitemap_sites_list().replace({});
        emit ui().refresh_sitemap_tool();
        std::vector<std::string> out;
        if (follow_until([&] { return ui().sitemap_sites()->rowCount() > 0; }))
            for (const SitemapSiteRow& row : ui().sitemap_sites_list().rows()) out.push_back(row.title.toStdString());
        return out;
    };
    const std::vector<std::string> french = titles("fr");
    const std::vector<std::string> german = titles("de");
    ASSERT_FALSE(french.empty());
    ASSERT_EQ(german.size(), french.size());
    const test::ScopedLang language{"de"};
    size_t translated = 0;
    for (size_t i = 0; i < french.size(); ++i) {
        EXPECT_EQ(german[i], translate(french[i])) << french[i];
        translated += german[i] != french[i];
    }
    EXPECT_GT(translated, 0u);
}

TEST_F(JobDiscovery, EachKindRunsThroughToItsFinish) {
    // Each job started as its screen would: the screen's scene, then the
    // choices its page leaves to the user (an engine) and the launch again.
    UiState& state = ui();
    struct Case {
        const char* scene;
        const char* kind;
        bool engines;  // the job screen shows engine cards
        std::function<void()> complete;
    } cases[] = {
        {"add-submit", "new", true,
         [&] {
             state.set_new_site_url(QStringLiteral("https://fleurs-de-lune.fr"));  // a site not in the account yet
             if (state.add_engines_selected() == 0) emit state.toggle_new_site_engine(QStringLiteral("google"));
             emit state.submit_new_site();
         }},
        {"ping-run", "ping", true, [&] { send_ping_again_with_an_engine(); }},
        {"sitemap-run", "sitemap", false,
         [&] {
             emit state.refresh_sitemap_tool();
             if (follow_until([&] { return state.sitemap_sites()->count() > 0; })) {
                 state.set_sitemap_selected_site(state.sitemap_sites_list().rows()[0].id);
                 emit state.start_sitemap_generation();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // What the scene's own launch answers is read from the forms' problems.
        state.set_new_site_problems({});
        state.set_ping_errors({});
        run_scene_steps(*window, ctx, demo_scene_plan(c.scene, false));
        follow_until([&] { return state.job_running() || !state.new_site_problems().isEmpty() || !state.ping_errors().isEmpty(); }, 3000);
        follow_until([&] { return !state.new_site_preparing() && !state.ping_busy(); });
        if (!state.job_running()) c.complete();
        ASSERT_TRUE(follow_until([&] { return ui().job_running() && ui().job_progress() > 0; }))
            << ui().new_site_problems().join(" | ").toStdString();
        EXPECT_EQ(ui().job_kind(), c.kind);
        EXPECT_FALSE(ui().job_finished());
        EXPECT_LT(ui().job_progress(), 100);
        EXPECT_GT(ui().job_total_steps(), 0);
        EXPECT_FALSE(ui().job_title().isEmpty());
        EXPECT_FALSE(ui().job_time_left_text().isEmpty());

        ASSERT_TRUE(follow_until([&] { return !ui().job_running(); }));
        EXPECT_TRUE(ui().job_finished());
        EXPECT_EQ(ui().job_progress(), 100);
        EXPECT_EQ(ui().job_step(), ui().job_total_steps());
        if (c.engines) EXPECT_GT(ui().engine_progress()->count(), 0);
        for (const EngineProgressItem& row : ui().engine_progress_list().rows()) {
            EXPECT_EQ(row.state, "done") << row.key.toStdString();
            EXPECT_EQ(row.done, row.total);
        }
        EXPECT_GT(ui().job_log_rows()->count(), 0);
    }
}

TEST_F(JobDiscovery, ANewReferencingMakesTheSitesScreenshotAgain) {
    // The site's picture is held (shown by an earlier screen) when its new
    // referencing starts: it is dropped and made again, as the service
    // makes a new screenshot of a site it references.
    UiState& state = ui();
    const std::string picture = "demo://garage";
    install_picture_decoder();
    claim_pictures({picture});
    store_picture_outcome(picture, decode_capture_image(*demo_screenshot(picture)));
    ASSERT_TRUE(find_cached_image(picture));

    run_scene_steps(*window, ctx, demo_scene_plan("add-submit", false));
    follow_until([&] { return !state.new_site_problems().isEmpty(); }, 3000);  // the sample site is the account's
    state.set_new_site_url(QStringLiteral("https://garage-des-lilas.fr"));
    if (state.add_engines_selected() == 0) emit state.toggle_new_site_engine(QStringLiteral("google"));
    emit state.submit_new_site();
    ASSERT_TRUE(follow_until([&] { return state.job_running() && !state.job_screenshot().isEmpty(); }))
        << state.new_site_problems().join(" | ").toStdString();
    EXPECT_EQ(state.job_screenshot(), QString::fromStdString(picture));
    EXPECT_FALSE(find_cached_image(picture)) << "the held picture is forgotten";
    EXPECT_FALSE(state.job_screenshot_ready());
    EXPECT_TRUE(state.job_screenshot_loading()) << "the picture is asked for again";
    // The new screenshot arrives and is shown.
    EXPECT_TRUE(follow_until([&] { return state.job_screenshot_ready(); }));
    EXPECT_FALSE(state.job_screenshot_loading());
    EXPECT_TRUE(find_cached_image(picture));
    follow_until([&] { return !state.job_running(); });
}

// The background music plays while a job runs: the job's start and its
// steps tell the audio thread so, and signing out stops it with the job.
TEST_F(JobDiscovery, TheMusicPlaysWhileAJobRunsAndStopsAtSignOut) {
    UiState& state = ui();
    state.set_sound_muted(false);
    std::mutex mutex;
    std::vector<MusicCommand> told;
    watch_music_commands([&](const MusicCommand& c) {
        std::lock_guard lock(mutex);
        told.push_back(c);
    });
    struct Unwatch {
        ~Unwatch() { watch_music_commands({}); }
    } unwatch;
    auto last = [&]() -> std::optional<MusicCommand> {
        std::lock_guard lock(mutex);
        if (told.empty()) return std::nullopt;
        return told.back();
    };
    auto playing = [&] { return last() && last()->tag == MusicTag::Music && last()->on; };

    state.set_ping_errors({});
    run_scene_steps(*window, ctx, demo_scene_plan("ping-run", false));
    follow_until([&] { return state.job_running() || !state.ping_errors().isEmpty(); }, 3000);
    follow_until([&] { return !state.ping_busy(); });
    if (!state.job_running()) send_ping_again_with_an_engine();
    ASSERT_TRUE(follow_until([&] { return state.job_running() && playing(); }))
        << state.ping_errors().join(" | ").toStdString();
    ASSERT_TRUE(follow_until([&] { return state.job_progress() > 0; }));
    EXPECT_TRUE(playing()) << "each step keeps the music on";

    emit state.sign_out();
    ASSERT_TRUE(test::run_events_until([&] { return last() && last()->tag == MusicTag::Stop; }));
    EXPECT_FALSE(state.job_running());
    EXPECT_FALSE(state.job_paused());
}

// The samples come in the language each request asks for: a switch of
// language on a page asks again, so the site cards, the search and the
// audit's points read in the new language, while a site the user added
// keeps the words the user gave (here one the catalogue would translate).
TEST_F(JobDiscovery, ALanguageSwitchOnThePageBringsTheSamplesIntoTheNewLanguage) {
    {
        DemoState& sample = process_demo_state();
        const std::lock_guard lock(sample.lock);
        sample.added_sites.push_back(
            {sample.next_added_site_id++, "https://mon-dossier.example", "Dossier", "Description", "a, b", {"google"}});
    }
    const std::string bakery = builtin_demo_sites()[static_cast<std::size_t>(DemoTrade::bakery)].title;
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    const auto card_titles = [&] {
        std::vector<std::string> out;
        for (const QVariant& card : ui().visible_sites()) out.push_back(card.toMap().value("title").toString().toStdString());
        return out;
    };
    const auto search_titles = [&](const std::string& query) {
        run_palette_search(*window, ctx, QString::fromStdString(query));
        std::vector<std::string> out;
        for (const auto& row : ui().search_results_list().rows()) out.push_back(row.title.toStdString());
        return out;
    };
    const auto points = [&] {
        std::vector<std::string> out;
        if (!ui().seo_loading())
            for (const QString& point : ui().seo_good_points()) out.push_back(point.toStdString());
        return out;
    };
    open_page(*window, ctx, "sites");
    for (const char* lang : {"en", "de"}) {
        emit ui().set_language(QString::fromLatin1(lang));
        const std::string sample = translate_for_language(bakery, lang);
        ASSERT_NE(sample, bakery) << lang;
        EXPECT_TRUE(follow_until([&] { return has(card_titles(), sample); })) << lang;
        EXPECT_TRUE(has(card_titles(), "Dossier")) << lang;
        EXPECT_TRUE(has(search_titles(sample), sample)) << lang;
        EXPECT_TRUE(has(search_titles("Dossier"), "Dossier")) << lang;
    }
    open_page(*window, ctx, "seostats");
    for (const char* lang : {"en", "de"}) {
        emit ui().set_language(QString::fromLatin1(lang));
        const std::string point = translate_for_language("Balise H1 unique présente.", lang);
        EXPECT_TRUE(follow_until([&] { return has(points(), point); })) << lang;
        // The search, away from the sites page, names the samples anew too.
        const std::string sample = translate_for_language(bakery, lang);
        EXPECT_TRUE(follow_until([&] { return has(search_titles(sample), sample); })) << lang;
    }
    emit ui().set_language(QStringLiteral("fr"));
    restore_sample_account();
}

// The sample support conversation comes in the language asked, and again
// in the new one after a switch on its page; what the user wrote there
// stays as written, even a text the catalogue holds.
TEST_F(JobDiscovery, ALanguageSwitchOnTheSupportPageBringsItsSamplesIntoTheNewLanguage) {
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const SupportMessageRow& row : ui().support_messages_list().rows()) out.push_back(row.text.toStdString());
        return out;
    };
    const auto has = [&](const std::string& text) {
        const std::vector<std::string> shown = texts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    };
    emit ui().set_language(QStringLiteral("en"));
    open_page(*window, ctx, "support");
    ASSERT_TRUE(follow_until([&] { return has("Thanks for the quick reply!"); }));
    EXPECT_FALSE(has("Merci pour la réponse rapide !"));
    {
        DemoState& sample = process_demo_state();
        const std::lock_guard lock(sample.lock);
        sample.support_messages.push_back({"Belle journée,", "à l'instant", false});
    }
    emit ui().set_language(QStringLiteral("de"));
    EXPECT_TRUE(follow_until([&] { return has("Danke für die schnelle Antwort!") && has("Belle journée,"); }));
    for (const std::string& text : texts()) EXPECT_EQ(text.find("Bonjour Elvane"), std::string::npos) << text;
    emit ui().set_language(QStringLiteral("fr"));
    restore_sample_account();
}

}  // namespace

