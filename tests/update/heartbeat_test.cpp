// Usage reports and the daily heartbeat: the report's body and answers, the
// installation identifier, Retry-After, the state file and its retry plan,
// and the scheduler's passes with a clock that never waits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <limits>

#include "fake_api.h"
#include "app/fileio.h"
#include "update/heartbeat.h"
#include "update/update_manifest.h"
#include "update_support.h"

using namespace pm;
using namespace pm::test;

namespace {

std::string outcome_text(const ReportOutcome& o) {
    if (std::holds_alternative<report::Accepted>(o)) return "accepted";
    if (auto* r = std::get_if<report::RetryAfter>(&o)) return "retry at " + std::to_string(r->at);
    if (std::holds_alternative<report::Retry>(o)) return "retry";
    if (std::holds_alternative<report::Refused>(o)) return "refused";
    return "disabled";
}

std::string state_text(const HeartbeatState& s) {
    if (std::holds_alternative<heartbeat::NoRecord>(s)) return "no record";
    if (std::holds_alternative<heartbeat::Done>(s)) return "done";
    if (std::holds_alternative<heartbeat::Abandoned>(s)) return "abandoned";
    const auto& w = std::get<heartbeat::Waiting>(s);
    return "waiting " + std::to_string(w.echecs) + " " + std::to_string(w.premier) + " " + std::to_string(w.prochain);
}

const std::string TODAY = "2025-03-07";
// 2025-03-07 10:00:00 UTC.
constexpr uint64_t TEN_AM = 1741341600;

}  // namespace

TEST(UsageReport, BodyIsCompactWithSortedKeys) {
    ScopedEnv channel("PM_UPDATE_CHANNEL", "beta");
    EXPECT_EQ(usage_report_body("heartbeat", "", "0123456789abcdef0123456789abcdef"),
              R"({"channel":"beta","detail":"","event":"heartbeat","install_id":"0123456789abcdef0123456789abcdef","os":"linux","version":"14.0.6"})");
    const std::string accented = std::string(249, 'a') + "éèà";
    const auto body = nlohmann::json::parse(usage_report_body("update_fail", accented, "x"));
    EXPECT_EQ(body["detail"], std::string(249, 'a') + "é");  // 250 characters, not bytes
    const auto long_body = nlohmann::json::parse(usage_report_body("rollback", std::string(300, 'd'), "x"));
    EXPECT_EQ(long_body["detail"], std::string(250, 'd'));
}

TEST(UsageReport, AnswersClassified) {
    struct Case {
        int status;
        std::optional<std::string> retry_after;
        std::string want;
    } cases[] = {
        {200, std::nullopt, "accepted"},
        {204, "60", "accepted"},
        {503, "7200", "retry at " + std::to_string(TEN_AM + 7200)},
        {429, "Fri, 07 Mar 2025 12:00:00 GMT", "retry at " + std::to_string(TEN_AM + 7200)},
        {500, std::nullopt, "retry"},
        {599, "soon", "retry"},
        {404, "60", "refused"},
        {301, std::nullopt, "refused"},
        {400, std::nullopt, "refused"},
        {100, std::nullopt, "refused"},
        {600, std::nullopt, "refused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome_text(classify_report_status(c.status, c.retry_after, TEN_AM)), c.want) << c.status;
}

TEST(UsageReport, SentToTheServiceAsJson) {
    fakeapi::FakeApi service;
    service.on("POST", "/ok", fakeapi::empty(200));
    service.on("POST", "/busy", bytes_reply(503, "", {{"Retry-After", "120"}}));
    service.on("POST", "/gone", fakeapi::empty(404));
    ScopedEnv stats("PM_NO_STATS", std::nullopt);

    EXPECT_EQ(outcome_text(send_usage_report_to(service.base_url() + "/ok", "update_ok", "")), "accepted");
    const auto request = service.last_request();
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_FALSE(request.header("User-Agent").has_value());
    const auto body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body["event"], "update_ok");
    EXPECT_EQ(body["install_id"], install_id());
    EXPECT_EQ(request.body, usage_report_body("update_ok", "", install_id()));

    const uint64_t before = system_update_clock().now();
    const ReportOutcome busy = send_usage_report_to(service.base_url() + "/busy", "heartbeat", "");
    ASSERT_TRUE(std::holds_alternative<report::RetryAfter>(busy)) << outcome_text(busy);
    EXPECT_GE(std::get<report::RetryAfter>(busy).at, before + 120);
    EXPECT_LE(std::get<report::RetryAfter>(busy).at, system_update_clock().now() + 120);

    EXPECT_EQ(outcome_text(send_usage_report_to(service.base_url() + "/gone", "heartbeat", "")), "refused");
    const std::string closed = "http://127.0.0.1:" + std::to_string(fakeapi::closed_port()) + "/stats.php";
    EXPECT_EQ(outcome_text(send_usage_report_to(closed, "heartbeat", "")), "retry");

    const size_t sent = service.request_count();
    for (const char* value : {"1", ""}) {
        ScopedEnv off("PM_NO_STATS", value);
        EXPECT_EQ(outcome_text(send_usage_report_to(service.base_url() + "/ok", "heartbeat", "")), "disabled");
    }
    EXPECT_EQ(service.request_count(), sent);
    EXPECT_EQ(usage_report_url(), "https://www.pivomark.fr/logiciel/rerezez/stats.php");
}

TEST(InstallId, KeptWhenWellFormedElseMadeAgain) {
    const std::string path = update_data_folder() + "/install_id";
    const std::string upper = "0123456789ABCDEF0123456789ABCDEF";
    write_file_atomic(path, upper + "\n");
    EXPECT_EQ(install_id(), upper);
    EXPECT_EQ(read_file(path), upper + "\n");  // left as it was

    for (const std::string& bad : {upper.substr(1), upper + "0", std::string(32, 'g'), std::string()}) {
        write_file_atomic(path, bad);
        const std::string id = install_id();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_EQ(read_file(path), id);
        EXPECT_EQ(install_id(), id);
    }
    ::unlink(path.c_str());
    EXPECT_EQ(install_id().size(), 32u);
}

// Where the program keeps its identifier and heartbeat state, and where the
// installer leaves canal.txt, may stand no file the program can read: a FIFO
// without a writer, a link to an endless device, a file far larger than any
// of them. Each is passed over at once: the identifier made anew and the
// state taken as none (both set aside for the next write), the channel the
// default one.
TEST(LocalFiles, WhatIsNoUsableFileIsPassedOverAtOnce) {
    TempDir dir;
    ScopedEnv appimage("APPIMAGE", write_script(dir, "pivomark.AppImage", "exit 0\n"));
    ScopedEnv channel("PM_UPDATE_CHANNEL", std::nullopt);
    const std::string kept_id = "0123456789abcdef0123456789abcdef";
    const struct {
        const char* what;
        std::function<int(const std::string& path, const std::string& start)> make;
    } cases[] = {
        {"a FIFO", [](const std::string& p, const std::string&) { return ::mkfifo(p.c_str(), 0600); }},
        {"a link to /dev/zero", [](const std::string& p, const std::string&) { return ::symlink("/dev/zero", p.c_str()); }},
        {"a file past the bound",
         [](const std::string& p, const std::string& start) {
             return write_file_atomic(p, start + std::string(MAX_SETTING_FILE_BYTES, ' ')) ? -1 : 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        ScopedEnv xdg("XDG_DATA_HOME", data.path());
        const std::string id_path = update_data_folder() + "/install_id";
        const std::string state_path = update_data_folder() + "/heartbeat";
        ASSERT_EQ(c.make(id_path, kept_id), 0);
        ASSERT_EQ(c.make(state_path, R"({"etat":"ok","jour":"2025-03-07"})"), 0);
        ASSERT_EQ(c.make(dir.file("canal.txt"), "beta"), 0);

        const std::string id = install_id();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_NE(id, kept_id);
        EXPECT_EQ(read_file(id_path), id);
        EXPECT_EQ(state_text(read_heartbeat_state(state_path, TODAY)), "no record");
        struct stat st {};
        EXPECT_NE(::lstat(state_path.c_str(), &st), 0) << "set aside";
        EXPECT_EQ(update_channel(), "stable");
        ::unlink(dir.file("canal.txt").c_str());
    }
}

TEST(RetryAfter, SecondsOrHttpDate) {
    constexpr uint64_t MAX = std::numeric_limits<uint64_t>::max();
    struct Case {
        const char* text;
        std::optional<uint64_t> want;
    } cases[] = {
        {"120", TEN_AM + 120},
        {" +30 ", TEN_AM + 30},
        {"18446744073709551615", MAX},
        {"18446744073709551616", std::nullopt},
        {"Fri, 07 Mar 2025 12:00:00 GMT", TEN_AM + 7200},
        {"7 Mar 2025 12:00 +0100", TEN_AM + 3600},
        {"Fri, 07 Mar 2025 05:00:00 EST", TEN_AM},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Wed, 31 Dec 1969 23:59:00 GMT", 0},
        {"Fri, 31 Feb 2025 12:00:00 GMT", std::nullopt},
        {"Fri, 07 Mar 2025 25:00:00 GMT", std::nullopt},
        {"Fri, +7 Mar 2025 12:00:00 GMT", std::nullopt},
        {"Fri, 07 Mar 2025 12:00:00 +01", std::nullopt},
        {"Fri, 07 Mar 2025 12:00:00", std::nullopt},
        {"2025-03-07T12:00:00Z", std::nullopt},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_retry_after(c.text, TEN_AM), c.want) << c.text;
}

TEST(HeartbeatState, ReadForTheDay) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"2025-03-07", "done"},
        {" 2025-03-07\n", "done"},
        {"2025-03-06", "no record"},
        {"", "no record"},
        {"{", "no record"},
        {R"({"etat":"ok","jour":"2025-03-07"})", "done"},
        {R"({"etat":"ok","jour":"2025-03-06"})", "no record"},
        {R"({"etat":"abandon","jour":"2025-03-07"})", "abandoned"},
        {R"({"echecs":2,"etat":"attente","jour":"2025-03-07","premier":100,"prochain":500})", "waiting 2 100 500"},
        {R"({"echecs":1,"etat":"attente","jour":"2025-03-07","premier":100})", "waiting 1 100 0"},
        {R"({"echecs":4294967296,"etat":"attente","jour":"2025-03-07","premier":100})", "no record"},
        {R"({"echecs":0,"etat":"attente","jour":"2025-03-07","premier":100})", "no record"},
        {R"({"echecs":1,"etat":"attente","jour":"2025-03-07","premier":0})", "no record"},
        {R"({"echecs":1,"etat":"attente","jour":"2025-03-07"})", "no record"},
        {R"({"etat":"autre","jour":"2025-03-07"})", "no record"},
        {R"({"etat":"ok","jour":20250307})", "no record"},
        {R"(["ok"])", "no record"},
    };
    for (const Case& c : cases) EXPECT_EQ(state_text(heartbeat_state_from_text(c.text, TODAY)), c.want) << c.text;
    TempDir dir;
    EXPECT_EQ(state_text(read_heartbeat_state(dir.file("heartbeat"), TODAY)), "no record");
}

TEST(HeartbeatState, RetryPlanAfterEachFailure) {
    const heartbeat::Waiting first{1, TEN_AM, TEN_AM + 3600};
    const heartbeat::Waiting second{2, TEN_AM, TEN_AM + 10800};
    const heartbeat::Waiting third{3, TEN_AM, TEN_AM + 21600};
    auto waiting = [](int n, uint64_t next) {
        return R"({"echecs":)" + std::to_string(n) + R"(,"etat":"attente","jour":"2025-03-07","premier":)" +
               std::to_string(TEN_AM) + R"(,"prochain":)" + std::to_string(next) + "}";
    };
    struct Case {
        HeartbeatState before;
        ReportOutcome outcome;
        uint64_t now;
        int64_t jitter;
        std::optional<std::string> want;
    } cases[] = {
        {heartbeat::NoRecord{}, report::Accepted{}, TEN_AM, 0, R"({"etat":"ok","jour":"2025-03-07"})"},
        {heartbeat::NoRecord{}, report::Refused{}, TEN_AM, 0, R"({"etat":"abandon","jour":"2025-03-07"})"},
        {heartbeat::NoRecord{}, report::Retry{}, TEN_AM, -600, waiting(1, TEN_AM + 3000)},
        {heartbeat::NoRecord{}, report::Retry{}, TEN_AM, 600, waiting(1, TEN_AM + 4200)},
        // Counted from the day's first failure, not from the latest one.
        {first, report::Retry{}, TEN_AM + 3600, 0, waiting(2, TEN_AM + 10800)},
        {second, report::Retry{}, TEN_AM + 10800, 0, waiting(3, TEN_AM + 21600)},
        {third, report::Retry{}, TEN_AM + 21600, 0, R"({"etat":"abandon","jour":"2025-03-07"})"},
        {third, report::Accepted{}, TEN_AM + 21600, 0, R"({"etat":"ok","jour":"2025-03-07"})"},
        // Retry-After two hours away at a first failure: two hours, not one.
        {heartbeat::NoRecord{}, report::RetryAfter{TEN_AM + 7200}, TEN_AM, 0, waiting(1, TEN_AM + 7200)},
        // Retry-After in the past: the ordinary plan.
        {heartbeat::NoRecord{}, report::RetryAfter{TEN_AM - 7200}, TEN_AM, 0, waiting(1, TEN_AM + 3600)},
        {heartbeat::NoRecord{}, report::Disabled{}, TEN_AM, 0, ""},
        {first, report::Disabled{}, TEN_AM, 0, waiting(1, TEN_AM + 3600)},
        {heartbeat::Waiting{1, 100, 0}, report::Retry{}, 200, -5000, R"({"echecs":2,"etat":"attente","jour":"2025-03-07","premier":100,"prochain":5900})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heartbeat_state_after(c.before, c.outcome, TODAY, c.now, c.jitter), c.want)
            << state_text(c.before) << " + " << outcome_text(c.outcome);
    for (int i = 0; i < 50; ++i) {
        const int64_t j = retry_jitter();
        EXPECT_GE(j, -600);
        EXPECT_LE(j, 600);
    }
}

namespace {

// The scheduler's dependencies over a fake clock, with scripted answers.
struct Scheduler {
    TempDir dir;
    FakeClock time;
    std::vector<ReportOutcome> answers;  // one per report, in order
    std::vector<std::string> reports;
    UpdateCheckResult check_result = check::UpToDate{};
    std::vector<std::string> announced;

    SchedulerDeps deps() {
        time.now = TEN_AM;
        return SchedulerDeps{time.clock(),
                             [this](std::string_view event, std::string_view) -> ReportOutcome {
                                 reports.emplace_back(event);
                                 ReportOutcome o = answers.empty() ? ReportOutcome(report::Accepted{}) : answers.front();
                                 if (!answers.empty()) answers.erase(answers.begin());
                                 return o;
                             },
                             [this] { return check_result; },
                             [this](const std::string& v) { announced.push_back(v); },
                             dir.file("heartbeat")};
    }
    std::string state() { return read_file(dir.file("heartbeat")).value_or("(none)"); }
};

}  // namespace

TEST(Scheduler, ReportsOncePerDayAndChecksEveryPass) {
    Scheduler s;
    const SchedulerDeps deps = s.deps();
    s.check_result = check::Available{"14.0.7"};
    EXPECT_EQ(scheduler_pass(deps), SCHEDULER_SLEEP);
    EXPECT_EQ(s.state(), R"({"etat":"ok","jour":"2025-03-07"})");
    EXPECT_EQ(scheduler_pass(deps), SCHEDULER_SLEEP);
    EXPECT_EQ(s.reports, std::vector<std::string>{"heartbeat"});
    EXPECT_EQ(s.announced, (std::vector<std::string>{"14.0.7", "14.0.7"}));

    // Only Available reaches the window.
    for (UpdateCheckResult other : {UpdateCheckResult(check::CheckFailed{"x"}), UpdateCheckResult(check::UpToDate{}),
                                    UpdateCheckResult(check::NotForThisSystem{"14.0.8"})}) {
        s.check_result = other;
        scheduler_pass(deps);
    }
    EXPECT_EQ(s.announced.size(), 2u);

    // The first pass of the next day reports again; so does one after yesterday's date alone.
    s.time.today = "2025-03-08";
    scheduler_pass(deps);
    write_file_atomic(deps.state_file, "2025-03-08");
    scheduler_pass(deps);
    EXPECT_EQ(s.reports.size(), 2u);
    s.time.today = "2025-03-09";
    scheduler_pass(deps);
    EXPECT_EQ(s.reports.size(), 3u);
}

TEST(Scheduler, RetriesThenGivesUpForTheDay) {
    Scheduler s;
    const SchedulerDeps deps = s.deps();
    s.answers = {report::Retry{}, report::Retry{}, report::Retry{}, report::Retry{}};
    const uint64_t plan[] = {3600, 10800, 21600};
    for (int n = 0; n < 3; ++n) {
        const uint64_t sleep = scheduler_pass(deps);
        const auto state = std::get<heartbeat::Waiting>(read_heartbeat_state(deps.state_file, TODAY));
        EXPECT_EQ(state.echecs, static_cast<uint32_t>(n + 1));
        EXPECT_EQ(state.premier, TEN_AM);
        EXPECT_GE(state.prochain, TEN_AM + plan[n] - 600);
        EXPECT_LE(state.prochain, TEN_AM + plan[n] + 600);
        EXPECT_EQ(sleep, state.prochain - s.time.now);
        // Not due yet: no report.
        s.time.now = state.prochain - 1;
        scheduler_pass(deps);
        EXPECT_EQ(s.reports.size(), static_cast<size_t>(n + 1));
        s.time.now = state.prochain;
    }
    EXPECT_EQ(scheduler_pass(deps), SCHEDULER_SLEEP);
    EXPECT_EQ(s.state(), R"({"etat":"abandon","jour":"2025-03-07"})");
    EXPECT_EQ(s.reports.size(), 4u);
    scheduler_pass(deps);
    EXPECT_EQ(s.reports.size(), 4u);
}

TEST(Scheduler, SleepsUntilTheRetryTheServicePlans) {
    Scheduler s;
    const SchedulerDeps deps = s.deps();
    s.answers = {report::RetryAfter{TEN_AM + 7 * 86400}};
    // A week: the update checks pause as long.
    EXPECT_EQ(scheduler_pass(deps), 7u * 86400);
    EXPECT_EQ(std::get<heartbeat::Waiting>(read_heartbeat_state(deps.state_file, TODAY)).prochain, TEN_AM + 7 * 86400);

    // The end of time: as far as a sleep can be told, never a negative one.
    Scheduler never;
    const SchedulerDeps never_deps = never.deps();
    never.answers = {report::RetryAfter{std::numeric_limits<uint64_t>::max()}};
    const uint64_t far = scheduler_pass(never_deps);
    EXPECT_EQ(far, static_cast<uint64_t>(std::numeric_limits<std::chrono::seconds::rep>::max()));
    EXPECT_GT(std::chrono::seconds(far).count(), 0);

    // A retry planned from a first failure long past is already due: one second.
    Scheduler late;
    const SchedulerDeps late_deps = late.deps();
    write_file_atomic(late_deps.state_file,
                      R"({"echecs":1,"etat":"attente","jour":"2025-03-07","premier":1000,"prochain":2000})");
    late.answers = {report::Retry{}};
    EXPECT_EQ(scheduler_pass(late_deps), 1u);
    EXPECT_EQ(late.reports.size(), 1u);
}

TEST(Scheduler, ReportsOffLeaveAnEmptyStateAndCheckEverySixHours) {
    Scheduler s;
    const SchedulerDeps deps = s.deps();
    s.answers = {report::Disabled{}, report::Disabled{}};
    EXPECT_EQ(scheduler_pass(deps), SCHEDULER_SLEEP);
    EXPECT_EQ(s.state(), "");
    EXPECT_EQ(scheduler_pass(deps), SCHEDULER_SLEEP);
    EXPECT_EQ(s.reports.size(), 2u);
}

TEST(Scheduler, WaitsTwentySecondsThenPassesForEver) {
    Scheduler s;
    SchedulerDeps deps = s.deps();
    struct Stop {};
    auto sleeps = std::make_shared<std::vector<int64_t>>();
    deps.clock.sleep = [sleeps](std::chrono::seconds d) {
        sleeps->push_back(d.count());
        if (sleeps->size() == 3) throw Stop{};
    };
    s.answers = {report::Retry{}};
    EXPECT_THROW(update_scheduler_task(deps), Stop);
    ASSERT_EQ(sleeps->size(), 3u);
    EXPECT_EQ((*sleeps)[0], 20);
    EXPECT_GE((*sleeps)[1], 3000);
    EXPECT_LE((*sleeps)[1], 4200);
    EXPECT_EQ(s.reports.size(), 1u);
}
