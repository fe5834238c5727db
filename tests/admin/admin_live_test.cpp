// The administrator's live view built from one snapshot: the users per
// system, the rows of the connected users and of the running jobs, which
// jobs are listed, the time shown; and the entries of a client search.
#include <gtest/gtest.h>

#include "admin/admin_live.h"
#include "test_support.h"

using namespace pm;

namespace {

AdminLiveUser desktop_user(const char* os) {
    AdminLiveUser user;
    user.email = std::string(os) + "@b.fr";
    user.os = os;
    return user;
}

AdminLiveRun run(const char* email) {
    AdminLiveRun r;
    r.email = email;
    r.label = "Référencement";
    r.total = 5;
    r.step = 2;
    r.live = true;
    return r;
}

AdminLiveUser web_user(const char* email, bool seo) {
    AdminLiveUser user;
    user.email = email;
    user.seo = seo;
    return user;
}

}  // namespace

TEST(AdminLiveView, SystemLines) {
    AdminLive counted;  // no counts from the service: the program's users counted by system
    counted.web.count = 3;
    for (const char* os : {"macos", "linux", "autre", "windows", ""}) counted.rerezez.users.push_back(desktop_user(os));
    AdminLive given;
    given.platforms = AdminPlatforms{4, 0, 0, 9, 0, 13};
    AdminLive no_other = counted;
    no_other.rerezez.users.erase(no_other.rerezez.users.begin() + 2);

    const struct {
        const char* what;
        AdminLive live;
        const char* platforms;
        const char* message;
    } cases[] = {
        {"counted by os", counted, "Windows 2 · Mac 1 · Linux 1 · Autre 1",
         "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 1 · AUTRE 1 · TOTAL 8"},
        {"the service's counts", given, "Windows 0 · Mac 0 · Linux 9", "WEB 4 · WINDOWS 0 · MAC 0 · LINUX 9 · TOTAL 13"},
        {"no other system", no_other, "Windows 2 · Mac 1 · Linux 1", "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 1 · TOTAL 7"},
        {"nobody", AdminLive{}, "Windows 0 · Mac 0 · Linux 0", "WEB 0 · WINDOWS 0 · MAC 0 · LINUX 0 · TOTAL 0"},
    };
    for (const auto& c : cases) {
        const AdminLiveView view = admin_live_view(c.live, "09:00:00");
        EXPECT_EQ(view.platforms, c.platforms) << c.what;
        EXPECT_EQ(view.message, c.message) << c.what;
    }
    // In another language the words are translated, the systems' names kept.
    test::ScopedLang german("de");
    const AdminLiveView view = admin_live_view(counted, "09:00:00");
    EXPECT_EQ(view.platforms, "Windows 2 · Mac 1 · Linux 1 · Andere 1");
    EXPECT_EQ(view.message, "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 1 · ANDERE 1 · GESAMT 8");
}

TEST(AdminLiveView, JobsOfTheWebsitesUsersOnTheProgressPage) {
    AdminLive live;
    live.web.seo = 2;
    live.web.users = {web_user("Claire@B.fr", true), web_user("emma@b.fr", false), web_user("zoé@b.fr", true)};
    live.rerezez.users = {desktop_user("linux")};
    live.running.items = {run("claire@b.fr"), run("emma@b.fr"), run("linux@b.fr"), run("ZOÉ@b.fr")};
    const AdminLiveView view = admin_live_view(live, "09:00:00");
    ASSERT_EQ(view.jobs.size(), 2u);
    EXPECT_EQ(view.jobs[0].email, "claire@b.fr") << "letter case does not matter";
    EXPECT_EQ(view.jobs[1].email, "ZOÉ@b.fr") << "nor outside ASCII";
    EXPECT_EQ(view.running_count, 2);
    EXPECT_EQ(view.progress_count, 2);
    EXPECT_EQ(view.web_users.size(), 3u);
    EXPECT_EQ(view.rerezez_users.size(), 1u);

    live.web.users = {web_user("claire@b.fr", false)};
    EXPECT_TRUE(admin_live_view(live, "09:00:00").jobs.empty()) << "no user on the progress page, no job";
}

TEST(AdminLiveView, TimeShown) {
    AdminLive live;
    EXPECT_EQ(admin_live_view(live, "09:41:07").updated_at, "09:41:07");
    live.server_time = "09:41:05";
    EXPECT_EQ(admin_live_view(live, "09:41:07").updated_at, "09:41:05");
}

TEST(AdminLiveEntry, JobRows) {
    const auto with = [](auto change) {
        AdminLiveRun r = run("a@b.fr");
        r.name = "Anna Berg";
        r.url = "https://anna.fr/";
        change(r);
        return admin_live_job_entry(r);
    };
    const struct {
        const char* what;
        AdminLiveEntry entry;
        const char* line2;
        const char* line3;
        const char* status;
        const char* kind;
        int progress;
    } cases[] = {
        {"running", with([](AdminLiveRun& r) { r.progress = 42; }), "Référencement · anna.fr",
         "Étape 2 sur 5 · En cours", "En cours", "success", 42},
        {"paused wins", with([](AdminLiveRun& r) { r.paused = true; r.progress = 130; }), "Référencement · anna.fr",
         "Étape 2 sur 5 · En pause", "En pause", "warning", 100},
        {"waiting", with([](AdminLiveRun& r) { r.live = false; r.idle = "3 min"; r.progress = -5; }),
         "Référencement · anna.fr", "Étape 2 sur 5 · En attente depuis 3 min", "En attente depuis 3 min", "neutral", 0},
        {"no step yet", with([](AdminLiveRun& r) { r.live = false; r.total = 0; r.url = ""; }), "Référencement",
         "Page Progression ouverte · En attente", "En attente", "neutral", 0},
        {"plain http, no host left", with([](AdminLiveRun& r) { r.url = "http:///"; }), "Référencement",
         "Étape 2 sur 5 · En cours", "En cours", "success", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.line2, c.line2) << c.what;
        EXPECT_EQ(c.entry.line3, c.line3) << c.what;
        EXPECT_EQ(c.entry.status, c.status) << c.what;
        EXPECT_EQ(c.entry.status_kind, c.kind) << c.what;
        EXPECT_EQ(c.entry.progress, c.progress) << c.what;
        EXPECT_TRUE(c.entry.has_progress) << c.what;
        EXPECT_EQ(c.entry.initials, "AB") << c.what;
        EXPECT_EQ(c.entry.name, "Anna Berg") << c.what;
    }
}

TEST(AdminLiveEntry, UserRows) {
    AdminLiveUser full;
    full.email = "anna@b.fr";
    full.session = "12 min";
    full.session_total = "3 h";
    full.version = "14.0.6";
    full.devices = 2;
    full.os = "macos";
    AdminLiveUser seo = full;
    seo.seo = true;
    AdminLiveUser one_device = full;
    one_device.devices = 1;
    one_device.version.clear();
    one_device.os = "autre";
    const struct {
        const char* what;
        AdminLiveUser user;
        bool desktop;
        const char* line3;
        const char* status;
        const char* kind;
    } cases[] = {
        {"program user", full, true, "Logiciel 14.0.6 · Session 12 min · total 3 h · 2 ordinateurs", "Logiciel Mac",
         "primary"},
        {"website user: no version, no computers", full, false, "Session 12 min · total 3 h", "Site web", "success"},
        {"referencing running", seo, true, "Logiciel 14.0.6 · Session 12 min · total 3 h · 2 ordinateurs",
         "Référencement en cours", "info"},
        {"one computer, no version", one_device, true, "Session 12 min · total 3 h", "Logiciel autre système",
         "primary"},
    };
    for (const auto& c : cases) {
        const AdminLiveEntry entry = admin_live_user_entry(c.user, c.desktop);
        EXPECT_EQ(entry.line3, c.line3) << c.what;
        EXPECT_EQ(entry.status, c.status) << c.what;
        EXPECT_EQ(entry.status_kind, c.kind) << c.what;
        EXPECT_EQ(entry.name, "anna@b.fr") << c.what << ": no name, the e-mail";
        EXPECT_EQ(entry.line2, "anna@b.fr") << c.what;
        EXPECT_EQ(entry.initials, "A") << c.what;
        EXPECT_FALSE(entry.has_progress) << c.what;
    }
}

TEST(AdminClientEntry, InitialsFromTheNameElseTheEmail) {
    AdminClientInfo client{"zoe@b.fr", "Zoé  de Roux", "Roux SARL", "3", "Pro", "Active", "actif"};
    AdminClientEntry entry = admin_client_entry(client);
    EXPECT_EQ(entry.initials, "ZD");
    EXPECT_EQ(entry.pack_label, "Pro");
    EXPECT_EQ(entry.societe, "Roux SARL");
    client.name = " ";
    EXPECT_EQ(admin_client_entry(client).initials, "Z");
}

// The row's texts in the UI language: a French word the service sends as a
// company name is translated, the name and the address stay as they are.
TEST(AdminClientEntry, TextsInTheUiLanguage) {
    const AdminClientInfo client{"zoe@b.fr", "Zoé Roux", "Professionnel", "3", "Pro", "Active", "actif"};
    test::ScopedLang english("en");
    const AdminClientEntry entry = admin_client_entry(client);
    EXPECT_EQ(entry.societe, "Business");
    AdminClientInfo french_pack = client;
    french_pack.pack = "Professionnel";
    EXPECT_EQ(admin_client_entry(french_pack).pack, "Business") << "the pack in the UI language, as the labels";
    EXPECT_EQ(entry.name, "Zoé Roux");
    EXPECT_EQ(entry.email, "zoe@b.fr");
    EXPECT_EQ(entry.initials, "ZR");
    // A client's own text is never rewritten in part, the brand in it neither.
    AdminClientInfo brand = client;
    brand.societe = "Boulangerie Pivomark";
    EXPECT_EQ(admin_client_entry(brand).societe, "Boulangerie Pivomark");
}
