// What the follow-up of a running job takes from the service: the check for
// a running job (on the progress page and from the dashboard, while none is
// followed), the pace and limits of the engine list, and the tool's own
// step of a ping or sitemap run.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "api/records_dashboard.h"
#include "api/session.h"
#include "desktop/audio.h"
#include "jobs/process_step.h"
#include "session_support.h"
#include "test_support.h"
#include "ui/account/account_results.h"
#include "ui/jobs/jobs_results.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/session_results.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

class JobPickup : public test::ServerWindowFixture {
protected:
    JobPickup() : ServerWindowFixture("a1", "r1") {}
    void SetUp() override {
        UiState& u = ui();
        u.set_app_state("app");
        u.set_discovery_mode(false);
        u.set_current_page("dashboard");
        u.set_job_running(false);
        u.set_job_finished(false);
        server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    }
    void TearDown() override {
        stop_process_polling(ctx);
        ui().set_job_running(false);
        ui().set_job_finished(false);
        ui().set_app_state("login");
    }

    // The checks for a running job the service has received (the follow-up's
    // own reads advance the job and are not counted).
    std::size_t checks() const { return requests_for("/process?advance=0"); }

    std::size_t requests_for(std::string_view target) const {
        std::size_t n = 0;
        for (const fakeapi::Request& r : server.requests()) n += r.target == target;
        return n;
    }

    test::ScopedLang french{"fr"};
};

TEST_F(JobPickup, TheProgressPageAndTheDashboardLookForAJobOnlyWhileNoneIsShown) {
    server.on("GET", "/process", fakeapi::json(200, R"({"active":false})"));
    const struct {
        const char* name;
        bool running, finished;
        bool dashboard;  // the dashboard's record rather than the progress page
        bool process_active;
        bool checks;
    } cases[] = {
        {"progress page, no job shown", false, false, false, false, true},
        {"progress page, a job followed", true, false, false, false, false},
        {"progress page, a finished job shown", false, true, false, false, false},
        {"dashboard says a job runs", false, false, true, true, true},
        {"dashboard says a job runs, one is followed", true, false, true, true, false},
        {"dashboard says none runs", false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = checks();
        const std::size_t markers = requests_for("/engines");
        ui().set_job_running(c.running);
        ui().set_job_finished(c.finished);
        if (c.dashboard) {
            DashboardData data;
            data.process_active = c.process_active;
            apply_dashboard_data(*window, ctx, data);
        } else {
            open_page(*window, ctx, "progress");
        }
        // A request of another kind is sent after any check the hook
        // started; the checks are counted once it has arrived.
        load_new_site_engines(*window, ctx);
        const std::size_t expected = before + (c.checks ? 1 : 0);
        ASSERT_TRUE(test::run_events_until(
            [&] { return requests_for("/engines") > markers && checks() >= expected; }));
        EXPECT_EQ(checks(), expected);
        ui().set_current_page("dashboard");
    }
}

// The end of a job, finished or stopped, asks for the sites and the
// dashboard again: both show what the job changed.
TEST_F(JobPickup, TheEndOfAJobAsksForTheSitesAndTheDashboardAgain) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "stopped");
        reset_sites_list(*window);
        ui().set_job_running(true);
        ui().set_job_kind("update");
        const std::size_t sites_before = requests_for("/sites");
        QSignalSpy dashboard(&ui(), &UiState::refresh_dashboard);
        ProcessDto p;
        p.process_type = "update";
        p.process_url = "https://boulangerie.fr";
        p.finished = finished;
        const std::uint64_t generation = ctx.session_generation->load();
        apply_step_reply(*window, ctx, generation, StepOutcome{ProcessResponse{false, p}, std::nullopt}, true);
        EXPECT_FALSE(ui().job_running());
        EXPECT_EQ(dashboard.count(), 1);
        ASSERT_TRUE(test::run_events_until([&] { return requests_for("/sites") == sites_before + 1; }));
        ASSERT_TRUE(test::run_events_until([&] { return !ui().sites_loading(); }));
    }
    reset_sites_list(*window);
}

// A step the service reports as running is a job in progress: a result
// still shown from an earlier job gives way to its run panel.
TEST_F(JobPickup, AStepThatRunsTakesDownAFinishedResult) {
    ui().set_job_running(false);
    ui().set_job_finished(true);
    ProcessDto p;
    p.process_type = "update";
    p.process_url = "https://boulangerie.fr";
    const std::uint64_t generation = ctx.session_generation->load();
    apply_step_reply(*window, ctx, generation, StepOutcome{ProcessResponse{true, p}, std::nullopt}, true);
    EXPECT_TRUE(ui().job_running());
    EXPECT_FALSE(ui().job_finished());
}

// A session that ends leaves no job behind: none runs, none is shown as
// finished or paused, no request about it is still waited for, and the next
// session starts with no job kind.
TEST_F(JobPickup, ASessionThatEndsLeavesNoJob) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "a finished job shown" : "a job running");
        ui().set_app_state("app");
        ui().set_job_kind("sitemap");
        ui().set_job_running(!finished);
        ui().set_job_finished(finished);
        ui().set_job_paused(!finished);
        ui().set_process_action_busy(!finished);
        reset_session_ui(*window);
        EXPECT_FALSE(ui().job_running());
        EXPECT_FALSE(ui().job_finished());
        EXPECT_FALSE(ui().job_paused());
        EXPECT_FALSE(ui().process_action_busy()) << "the next session's job controls are usable";
        EXPECT_TRUE(ui().job_kind().isEmpty());
    }
}

// What the sound does when a job ends or its session does: the chime only
// for a finished job that was marked running with the sound on, and at the
// end of a session the stop comes before anything of the job is taken down.
TEST_F(JobPickup, TheSoundAtTheEndOfAJobAndOfItsSession) {
    std::vector<MusicCommand> told;
    bool running_at_stop = false;
    watch_music_commands([&](const MusicCommand& c) {
        // Whether the job was still marked running when the first command came.
        if (told.empty()) running_at_stop = ui().job_running();
        told.push_back(c);
    });
    struct Unwatch {
        ~Unwatch() { watch_music_commands({}); }
    } unwatch;
    const struct {
        const char* name;
        bool running, muted, finished;
        MusicTag sent;
    } cases[] = {
        {"finished, running, sound on", true, false, true, MusicTag::Chime},
        {"finished, running, muted", true, true, true, MusicTag::Stop},
        {"finished, not marked running", false, false, true, MusicTag::Stop},
        {"stopped before its end", true, false, false, MusicTag::Stop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().set_job_running(c.running);
        ui().set_job_kind("update");
        ui().set_sound_muted(c.muted);
        told.clear();
        ProcessDto p;
        p.process_type = "update";
        p.process_url = "https://boulangerie.fr";
        p.finished = c.finished;
        apply_step_reply(*window, ctx, ctx.session_generation->load(),
                         StepOutcome{ProcessResponse{false, p}, std::nullopt}, true);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front().tag, c.sent);
    }
    ui().set_sound_muted(false);
    ui().set_job_running(true);
    told.clear();
    reset_session_ui(*window);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front().tag, MusicTag::Stop);
    EXPECT_TRUE(running_at_stop) << "the stop comes first";
    EXPECT_FALSE(ui().job_running());
}


TEST_F(JobPickup, AJobAlreadyFollowedIsNotTakenUpAgainByASecondCheck) {
    // The sign-in check and the dashboard's both find the same job.
    server.on("GET", "/process",
              fakeapi::json(200, R"({"active":true,"process":{"process_type":"new","advanceable":true,)"
                                 R"("step":1,"total_steps":5,"temps_etape_ms":60000}})"));
    ctx.poll_interval_ms->store(60'000);
    ProcessResponse reply;
    reply.active = true;
    reply.process = ProcessDto{};
    reply.process->process_type = "new";
    reply.process->advanceable = true;
    reply.process->progress = 30;
    apply_process_state(*window, ctx, ApiResult<ProcessResponse>(reply), true);
    const std::uint64_t generation = ctx.session_generation->load();
    reply.process->progress = 60;
    apply_process_state(*window, ctx, ApiResult<ProcessResponse>(reply), true);
    EXPECT_EQ(ctx.session_generation->load(), generation) << "the follow-up went on unchanged";
    EXPECT_EQ(ui().job_progress(), 30);
    ASSERT_TRUE(test::run_events_until([&] { return ui().job_total_steps() == 5; }));
    EXPECT_EQ(requests_for("/process?advance=1"), 1u) << "one step at a time";
}

TEST_F(JobPickup, TheEngineListGivesTheKeywordLimitsTheCreditsAndTheStepPace) {
    const struct {
        const char* name;
        const char* reply;
        bool discovery;
        int min, max, credits;
        std::uint64_t interval;
    } cases[] = {
        {"limits as sent", R"({"keywords_min":3,"keywords_max":20,"temps_etape_ms":1500,"credits_remaining":7})", false,
         3, 20, 7, 1500},
        {"a largest below the smallest", R"({"keywords_min":12,"keywords_max":5,"credits_remaining":2})", false, 12, 12,
         2, 900},
        {"no smallest", R"({"keywords_max":8,"temps_etape_ms":-4})", false, 1, 8, 0, 900},
        // The one keyword asked for at least is allowed.
        {"no limits at all", R"({"keywords_min":0,"keywords_max":0,"credits_remaining":1})", false, 1, 1, 1, 900},
        {"a negative smallest", R"({"keywords_min":-5,"keywords_max":-2,"credits_remaining":1})", false, 1, 1, 1, 900},
        {"the discovery mode keeps its pace", R"({"keywords_min":2,"keywords_max":4,"temps_etape_ms":1500})", true, 2,
         4, 0, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/engines", fakeapi::json(200, c.reply));
        ui().set_discovery_mode(c.discovery);
        ui().set_keywords_min(0);
        ui().set_keywords_max(0);
        ui().set_credits_remaining(-1);
        ctx.poll_interval_ms->store(900);
        load_new_site_engines(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return ui().credits_remaining() != -1; }));
        EXPECT_EQ(ui().keywords_min(), c.min);
        EXPECT_EQ(ui().keywords_max(), c.max);
        EXPECT_EQ(ui().credits_remaining(), c.credits);
        EXPECT_EQ(ctx.poll_interval_ms->load(), c.interval);
    }
    ui().set_discovery_mode(false);
}

TEST_F(JobPickup, AToolStepIsAskedForOnlyWhenTheServiceDoesNotAdvanceTheRunAndAFailedOneIsLeftOut) {
    const struct {
        const char* name;
        const char* process;
        const char* step;
        bool asked;
        bool kept;
        std::size_t warnings;
    } cases[] = {
        {"a ping run moved on by its steps", R"({"active":true,"process":{"process_type":"ping"}})",
         R"({"progress":40,"step":2})", true, true, 0},
        {"a sitemap run the service advances", R"({"active":true,"process":{"process_type":"sitemap","advanceable":true}})",
         R"({"progress":40})", false, false, 0},
        {"a referencing job", R"({"active":true,"process":{"process_type":"new"}})", R"({"progress":40})", false, false,
         0},
        {"no job any more", R"({"active":false,"process":{"process_type":"ping"}})", R"({"progress":40})", false,
         false, 0},
        {"a step the service could not make", R"({"active":true,"process":{"process_type":"ping","progress":20}})",
         R"({"error":"quota","message":"Plus de crédits","progress":90})", true, false, 1},
        {"a step that ends the run and reports why", R"({"active":true,"process":{"process_type":"ping"}})",
         R"({"active":false,"error":"quota"})", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/process", fakeapi::json(200, c.process));
        server.on("GET", "/tools/step", fakeapi::json(200, c.step));
        const std::size_t steps_before = test::requests_to(server, "/tools/step");
        test::LogWatch log;
        const ApiResult<StepOutcome> outcome = run_tool_steps_task(ctx, session_epoch(*ctx.session));
        ASSERT_TRUE(outcome) << describe_api_error(outcome.error());
        EXPECT_EQ(test::requests_to(server, "/tools/step") - steps_before, c.asked ? 1u : 0u);
        EXPECT_EQ(outcome->tool.has_value(), c.kept);
        const auto warnings = log.lines_starting("WARN étape de l'outil en échec");
        EXPECT_EQ(warnings.size(), c.warnings);
        if (!warnings.empty()) {
            EXPECT_EQ(warnings[0], "WARN étape de l'outil en échec : quota — Plus de crédits");
        }
    }
}

}  // namespace
