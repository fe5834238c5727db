// Installing an update: release notes kept per language, the pending-update
// record, the stand-alone swap on a copy of a small program, the system
// package handed to the opener, the confirmation and the restart.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "fake_api.h"
#include "app/fileio.h"
#include "event_wait.h"
#include "files/export_folder.h"
#include "update/update_install.h"
#include "update_support.h"

using namespace pm;
using namespace pm::test;

namespace {

const std::string OLD_PROGRAM = "echo ancienne version\n";
const std::string NEW_PROGRAM = "#!/bin/sh\necho nouvelle version\n";

std::string outcome_text(const UpdateOutcome& o) {
    if (std::holds_alternative<outcome::UpToDate>(o)) return "up to date";
    if (auto* s = std::get_if<outcome::PackageSaved>(&o)) return "saved: " + s->notice;
    if (auto* f = std::get_if<outcome::Failed>(&o)) return "failed: " + f->text;
    const auto& i = std::get<outcome::Installed>(o);
    return "installed " + i.version + " at " + i.target;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

DownloadOptions test_download() {
    DownloadOptions o;
    o.ca_file = HttpsFileServer::ca_file();
    return o;
}

nlohmann::json manifest_for(const std::string& url, const std::string& sha) {
    return {{"version", "14.0.7"},
            {"notes", "Corrections"},
            {"notes_i18n", {{"en", "Fixes"}}},
            {"linux", {{"url", url}, {"sha256", sha}}}};
}

// A copy of a small program in a private folder, used as the running one.
struct Installation {
    TempDir dir;
    std::string program = write_script(dir, "pivomark.AppImage", OLD_PROGRAM);
    UpdateFiles files = update_files_for(program);
};

}  // namespace

TEST(ReleaseNotes, KeptPerLanguage) {
    const std::string long_text(3000, 'n');
    struct Case {
        nlohmann::json i18n;
        nlohmann::json want;
    } cases[] = {
        {{{"EN", "From capitals"}, {"en", "From small letters"}}, {{"en", "From small letters"}}},
        {{{"DE", "Neu"}}, {{"de", "Neu"}}},
        {{{"eng", "x"}, {"zh", "x"}, {"he", "   "}, {"ja", 5}}, nlohmann::json::object()},
        {{{"pt", "  Novidades  "}}, {{"pt", "  Novidades  "}}},  // kept untrimmed
        {{{"it", long_text}}, {{"it", std::string(2000, 'n')}}},
        {{{"es", std::string(1999, 'a') + "éé"}}, {{"es", std::string(1999, 'a') + "é"}}},  // characters
        {"not an object", nlohmann::json::object()},
    };
    for (const Case& c : cases) EXPECT_EQ(notes_by_language({{"notes_i18n", c.i18n}}), c.want) << c.i18n.dump();
    EXPECT_EQ(notes_by_language({{"version", "1"}}), nlohmann::json::object());
}

TEST(PendingRecord, CompactWithSortedKeys) {
    const nlohmann::json manifest = {{"version", "14.0.7"}, {"notes", std::string(2500, 'x')}, {"notes_i18n", {{"EN", "Fixes"}}}};
    EXPECT_EQ(compact_json(pending_update_record(manifest, "14.0.7")),
              R"({"from":"14.0.6","notes":")" + std::string(2000, 'x') +
                  R"(","notes_i18n":{"en":"Fixes"},"tries":0,"version":"14.0.7"})");
    EXPECT_EQ(compact_json(pending_update_record({{"notes", 3}}, "15")),
              R"({"from":"14.0.6","notes":"","notes_i18n":{},"tries":0,"version":"15"})");
}

TEST(UpdateFileNames, BuiltFromTheProgramPathAsLaunched) {
    TempDir dir;
    const std::string real = write_script(dir, "app/pivomark.AppImage", OLD_PROGRAM);
    ::symlink(real.c_str(), dir.file("launcher.AppImage").c_str());
    // A link the program was launched through is not followed.
    const UpdateFiles files = update_files_for(dir.file("launcher.AppImage"));
    EXPECT_EQ(files.program, dir.file("launcher.AppImage"));
    EXPECT_EQ(files.download, dir.file("launcher.new"));
    EXPECT_EQ(files.previous, dir.file("launcher.old"));
    EXPECT_EQ(files.failed, dir.file("launcher.bad"));
    EXPECT_EQ(with_extension("/opt/x/pivomark", "new"), "/opt/x/pivomark.new");
    EXPECT_EQ(with_extension("/opt/x.d/.pivomark", "old"), "/opt/x.d/.pivomark.old");
    EXPECT_EQ(update_files_for(dir.file("missing")).program, dir.file("missing"));
}

TEST(StandaloneInstall, SwapsTheProgramAndKeepsThePreviousOne) {
    HttpsFileServer server;
    Installation inst;
    ::unlink(pending_update_path().c_str());
    const std::string url = server.serve("pivomark-14.0.7", NEW_PROGRAM);
    const auto manifest = manifest_for(url, sha256_hex(NEW_PROGRAM));

    const UpdateOutcome got = replace_program(inst.files, url, sha256_hex(NEW_PROGRAM), manifest, "14.0.7", test_download());
    EXPECT_EQ(outcome_text(got), "installed 14.0.7 at " + inst.program);
    EXPECT_EQ(read_file(inst.program), NEW_PROGRAM);
    EXPECT_EQ(read_file(inst.files.previous), "#!/bin/sh\n" + OLD_PROGRAM);
    EXPECT_FALSE(exists(inst.files.download));
    struct stat st {};
    ASSERT_EQ(::stat(inst.program.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(read_file(pending_update_path()), compact_json(pending_update_record(manifest, "14.0.7")));
    ::unlink(pending_update_path().c_str());
}

TEST(StandaloneInstall, FailuresLeaveTheProgramAlone) {
    HttpsFileServer server;
    const std::string url = server.serve("pivomark-14.0.7", NEW_PROGRAM);
    {
        Installation inst;
        const UpdateOutcome got = replace_program(inst.files, url, std::string(64, '0'), {}, "14.0.7", test_download());
        EXPECT_EQ(outcome_text(got), "failed: " + std::string(DIGEST_MISMATCH));
        EXPECT_EQ(read_file(inst.program), "#!/bin/sh\n" + OLD_PROGRAM);
        EXPECT_FALSE(exists(inst.files.download));
        EXPECT_FALSE(exists(inst.files.previous));
    }
    {
        // Something in the way of the previous version's name.
        Installation inst;
        inst.dir.write("pivomark.old/keep", "x");
        const UpdateOutcome got = replace_program(inst.files, url, sha256_hex(NEW_PROGRAM), {}, "14.0.7", test_download());
        EXPECT_EQ(outcome_text(got).rfind("failed: remplacement : ", 0), 0u) << outcome_text(got);
        EXPECT_EQ(read_file(inst.program), "#!/bin/sh\n" + OLD_PROGRAM);
        EXPECT_TRUE(exists(inst.files.download));  // removed at the next start
    }
    {
        // The download file itself cannot be made.
        Installation inst;
        inst.dir.write("pivomark.new/keep", "x");
        const UpdateOutcome got = replace_program(inst.files, url, sha256_hex(NEW_PROGRAM), {}, "14.0.7", test_download());
        EXPECT_EQ(outcome_text(got).rfind("failed: écriture : ", 0), 0u) << outcome_text(got);
        EXPECT_EQ(read_file(inst.program), "#!/bin/sh\n" + OLD_PROGRAM);
    }
}

TEST(StandaloneInstall, AFolderTheUserMayNotWriteFailsAtTheDownloadFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "the administrator may write any folder";
    HttpsFileServer server;
    const std::string url = server.serve("pivomark-14.0.7", NEW_PROGRAM);
    Installation inst;
    ASSERT_EQ(::chmod(inst.dir.path().c_str(), 0555), 0);
    const UpdateOutcome got = replace_program(inst.files, url, sha256_hex(NEW_PROGRAM), {}, "14.0.7", test_download());
    ::chmod(inst.dir.path().c_str(), 0755);
    EXPECT_EQ(outcome_text(got).rfind("failed: écriture : ", 0), 0u) << outcome_text(got);
    EXPECT_EQ(read_file(inst.program), "#!/bin/sh\n" + OLD_PROGRAM);
    EXPECT_FALSE(exists(inst.files.download));
}

TEST(StandaloneInstall, WholeTaskFromTheManifest) {
    HttpsFileServer server;
    fakeapi::FakeApi service;
    Installation inst;
    ScopedEnv appimage("APPIMAGE", inst.program);
    ::unlink(pending_update_path().c_str());
    const std::string url = server.serve("pivomark-14.0.7", NEW_PROGRAM);
    std::string upper = sha256_hex(NEW_PROGRAM);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    service.on("GET", "/good.json", fakeapi::json(200, manifest_for(url, upper).dump()));
    service.on("GET", "/wrong.json", fakeapi::json(200, manifest_for(url, std::string(64, 'b')).dump()));
    service.on("GET", "/deb-only.json", fakeapi::json(200, R"({"version":"14.0.7","linux_deb":{}})"));
    service.on("GET", "/same.json", fakeapi::json(200, R"({"version":"14.0.6"})"));

    struct Case {
        const char* path;
        std::string want;
        std::string log_line;
    } cases[] = {
        {"/same.json", "up to date", "[INFO] mise à jour : déjà à jour (ou pas de version pour ce système)"},
        {"/deb-only.json", "failed: version 14.0.7 annoncée mais aucun fichier « linux » dans le manifeste",
         "[ERROR] mise à jour : échec : version 14.0.7 annoncée mais aucun fichier « linux » dans le manifeste"},
        {"/wrong.json", "failed: " + std::string(DIGEST_MISMATCH),
         "[ERROR] mise à jour : échec : " + std::string(DIGEST_MISMATCH)},
        {"/good.json", "installed 14.0.7 at " + inst.program,
         "[INFO] mise à jour : version 14.0.7 installée sur place (" + inst.program + ")"},
    };
    for (const Case& c : cases) {
        ScopedEnv manifest("PM_UPDATE_URL", service.base_url() + c.path);
        EXPECT_EQ(outcome_text(install_update(test_download())), c.want) << c.path;
        EXPECT_NE(log_text().find(c.log_line), std::string::npos) << c.log_line;
        if (c.want.rfind("failed", 0) == 0) {
            EXPECT_FALSE(exists(inst.files.download)) << c.path;
        }
    }
    const std::string log = log_text();
    EXPECT_NE(log.find("[INFO] mise à jour : tentative depuis 14.0.6"), std::string::npos);
    EXPECT_NE(log.find("[INFO] mise à jour : version 14.0.7 disponible ; programme : " + inst.program), std::string::npos);
    EXPECT_EQ(read_file(inst.program), NEW_PROGRAM);
    ::unlink(pending_update_path().c_str());
}

TEST(StandaloneInstall, AProgramLaunchedThroughALinkIsUpdatedInTheFileItPointsTo) {
    HttpsFileServer server;
    Installation inst;
    const std::string link = inst.dir.file("launcher.AppImage");
    ASSERT_EQ(::symlink(inst.program.c_str(), link.c_str()), 0);
    ScopedEnv appimage("APPIMAGE", link);
    ::unlink(pending_update_path().c_str());
    const std::string url = server.serve("pivomark-14.0.7", NEW_PROGRAM);
    const UpdateOutcome got =
        install_from_manifest(manifest_for(url, sha256_hex(NEW_PROGRAM)), PackageKind::standalone, test_download());
    EXPECT_EQ(outcome_text(got), "installed 14.0.7 at " + inst.program);
    EXPECT_EQ(read_file(inst.program), NEW_PROGRAM);
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_FALSE(exists(inst.dir.file("launcher.new")));
    ::unlink(pending_update_path().c_str());
}

TEST(SystemPackage, SavedVerifiedAndHandedToTheOpener) {
    fakeapi::FakeApi service;
    const std::string package = "paquet debian";
    service.on("GET", "/p.deb", bytes_reply(200, package));
    TempDir tools;
    const std::string opened = tools.file("opened");
    write_script(tools, "xdg-open", "for a in \"$@\"; do printf '%s|' \"$a\"; done > '" + opened + "'\n");
    ScopedEnv path("PATH", tools.path() + ":/usr/bin:/bin");
    TempDir downloads;
    const std::string folder = downloads.path() + "/Mes téléchargements";  // a blank in the path
    const std::string file = folder + "/pivomark_14.0.7-1_amd64.deb";
    const std::string notice = "Version 14.0.7 disponible : le paquet a été téléchargé dans " + file +
                               ". Ouvrez-le pour l'installer (ou : sudo apt install " + file + ").";

    // A Downloads folder that does not exist is not made: the write fails.
    const std::string missing = downloads.path() + "/absent";
    const std::string written = outcome_text(download_system_package(missing, service.base_url() + "/p.deb",
                                                                     sha256_hex(package), "14.0.7", {}));
    EXPECT_TRUE(written.starts_with("failed: écriture : ")) << written;
    EXPECT_FALSE(exists(missing));
    std::filesystem::create_directories(folder);

    // A wrong digest: nothing is kept, nothing opened.
    EXPECT_EQ(outcome_text(download_system_package(folder, service.base_url() + "/p.deb", std::string(64, 'c'),
                                                   "14.0.7", {})),
              "failed: " + std::string(DIGEST_MISMATCH));
    EXPECT_FALSE(exists(file));
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no temporary file left either";

    EXPECT_EQ(outcome_text(download_system_package(folder, service.base_url() + "/p.deb", sha256_hex(package),
                                                   "14.0.7", {})),
              "saved: " + notice);
    EXPECT_EQ(read_file(file), package);
    // The opener runs on its own: its file is created before it is written.
    for (int i = 0; i < 1000 && read_file(opened) != file + "|"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(read_file(opened), file + "|");  // one argument, the path as it is

    // Already there with the right content: reused without a download.
    const size_t requests = service.request_count();
    EXPECT_EQ(outcome_text(download_system_package(folder, service.base_url() + "/p.deb", sha256_hex(package),
                                                   "14.0.7", {})),
              "saved: " + notice);
    EXPECT_EQ(service.request_count(), requests);

    // Already there but altered: fetched again.
    write_file_atomic(file, "autre chose");
    EXPECT_EQ(outcome_text(download_system_package(folder, service.base_url() + "/p.deb", sha256_hex(package),
                                                   "14.0.7", {})),
              "saved: " + notice);
    EXPECT_EQ(read_file(file), package);
    EXPECT_EQ(service.request_count(), requests + 1);
}

// A package download killed half-way leaves its file under a temporary name
// of the program's own; a later start sweeps it once no download could
// still be writing it, and nothing else in the Downloads folder: not a
// browser's download of the same package, not a file of another name.
TEST(SystemPackage, WhatAKilledDownloadLeftIsSweptAndNothingElse) {
    fakeapi::FakeApi service;
    service.on("GET", "/p.deb", fakeapi::Reply{.status = 200, .body = "début du paquet", .content_length = 1 << 20,
                                               .stall_after_body = fakeapi::Millis(60000)});
    TempDir config, downloads;
    ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    config.write("user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"" + downloads.path() + "\"\n");
    ASSERT_EQ(xdg_user_dir("XDG_DOWNLOAD_DIR"), downloads.path());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        download_system_package(downloads.path(), service.base_url() + "/p.deb", std::string(64, 'a'), "14.0.7", {});
        ::_exit(0);
    }
    // Killed once the first bytes are on disk.
    std::string left;
    for (int i = 0; i < 2000 && left.empty(); ++i) {
        for (const auto& e : std::filesystem::directory_iterator(downloads.path()))
            if (e.is_regular_file() && e.file_size() > 0) left = e.path().filename().string();
        if (left.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_FALSE(left.empty());
    EXPECT_FALSE(exists(downloads.file("pivomark_14.0.7-1_amd64.deb")));

    const std::string others[] = {"pivomark_14.0.7-1_amd64.deb.part", ".notes.txt.tmp-a1B2c3",
                                  ".pivomark_14.0.7-1_i386.deb.tmp-a1B2c3", "pivomark_14.0.7-1_amd64.deb.tmp-a1B2c3"};
    for (const std::string& name : others) downloads.write(name, "pas à nous");
    EXPECT_EQ(remove_stale_package_downloads(), 0);  // as fresh as a download still running
    const auto long_ago = std::chrono::system_clock::now() - std::chrono::hours(1);
    set_mtime(downloads.file(left), long_ago);
    for (const std::string& name : others) set_mtime(downloads.file(name), long_ago);
    EXPECT_EQ(remove_stale_package_downloads(), 1);
    EXPECT_FALSE(exists(downloads.file(left)));
    for (const std::string& name : others) EXPECT_TRUE(exists(downloads.file(name))) << name;
}

// Without a Downloads folder each download goes to a private folder of its
// own in the temporary folder; what a killed one left there is swept as in
// the Downloads folder, and nothing else: not a package saved there, not a
// folder of another name, not what a link named like such a folder leads to.
TEST(SystemPackage, WhatAKilledDownloadLeftInATemporaryFolderIsSwept) {
    TempDir config, tmp, elsewhere;
    ScopedEnv xdg("XDG_CONFIG_HOME", config.path());
    ScopedEnv tmpdir("TMPDIR", tmp.path());
    ASSERT_EQ(xdg_user_dir("XDG_DOWNLOAD_DIR"), std::nullopt);

    const std::string folder = system_package_folder();
    ASSERT_EQ(folder.rfind(tmp.path() + "/pivomark-", 0), 0u) << folder;
    const std::string left = ".pivomark_14.0.7-1_amd64.deb.tmp-a1B2c3";
    const std::string kept[] = {folder + "/pivomark_14.0.6-1_amd64.deb", folder + "/notes.txt",
                                tmp.file("musique-a1B2c3/" + left), elsewhere.file(left)};
    for (const std::string& path : kept) ASSERT_EQ(write_file_atomic(path, "pas à nous"), std::nullopt) << path;
    ASSERT_EQ(write_file_atomic(folder + "/" + left, "début du paquet"), std::nullopt);
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), tmp.file("pivomark-zz9zz9").c_str()), 0);

    EXPECT_EQ(remove_stale_package_downloads(), 0);  // as fresh as a download still running
    const auto long_ago = std::chrono::system_clock::now() - std::chrono::hours(1);
    set_mtime(folder + "/" + left, long_ago);
    for (const std::string& path : kept) set_mtime(path, long_ago);
    EXPECT_EQ(remove_stale_package_downloads(), 1);
    EXPECT_FALSE(exists(folder + "/" + left));
    for (const std::string& path : kept) EXPECT_TRUE(exists(path)) << path;
}

TEST(SystemPackage, VersionMustBeUsableInAFileName) {
    for (const char* ok : {"14.0.7", "14.1.0-beta.2", "14.0.7+build~1"}) EXPECT_TRUE(is_file_name_version(ok)) << ok;
    for (const char* bad : {"", "../../x", "14.0.7/..", "14 0 7", "14.0.7;rm", "14.0.7\n"})
        EXPECT_FALSE(is_file_name_version(bad)) << bad;
    TempDir downloads;
    EXPECT_EQ(outcome_text(download_system_package(downloads.path(), "https://x.example/p", std::string(64, 'a'),
                                                   "../../etc/x", {})),
              "failed: numéro de version inutilisable dans un nom de fichier");
}

TEST(Confirmation, AfterSixtySecondsCleansUpAndReports) {
    Installation inst;
    ScopedEnv appimage("APPIMAGE", inst.program);
    write_file_atomic(pending_update_path(), R"({"version":"14.0.6"})");
    write_file_atomic(inst.files.previous, "old");  // no failed version: still fine
    FakeClock clock;
    std::vector<std::string> reports;
    confirm_update_task(clock.clock(), [&](std::string_view event, std::string_view detail) -> ReportOutcome {
        reports.push_back(std::string(event) + "|" + std::string(detail));
        return report::Accepted{};
    });
    EXPECT_EQ(clock.sleeps, std::vector<int64_t>{60});
    EXPECT_FALSE(exists(pending_update_path()));
    EXPECT_FALSE(exists(inst.files.previous));
    EXPECT_TRUE(exists(inst.program));
    EXPECT_EQ(reports, std::vector<std::string>{"update_ok|"});
}

TEST(Restart, SameArgumentsNoShellAndStatusZero) {
    TempDir dir;
    const std::string seen = dir.file("seen");
    const std::string program =
        write_script(dir, "pivomark", "for a in \"$@\"; do printf '%s|' \"$a\"; done > '" + seen + "'\nexit 0\n");
    const std::vector<std::string> args = {"--lang", "de", "deux mots", "$(touch " + dir.file("x") + ")", ""};
    struct Case {
        std::string path;
        bool runs;
    } cases[] = {{program, true}, {dir.file("missing"), false}};
    for (const Case& c : cases) {
        const pid_t child = ::fork();
        if (child == 0) restart_with_arguments(c.path, args);
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.path;
    }
    // The new program runs on its own once the old process has ended.
    const std::string expected = "--lang|de|deux mots|$(touch " + dir.file("x") + ")||";
    EXPECT_TRUE(test::run_events_until([&] { return read_file(seen) == expected; }, std::chrono::seconds(20)));
    EXPECT_FALSE(exists(dir.file("x")));
}
