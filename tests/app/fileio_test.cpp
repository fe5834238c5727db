// Files that matter are written whole, with the mode asked less the umask;
// what a killed save leaves is cleaned up, an unreadable file set aside.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/fileio.h"
#include "startup_support.h"

TEST(WriteFileAtomic, ReplacesTheFileWithTheModeLessTheUmask) {
    pm::test::TempDir dir;
    const std::string path = dir.file("sub/prefs.json");
    mode_t old = umask(027);
    ASSERT_FALSE(pm::write_file_atomic(path, "{}", 0666));
    ASSERT_FALSE(pm::write_file_atomic(path, "{\"dark\": true}", 0666));
    umask(old);
    EXPECT_EQ(pm::read_file(path).value_or(""), "{\"dark\": true}");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

namespace {

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(WriteFileAtomic, LeftoversOfAKilledSaveAreRemovedWhenOldEnough) {
    pm::test::TempDir dir;
    const std::string path = dir.write("prefs.json", "{}");
    // What a save killed between creating and renaming its file leaves.
    const std::string old = dir.write(".prefs.json.tmp-a1B2c3", "{\"dark\"");
    const std::string fresh = dir.write(".prefs.json.tmp-d4E5f6", "{\"dark\"");
    dir.write(".prefs.json.tmp-longer1", "not ours");
    dir.write(".historique.json.tmp-a1B2c3", "another file's");
    dir.write("prefs.json.tmp-a1B2c3", "no dot: not ours");
    for (const char* name : {".prefs.json.tmp-a1B2c3", ".prefs.json.tmp-longer1", ".historique.json.tmp-a1B2c3",
                             "prefs.json.tmp-a1B2c3"})
        pm::test::set_mtime(dir.file(name), std::chrono::system_clock::now() - std::chrono::hours(1));
    EXPECT_EQ(pm::remove_stale_temporaries(path), 1);
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{".historique.json.tmp-a1B2c3", ".prefs.json.tmp-d4E5f6",
                                        ".prefs.json.tmp-longer1", "prefs.json", "prefs.json.tmp-a1B2c3"}));
    EXPECT_EQ(pm::remove_stale_temporaries(dir.file("absent/prefs.json")), 0);
}

TEST(SetFileAside, KeepsTheBytesUnderAFreeName) {
    pm::test::TempDir dir;
    const std::string path = dir.write("historique.json", "[1");
    const std::optional<std::string> first = pm::set_file_aside(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->starts_with(path + ".illisible-"));
    EXPECT_FALSE(pm::read_file(path));
    EXPECT_EQ(pm::read_file(*first), "[1");
    // A second one within the same second does not replace the first.
    dir.write("historique.json", "[2");
    const std::optional<std::string> second = pm::set_file_aside(path);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(pm::read_file(*first), "[1");
    EXPECT_EQ(pm::read_file(*second), "[2");
    EXPECT_FALSE(pm::set_file_aside(dir.file("absent.json")));
}

// Whatever stands where a local file is expected, the read answers at once:
// a FIFO without a writer, a link to an endless device and a file over its
// cap are refused unread; a regular file, linked or not, is read up to its cap.
TEST(ReadLocalFile, OnlyRegularFilesWithinTheirCap) {
    pm::test::TempDir dir;
    const std::string fifo = dir.file("prefs.json");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.file("zero.img");
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string linked = dir.file("linked.json");
    ASSERT_EQ(::symlink(dir.write("target.json", "[]").c_str(), linked.c_str()), 0);
    const std::string folder = dir.file("folder");
    ASSERT_TRUE(pm::make_dirs(folder));
    using Status = pm::LocalFile::Status;
    const struct {
        const char* name;
        std::string path;
        std::uint64_t cap;
        Status status;
        std::string bytes;
    } cases[] = {
        {"a FIFO without a writer", fifo, 1024, Status::refused, ""},
        {"a link to /dev/zero", zero, 1024, Status::refused, ""},
        {"a folder", folder, 1024, Status::refused, ""},
        {"one byte over the cap", dir.write("over.json", "12345"), 4, Status::refused, ""},
        {"exactly the cap", dir.write("full.json", "1234"), 4, Status::read, "1234"},
        {"empty", dir.write("empty.json", ""), 4, Status::read, ""},
        {"a link to a regular file", linked, 4, Status::read, "[]"},
        {"missing", dir.file("absent.json"), 4, Status::missing, ""},
        {"a link to nothing", [&] {
             const std::string dangling = dir.file("dangling.json");
             EXPECT_EQ(::symlink(dir.file("nothing").c_str(), dangling.c_str()), 0);
             return dangling;
         }(), 4, Status::missing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pm::LocalFile file = pm::read_local_file(c.path, c.cap);
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.bytes, c.bytes);
        EXPECT_EQ(file.refusal.empty(), c.status != Status::refused);
    }
}

// Today's log and the instance lock: whatever stands at the path, the open
// never blocks, and only a regular file is written; a link of ours is not
// followed, so neither what it points at nor a file where a dangling one
// points is written.
TEST(OpenOwnFileForWriting, ARegularFileOnlyAndNeverBlocks) {
    pm::test::TempDir dir;
    const std::string fifo = dir.file("pm-desktop.log");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string read_fifo = dir.file("pivomark.lock");
    ASSERT_EQ(::mkfifo(read_fifo.c_str(), 0600), 0);
    // A reader on the other side: the open itself would succeed.
    const int reader = ::open(read_fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const std::string target = dir.write("target.log", "kept");
    const std::string linked = dir.file("linked.log");
    ASSERT_EQ(::symlink(target.c_str(), linked.c_str()), 0);
    const std::string dangling = dir.file("dangling.log");
    ASSERT_EQ(::symlink(dir.file("made.log").c_str(), dangling.c_str()), 0);
    const std::string folder = dir.file("folder");
    ASSERT_TRUE(pm::make_dirs(folder));
    const struct {
        const char* name;
        std::string path;
        bool opened;
    } cases[] = {
        {"missing", dir.file("new.log"), true},
        {"a regular file", dir.write("old.log", "a\n"), true},
        {"a FIFO without a reader", fifo, false},
        {"a FIFO with a reader", read_fifo, false},
        {"a link to a regular file", linked, false},
        {"a link to nothing", dangling, false},
        {"a folder", folder, false},
        {"a link to a device", [&] {
             const std::string zero = dir.file("zero.log");
             EXPECT_EQ(::symlink("/dev/null", zero.c_str()), 0);
             return zero;
         }(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pm::OwnFileOpening opening = pm::open_own_file_for_writing(c.path, O_APPEND);
        EXPECT_EQ(opening.fd >= 0, c.opened);
        EXPECT_EQ(opening.refusal.empty(), c.opened);
        if (opening.fd < 0) continue;
        EXPECT_NE(::fcntl(opening.fd, F_GETFD) & FD_CLOEXEC, 0);
        EXPECT_EQ(::write(opening.fd, "b\n", 2), 2);
        ::close(opening.fd);
    }
    ::close(reader);
    EXPECT_EQ(pm::read_file(dir.file("old.log")), "a\nb\n");
    EXPECT_EQ(pm::read_file(dir.file("new.log")), "b\n");
    EXPECT_EQ(pm::read_file(target), "kept");
    EXPECT_FALSE(pm::test::file_exists(dir.file("made.log")));
}

// A file of the program's own that is refused is set aside, so that the
// next save writes a good file where it stood; the link itself moves, never
// what it points at.
TEST(ReadOwnFile, ARefusedFileIsSetAside) {
    pm::test::TempDir dir;
    const std::string fifo = dir.file("historique.json");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(pm::read_own_file(fifo, 1024));
    const std::string zero = dir.file("capture.img");
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    EXPECT_FALSE(pm::read_own_file(zero, 1024));
    std::vector<std::string> names = names_in(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[0].starts_with("capture.img.illisible-")) << names[0];
    EXPECT_TRUE(names[1].starts_with("historique.json.illisible-")) << names[1];
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file(names[0]).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(pm::read_own_file(dir.write("ok.json", "[]"), 1024), "[]");
    EXPECT_FALSE(pm::read_own_file(dir.file("absent.json"), 1024));
}

// The sweep of a folder of documents removes the temporaries of every file
// saved there, once old enough, and nothing a user named.
TEST(WriteFileAtomic, TheSweepOfAFolderRemovesOnlyOldTemporaries) {
    pm::test::TempDir dir;
    const auto old = std::chrono::system_clock::now() - std::chrono::hours(1);
    for (const char* name : {".Facture 12.pdf.tmp-a1B2c3", ".historique.csv.tmp-Zz9yX8", "Facture 12.pdf.part",
                             "notes.tmp-a1B2c3", "..tmp-a1B2c3", ".rapport.csv.tmp-a1B2c", ".rapport.csv.tmp-a1_2c3",
                             ".rapport.csv.tmp-a1B2c3.bak"})
        pm::test::set_mtime(dir.write(name, "x"), old);
    dir.write(".en-cours.csv.tmp-q1W2e3", "a save in progress");
    // A link of the right name is not a temporary of ours.
    const std::string link = dir.file(".lien.csv.tmp-r4T5y6");
    ASSERT_EQ(::symlink(dir.write("cible.txt", "kept").c_str(), link.c_str()), 0);
    const timespec aged[2] = {{std::chrono::system_clock::to_time_t(old), 0}, {std::chrono::system_clock::to_time_t(old), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, link.c_str(), aged, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_EQ(pm::remove_stale_temporaries_in(dir.path()), 2);
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"..tmp-a1B2c3", ".en-cours.csv.tmp-q1W2e3", ".lien.csv.tmp-r4T5y6",
                                        ".rapport.csv.tmp-a1B2c", ".rapport.csv.tmp-a1B2c3.bak",
                                        ".rapport.csv.tmp-a1_2c3", "Facture 12.pdf.part", "cible.txt",
                                        "notes.tmp-a1B2c3"}));
}
