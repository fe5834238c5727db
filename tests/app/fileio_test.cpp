// Files that matter are written whole, with the mode asked less the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/fileio.h"
#include "test_support.h"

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
