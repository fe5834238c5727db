// Files that matter are written whole, with the mode asked less the umask;
// what a killed save leaves is cleaned up, an unreadable file set aside.
#include <gtest/gtest.h>
#include <sys/stat.h>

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
