// Programs we start get their standard descriptors and nothing else of ours.
#include "app/child_process.h"
#include "app/fileio.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "startup_support.h"

namespace pm {
namespace {

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

TEST(StartProgram, TheChildGetsOnlyItsStandardDescriptors) {
    // Two descriptors a library could have opened without close-on-exec.
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    test::TempDir dir;
    const std::string listing = dir.file("fds.txt");
    // ls opens the folder it lists as descriptor 3 when nothing else is open.
    auto started = start_program({"sh", "-c", "exec ls /proc/self/fd > \"$0\"", listing});
    ASSERT_TRUE(started);
    EXPECT_EQ(wait_for(*started), 0);
    EXPECT_EQ(read_file(listing).value_or(""), "0\n1\n2\n3\n");

    mark_descriptors_close_on_exec();
    for (int fd : pipe_fds) {
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << fd;
        ::close(fd);
    }
    EXPECT_FALSE(::fcntl(STDERR_FILENO, F_GETFD) & FD_CLOEXEC) << "standard error stays";
}

TEST(StartProgram, AProgramThatCannotStartIsItsError) {
    auto started = start_program({"/nonexistent/pivomark-helper"});
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().error, ENOENT);
}

}  // namespace
}  // namespace pm
