// What the administrator's screen shows of the service's live snapshot and
// of a client search: the users connected to the website and to the
// program, the jobs running for the website's users, the count of users per
// system, and one entry per client found. Every shown text is in the UI
// language; e-mail addresses stay as the service sent them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/endpoints_admin.h"
#include "api/records_admin.h"

namespace pm {

// Connected users per system: the snapshot's own counts when it has them,
// else the program's users counted by their `os` ("macos", "linux",
// "autre", anything else Windows), the website's count, and their sum.
struct AdminPlatformCounts {
    std::int64_t web = 0, windows = 0, mac = 0, linux_ = 0, autre = 0, total = 0;
    bool operator==(const AdminPlatformCounts&) const = default;
};
AdminPlatformCounts admin_platform_counts(const AdminLive& live);

// One row of the live lists: a connected user or a running job.
struct AdminLiveEntry {
    std::string email;  // the account the connect button enters
    std::string initials;
    std::string licence;
    std::string line2;   // the user's e-mail; the job's label and site
    std::string line3;   // the sessions; the job's step and state
    std::string name;    // the name, else the e-mail
    std::string pack;
    std::string status;  // the status badge's text
    std::string status_kind;  // its Badge kind
    int progress = 0;         // 0..100
    bool has_progress = false;  // jobs show a progress bar
    bool operator==(const AdminLiveEntry&) const = default;
};

AdminLiveEntry admin_live_user_entry(const AdminLiveUser& user, bool desktop);
AdminLiveEntry admin_live_job_entry(const AdminLiveRun& run);

// The screen's whole live view of one snapshot. `local_time` ("%H:%M:%S")
// stands for the snapshot's time when the service sent none.
struct AdminLiveView {
    int web_count = 0;
    int rerezez_count = 0;
    int progress_count = 0;  // website users on the progress page
    int running_count = 0;   // jobs listed
    std::string platforms;   // "Windows 2 · Mac 1 · Linux 0[ · Autre 1]"
    std::string message;     // "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0[ · AUTRE 1] · TOTAL 7"
    std::vector<AdminLiveEntry> web_users;
    std::vector<AdminLiveEntry> rerezez_users;
    // The running jobs of the website's users on the progress page (their
    // e-mails compared in lower case), in the snapshot's order.
    std::vector<AdminLiveEntry> jobs;
    std::string updated_at;
    bool operator==(const AdminLiveView&) const = default;
};
AdminLiveView admin_live_view(const AdminLive& live, std::string_view local_time);

// One client of a search result.
struct AdminClientEntry {
    std::string email, initials, licence, name, pack, pack_label, societe;
    bool operator==(const AdminClientEntry&) const = default;
};
AdminClientEntry admin_client_entry(const AdminClientInfo& client);

}  // namespace pm
