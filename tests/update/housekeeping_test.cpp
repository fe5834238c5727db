// The start-up housekeeping on a copy of a small program: starts counted,
// the rollback after repeated failed starts, release notes, a system
// installer that changed nothing, and the clean-up of left-over files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "app/fileio.h"
#include "event_wait.h"
#include "test_support.h"
#include "update/update_housekeeping.h"
#include "update_support.h"

using namespace pm;
using namespace pm::test;

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A program copy started through APPIMAGE, with its update files.
struct Start {
    TempDir dir;
    std::string program = write_script(dir, "pivomark.AppImage", "echo nouvelle\n");
    UpdateFiles files = update_files_for(program);
    ScopedEnv appimage{"APPIMAGE", program};
    std::vector<std::string> reports;
    std::vector<std::string> restarts;

    Start() { ::unlink(pending_update_path().c_str()); }
    ~Start() { ::unlink(pending_update_path().c_str()); }

    void pending(const std::string& text) { write_file_atomic(pending_update_path(), text); }
    std::optional<std::string> pending_text() const { return read_file(pending_update_path()); }

    HousekeepingResult run(bool discovery = false, const std::string& lang = "fr") {
        HousekeepingDeps deps{[this](std::string_view event, std::string_view detail) -> ReportOutcome {
                                  reports.push_back(std::string(event) + "|" + std::string(detail));
                                  return report::Accepted{};
                              },
                              [this](const std::string& program) { restarts.push_back(program); }, lang};
        return run_update_housekeeping(discovery, deps);
    }
};

}  // namespace

TEST(Housekeeping, WithoutPendingUpdateLeftOversAreRemoved) {
    for (bool discovery : {false, true}) {
        Start s;
        write_file_atomic(s.files.download, "half a download");
        write_file_atomic(s.files.previous, "previous");
        const HousekeepingResult r = s.run(discovery);
        EXPECT_FALSE(exists(s.files.download));
        EXPECT_FALSE(exists(s.files.previous));
        EXPECT_TRUE(exists(s.program));
        EXPECT_FALSE(r.release_notes || r.confirm || r.failure_report);
        EXPECT_TRUE(s.reports.empty());
    }
}

TEST(Housekeeping, FirstStartsOfTheNewVersionAreCounted) {
    struct Case {
        const char* pending;
        const char* want_file;
    } cases[] = {
        {R"({"version":"14.0.6","notes":"Corrections"})", R"({"notes":"Corrections","tries":1,"version":"14.0.6"})"},
        {R"({"version":"14.0.6","tries":1,"notes":"Corrections"})", R"({"notes":"Corrections","tries":2,"version":"14.0.6"})"},
        {R"({"version":"14.0.6","tries":-4,"notes":"Corrections"})", R"({"notes":"Corrections","tries":1,"version":"14.0.6"})"},
        {R"({"version":"14.0.6","tries":"2","notes":"Corrections"})", R"({"notes":"Corrections","tries":1,"version":"14.0.6"})"},
    };
    for (const Case& c : cases) {
        Start s;
        write_file_atomic(s.files.previous, "previous");
        s.pending(c.pending);
        const HousekeepingResult r = s.run();
        EXPECT_EQ(s.pending_text(), c.want_file) << c.pending;
        EXPECT_EQ(r.release_notes, "Corrections");
        EXPECT_TRUE(r.confirm);
        EXPECT_TRUE(exists(s.files.previous)) << "kept while the update is not confirmed";
        EXPECT_TRUE(s.restarts.empty());
    }
}

TEST(Housekeeping, ThirdFailedStartRollsBack) {
    Start s;
    write_file_atomic(s.files.previous, "#!/bin/sh\necho précédente\n");
    write_file_atomic(s.files.failed, "an older failure");
    s.pending(R"({"version":"14.0.6","tries":2,"from":"14.0.5"})");
    s.run();
    EXPECT_EQ(read_file(s.program), "#!/bin/sh\necho précédente\n");
    EXPECT_EQ(read_file(s.files.failed), "#!/bin/sh\necho nouvelle\n");
    EXPECT_FALSE(exists(s.files.previous));
    EXPECT_FALSE(s.pending_text());
    EXPECT_EQ(s.reports, std::vector<std::string>{"rollback|plantages au démarrage"});
    EXPECT_EQ(s.restarts, std::vector<std::string>{s.program});
}

TEST(Housekeeping, WithoutPreviousVersionTheStartsGoOnCounting) {
    Start s;
    s.pending(R"({"version":"14.0.6","tries":2})");
    const HousekeepingResult r = s.run();
    EXPECT_EQ(s.pending_text(), R"({"tries":3,"version":"14.0.6"})");
    EXPECT_TRUE(r.confirm);
    EXPECT_EQ(r.release_notes, "");
    EXPECT_TRUE(s.reports.empty());
    EXPECT_TRUE(s.restarts.empty());
}

TEST(Housekeeping, RollbackNeverLeavesTheProgramMissing) {
    Start s;
    // The previous version on another file system: it cannot be renamed in.
    std::string shm = "/dev/shm/pm-test-XXXXXX";
    ASSERT_TRUE(::mkdtemp(shm.data()));
    UpdateFiles files = s.files;
    files.previous = shm + "/pivomark.old";
    write_file_atomic(files.previous, "previous");
    EXPECT_FALSE(rollback_update(files));
    EXPECT_EQ(read_file(s.program), "#!/bin/sh\necho nouvelle\n");
    EXPECT_FALSE(exists(files.failed));
    ::unlink(files.previous.c_str());
    ::rmdir(shm.c_str());
}

TEST(Housekeeping, OtherVersionsAndUnreadableFiles) {
    struct Case {
        const char* pending;
        bool kept;
        std::optional<std::string> failure;
    } cases[] = {
        {R"({"version":"15.0.0","setup":true,"from":"14.0.6"})", false,
         "installateur 15.0.0 lancé mais version inchangée"},
        {R"({"version":15,"setup":true,"from":"14.0.6"})", false, "installateur ? lancé mais version inchangée"},
        {R"({"version":"15.0.0","setup":true,"from":"14.0.5"})", false, std::nullopt},
        {R"({"version":"15.0.0","setup":"true","from":"14.0.6"})", false, std::nullopt},
        {R"({"version":"13.9.0"})", false, std::nullopt},
        {R"([1,2])", false, std::nullopt},
        {R"({"version":"14.0.6")", true, std::nullopt},  // not JSON: left alone at every start
    };
    for (const Case& c : cases) {
        Start s;
        s.pending(c.pending);
        const HousekeepingResult r = s.run();
        EXPECT_EQ(s.pending_text().has_value(), c.kept) << c.pending;
        EXPECT_EQ(r.failure_report, c.failure) << c.pending;
        EXPECT_FALSE(r.confirm) << c.pending;
        if (c.failure) {
            EXPECT_NE(log_text().find("[ERROR] mise à jour : échec : " + *c.failure), std::string::npos);
        }
        EXPECT_TRUE(s.reports.empty()) << "the start itself sends nothing for " << c.pending;
    }
}

// Where the pending-update file should be, a FIFO without a writer, a link
// to an endless device or a file far larger than any record: the start goes
// on at once as without a pending update, the thing is left where it is,
// and one WARN line names it.
TEST(Housekeeping, APendingUpdateThatIsNoUsableFileIsLeftUnread) {
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    for (const auto& c : test::unusable_files(R"({"version":"14.0.6","notes":"N"})" + std::string(MAX_PENDING_UPDATE_BYTES, ' '))) {
        SCOPED_TRACE(c.what);
        Start s;
        const std::string path = pending_update_path();
        ASSERT_EQ(c.make(path), 0);
        const std::string warning = "[WARN] fichier ignoré : " + path + " (";
        const std::size_t before = count(log_text(), warning);
        const HousekeepingResult r = s.run();
        EXPECT_FALSE(r.release_notes || r.confirm || r.failure_report);
        EXPECT_TRUE(exists(path));
        EXPECT_EQ(count(log_text(), warning), before + 1);
    }
}

TEST(Housekeeping, DiscoveryModeLeavesThePendingUpdate) {
    Start s;
    s.pending(R"({"version":"14.0.6","tries":2})");
    write_file_atomic(s.files.previous, "previous");
    const HousekeepingResult r = s.run(true);
    EXPECT_EQ(s.pending_text(), R"({"version":"14.0.6","tries":2})");
    EXPECT_TRUE(exists(s.files.previous));
    EXPECT_FALSE(r.confirm);
}

TEST(Housekeeping, ReleaseNotesInTheUiLanguage) {
    struct Case {
        const char* lang;
        const char* i18n;
        const char* notes;
        const char* want;
    } cases[] = {
        {"de", R"({"de":"Neuigkeiten"})", R"("Nouveautés")", "Neuigkeiten"},
        {"de", R"({"de":"   "})", R"("Nouveautés")", "Nouveautés"},
        {"fr", R"({"fr":"Autre"})", R"("Nouveautés")", "Nouveautés"},
        {"en", R"({"en":" Fixes "})", R"("Nouveautés")", " Fixes "},
        {"en", R"({})", "5", ""},
    };
    for (const Case& c : cases) {
        const auto pending = nlohmann::json::parse(std::string(R"({"notes_i18n":)") + c.i18n + R"(,"notes":)" + c.notes + "}");
        EXPECT_EQ(release_notes_for(pending, c.lang), c.want) << c.lang << " " << c.i18n;
    }
}

TEST(Housekeeping, RollbackStartsThePreviousVersionAndEndsWithStatusZero) {
    TempDir dir;
    const std::string seen = dir.file("seen");
    const std::string program = write_script(dir, "pivomark.AppImage", "exit 3\n");
    const std::string previous = dir.file("pivomark.old");
    write_file_atomic(previous, "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > '" + seen + "'\nexit 0\n");
    ::chmod(previous.c_str(), 0755);
    ScopedEnv appimage("APPIMAGE", program);
    ScopedEnv stats("PM_NO_STATS", "1");
    write_file_atomic(pending_update_path(), R"({"version":"14.0.6","tries":5})");

    const pid_t child = ::fork();
    if (child == 0) {
        run_update_housekeeping(false, default_housekeeping_deps());
        ::_exit(42);  // reached only when no rollback happened
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The previous version got this process's arguments, without the program name.
    // It runs on its own once started, so its note may come after the child's end.
    std::string want;
    for (const std::string& a : process_arguments()) want += a + "|";
    test::run_events_until([&] { return read_file(seen).value_or("") == want; }, std::chrono::seconds(20));
    EXPECT_EQ(read_file(seen).value_or("(not started)"), want);
    EXPECT_EQ(read_file(dir.file("pivomark.bad")), "#!/bin/sh\nexit 3\n");
    EXPECT_FALSE(exists(pending_update_path()));
}
