// Usage reports to the vendor's service (the daily heartbeat and the
// outcomes of updates), the installation identifier, the heartbeat's state
// file with its retry plan, and the update and heartbeat scheduler.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "update/selfupdate.h"
#include "update/update_manifest.h"

namespace pm {

namespace report {
struct Accepted {};
struct RetryAfter {
    uint64_t at = 0;  // seconds since the Unix epoch
};
struct Retry {};
struct Refused {};
struct Disabled {};
}  // namespace report
using ReportOutcome = std::variant<report::Accepted, report::RetryAfter, report::Retry, report::Refused,
                                   report::Disabled>;

// Sends one usage report; the updater's parts take it as a parameter so
// tests can watch what is sent.
using ReportFn = std::function<ReportOutcome(std::string_view event, std::string_view detail)>;

// The site's /logiciel/rerezez/stats.php.
std::string usage_report_url();

// The report's body: compact JSON, keys sorted, the detail cut to its first
// 250 characters.
std::string usage_report_body(std::string_view event, std::string_view detail, std::string_view install_id);

// What an answer means: 2xx accepted; 429 and 5xx retried (at Retry-After
// when it is readable); anything else refused.
ReportOutcome classify_report_status(int status, const std::optional<std::string>& retry_after, uint64_t now);

// POSTs the report to `url` (15 s at most). Nothing is sent while
// PM_NO_STATS is set. Never fails towards its caller.
ReportOutcome send_usage_report_to(const std::string& url, std::string_view event, std::string_view detail);
// send_usage_report_to(usage_report_url(), ...).
ReportOutcome send_usage_report(std::string_view event, std::string_view detail);

// The identifier of this installation from install_id in the data folder:
// its 32 hexadecimal digits (trimmed, case kept), or a new one written there.
std::string install_id();

// A Retry-After value (seconds, or an HTTP date) as a time in seconds since
// the Unix epoch.
std::optional<uint64_t> parse_retry_after(std::string_view text, uint64_t now);

namespace heartbeat {
struct NoRecord {};
struct Done {};
struct Abandoned {};
struct Waiting {
    uint32_t echecs = 0;
    uint64_t premier = 0;
    uint64_t prochain = 0;
};
}  // namespace heartbeat
using HeartbeatState = std::variant<heartbeat::NoRecord, heartbeat::Done, heartbeat::Abandoned, heartbeat::Waiting>;

// The state file's reading for the day `date` ("%Y-%m-%d").
HeartbeatState read_heartbeat_state(const std::string& path, const std::string& date);
HeartbeatState heartbeat_state_from_text(std::string_view text, const std::string& date);

// The state file after one report of the day; nothing when the file is to
// be left as it is.
std::optional<std::string> heartbeat_state_after(const HeartbeatState& before, const ReportOutcome& outcome,
                                                 const std::string& today, uint64_t now, int64_t jitter);

// A shift of −600..+600 seconds for a retry, from the time and process id.
int64_t retry_jitter();

// The scheduler's sleep when no retry of the day's report is planned: the
// update check comes back every six hours.
inline constexpr uint64_t SCHEDULER_SLEEP = 21600;

// One pass of the scheduler: the day's heartbeat when it is due, then the
// update check (an available version goes to `announce`). Returns the
// seconds to sleep before the next pass: until the planned retry, however
// far the service put it, else SCHEDULER_SLEEP.
struct SchedulerDeps {
    UpdateClock clock;
    ReportFn report;
    std::function<UpdateCheckResult()> check;
    std::function<void(const std::string& version)> announce;
    std::string state_file;  // heartbeat in the data folder
};
uint64_t scheduler_pass(const SchedulerDeps& deps);

// The body of the update and heartbeat thread: 20 s, then passes for ever.
[[noreturn]] void update_scheduler_task(const SchedulerDeps& deps);
// The program's own dependencies, announcing through `announce`.
SchedulerDeps default_scheduler_deps(std::function<void(const std::string& version)> announce);

}  // namespace pm
