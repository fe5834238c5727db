// What each start does with the update files: a left-over download and a
// stale previous version are removed; the pending-update record counts the
// starts of a new version, rolls back one that keeps failing to start, and
// gives the release notes to show and whether to confirm the update.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "update/heartbeat.h"
#include "update/selfupdate.h"

namespace pm {

// What the start goes on with.
struct HousekeepingResult {
    // Release notes to show 3 s after start (possibly empty).
    std::optional<std::string> release_notes;
    // The confirmation thread is to be started.
    bool confirm = false;
    // An "update_fail" report to send (from a worker thread).
    std::optional<std::string> failure_report;
};

struct HousekeepingDeps {
    ReportFn report;
    // Starts the restored previous version in place of this process; in the
    // program it never returns.
    std::function<void(const std::string& program)> restart;
    std::string lang;  // the current UI language
};

// The most a pending-update record may hold: its release notes are cut to
// 2000 characters in each of eight languages.
inline constexpr std::uint64_t MAX_PENDING_UPDATE_BYTES = std::uint64_t{1} << 20;

// The housekeeping of one start; in discovery mode only the files are
// cleaned up. A pending-update file that is not a regular file or holds
// more than MAX_PENDING_UPDATE_BYTES is left as it is, unread, with one
// WARN line.
HousekeepingResult run_update_housekeeping(bool discovery, const HousekeepingDeps& deps);
// The program's own dependencies: send_usage_report, restart with the same
// arguments, current_lang().
HousekeepingDeps default_housekeeping_deps();

// Puts the previous version back in place of the program, keeping the one
// that failed under the failed-version name. When the previous version
// cannot be moved in, the failed one is put back, so the program's file is
// never missing. True when the previous version is in place.
bool rollback_update(const UpdateFiles& files);

// The release notes of a pending-update record in a UI language.
std::string release_notes_for(const nlohmann::json& pending, const std::string& lang);

}  // namespace pm
