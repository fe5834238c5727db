#include "admin/admin_live.h"

#include <algorithm>

#include "admin/client_card.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

std::string number(std::int64_t n) { return std::to_string(n); }

std::string name_or_email(const std::string& name, const std::string& email) { return name.empty() ? email : name; }

// "Windows", "Mac", "Linux" or "autre système" of a program user's `os`.
std::string_view system_label(std::string_view os) {
    if (os == "macos") return "Mac";
    if (os == "linux") return "Linux";
    if (os == "autre") return "autre système";
    return "Windows";
}

std::string job_state(const AdminLiveRun& run) {
    if (run.paused) return "En pause";
    if (run.live) return "En cours";
    if (!run.idle.empty()) return "En attente depuis " + run.idle;
    return "En attente";
}

}  // namespace

AdminPlatformCounts admin_platform_counts(const AdminLive& live) {
    AdminPlatformCounts counts;
    if (live.platforms) {
        const AdminPlatforms& p = *live.platforms;
        return {p.web, p.windows, p.macos, p.linux_, p.autre, p.total};
    }
    counts.web = live.web.count;
    for (const AdminLiveUser& user : live.rerezez.users) {
        const std::string_view system = system_label(user.os);
        if (system == "Mac") ++counts.mac;
        else if (system == "Linux") ++counts.linux_;
        else if (system == "Windows") ++counts.windows;
        else ++counts.autre;
    }
    counts.total = counts.web + counts.windows + counts.mac + counts.linux_ + counts.autre;
    return counts;
}

AdminLiveEntry admin_live_user_entry(const AdminLiveUser& user, bool desktop) {
    AdminLiveEntry entry;
    entry.email = user.email;
    entry.initials = name_initials(user.name, user.email);
    entry.licence = translate(user.licence);
    entry.pack = translate(user.pack);
    entry.line2 = user.email;
    entry.name = name_or_email(user.name, user.email);
    std::string sessions = "Session " + user.session + " · total " + user.session_total;
    // The version and the number of computers are the program's; a website
    // visitor has neither.
    if (desktop && !user.version.empty()) sessions = "Logiciel " + user.version + " · " + sessions;
    if (desktop && user.devices > 1) sessions += " · " + number(user.devices) + " ordinateurs";
    entry.line3 = translate(sessions);
    if (user.seo) {
        entry.status = "Référencement en cours";
        entry.status_kind = "info";
    } else if (desktop) {
        entry.status = "Logiciel " + std::string(system_label(user.os));
        entry.status_kind = "primary";
    } else {
        entry.status = "Site web";
        entry.status_kind = "success";
    }
    entry.status = translate(entry.status);
    return entry;
}

AdminLiveEntry admin_live_job_entry(const AdminLiveRun& run) {
    AdminLiveEntry entry;
    entry.email = run.email;
    entry.initials = name_initials(run.name, run.email);
    entry.licence = translate(run.licence);
    entry.pack = translate(run.pack);
    entry.line2 = translate(run.label);
    if (const std::string_view host = bare_site_address(run.url); !host.empty()) entry.line2 += " · " + std::string(host);
    entry.name = name_or_email(run.name, run.email);
    const std::string state = job_state(run);
    entry.line3 = translate(run.total < 1 ? "Page Progression ouverte · " + state
                                          : "Étape " + number(run.step) + " sur " + number(run.total) + " · " + state);
    entry.status = translate(state);
    entry.status_kind = run.paused ? "warning" : run.live ? "success" : "neutral";
    entry.progress = std::clamp(run.progress, 0, 100);
    entry.has_progress = true;
    return entry;
}

AdminLiveView admin_live_view(const AdminLive& live, std::string_view local_time) {
    AdminLiveView view;
    view.web_count = live.web.count;
    view.rerezez_count = live.rerezez.count;
    view.progress_count = live.web.seo;

    const AdminPlatformCounts c = admin_platform_counts(live);
    // Each line is translated whole: the systems' names stay as they are.
    std::string platforms = "Windows " + number(c.windows) + " · Mac " + number(c.mac) + " · Linux " + number(c.linux_);
    std::string message = "WEB " + number(c.web) + " · WINDOWS " + number(c.windows) + " · MAC " + number(c.mac) +
                          " · LINUX " + number(c.linux_);
    if (c.autre > 0) {
        platforms += " · Autre " + number(c.autre);
        message += " · AUTRE " + number(c.autre);
    }
    message += " · TOTAL " + number(c.total);
    view.platforms = translate(platforms);
    view.message = translate(message);

    std::vector<std::string> seo_emails;
    for (const AdminLiveUser& user : live.web.users) {
        view.web_users.push_back(admin_live_user_entry(user, false));
        if (user.seo) seo_emails.push_back(to_lower_full(user.email));
    }
    for (const AdminLiveUser& user : live.rerezez.users) view.rerezez_users.push_back(admin_live_user_entry(user, true));
    for (const AdminLiveRun& run : live.running.items) {
        const std::string email = to_lower_full(run.email);
        if (std::find(seo_emails.begin(), seo_emails.end(), email) != seo_emails.end())
            view.jobs.push_back(admin_live_job_entry(run));
    }
    view.running_count = static_cast<int>(view.jobs.size());
    view.updated_at = live.server_time.empty() ? std::string(local_time) : translate(live.server_time);
    return view;
}

AdminClientEntry admin_client_entry(const AdminClientInfo& client) {
    // The client's own texts as one whole catalogue entry at most: a name or
    // an address is never rewritten piece by piece.
    return {translate_whole(client.email),   translate_whole(name_initials(client.name, client.email)),
            translate(client.licence),       translate_whole(client.name),
            translate(client.pack),          translate(client.pack_label),
            translate_whole(client.societe)};
}

}  // namespace pm
