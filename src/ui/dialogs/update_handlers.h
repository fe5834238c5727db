// The UI side of the updater: the start-up housekeeping with its release
// notes, confirmation and scheduler threads; the install action and its
// outcome; the manual update check.
#pragma once

#include <string>

#include "ui/window/app_window.h"
#include "update/update_housekeeping.h"
#include "update/update_install.h"
#include "update/update_manifest.h"

namespace pm {

// Start-up step 21, once the window exists: with what the housekeeping of
// this start found (run_update_housekeeping, before anything that can fail,
// so that a version failing to start is counted), outside discovery mode
// shows the release notes 3 s later, starts the confirmation thread and,
// unless a self-test runs or PM_NO_UPDATE is set, the update and heartbeat
// thread.
void start_update_follow_up(AppWindow& window, const HousekeepingResult& result, bool discovery, bool self_test);

// Body of the release-notes timer: a "success" toast naming the version.
void show_release_notes(AppWindow& window, const std::string& notes);
// The toast text of show_release_notes.
std::string release_notes_toast_text(const std::string& notes);

// The install action: refused while an update runs; otherwise the update is
// marked busy and the installation worker started.
void start_update_install(AppWindow& window);
// The installation worker's body: installs, posts the outcome to the window,
// then reports a failure to the service.
void install_update_task(WeakWindow window, const DownloadOptions& download = {},
                         const ReportFn& report = &send_usage_report);
// The outcome on the UI thread: status and error texts, toast, restart.
void show_update_outcome(AppWindow& window, const UpdateOutcome& outcome);

// The manual check of the account menu: refused while an update runs.
void start_update_check(AppWindow& window);
void show_update_check_result(AppWindow& window, const UpdateCheckResult& result);

}  // namespace pm
