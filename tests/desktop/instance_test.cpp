// The single-instance lock, its runtime folder and the deep-link socket,
// with real locks and sockets in private folders.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/deeplink.h"
#include "desktop_support.h"
#include "app/fileio.h"
#include "app/instance.h"
#include "test_support.h"

namespace pm {
namespace {

using namespace std::chrono_literals;
using test::ScopedEnv;
using test::TempDir;

// What a listener received, filled on its thread.
struct Inbox {
    std::mutex mutex;
    std::vector<std::string> messages;
    std::vector<std::chrono::steady_clock::time_point> when;

    size_t size() {
        std::lock_guard lock(mutex);
        return messages.size();
    }
    std::string at(size_t i) {
        std::lock_guard lock(mutex);
        return messages.at(i);
    }
};

std::shared_ptr<Inbox> listen() {
    auto inbox = std::make_shared<Inbox>();
    bool started = start_listener([inbox](std::string_view bytes) {
        std::lock_guard lock(inbox->mutex);
        inbox->messages.emplace_back(bytes);
        inbox->when.push_back(std::chrono::steady_clock::now());
    });
    EXPECT_TRUE(started);
    return inbox;
}

// A connected client socket on the runtime folder's socket, or -1.
int connect_client(const std::string& folder) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    std::string path = folder + "/pivomark.sock";
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

TEST(RuntimeFolder, XdgRuntimeDirOrAPrivateFolder) {
    TempDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path());
    const std::string fallback = tmp.file("pivomark-" + std::to_string(::getuid()));
    const std::string given = tmp.file("never-made");
    struct Case {
        std::optional<std::string> xdg;
        std::string want;
    } cases[] = {
        {given, given},
        {"relatif/run", fallback},
        {"", fallback},
        {std::nullopt, fallback},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_RUNTIME_DIR", c.xdg);
        EXPECT_EQ(runtime_folder(), c.want) << c.xdg.value_or("(unset)");
    }
    EXPECT_EQ(mode_of(fallback) & 07777, 0700u);
    EXPECT_EQ(mode_of(given), 0u) << "XDG_RUNTIME_DIR is used as it is, not created";
}

TEST(RuntimeFolder, TheTemporaryFolderIsTmpdirAsGiven) {
    ScopedEnv xdg("XDG_RUNTIME_DIR", std::nullopt);
    TempDir tmp;
    const std::string name = "pivomark-" + std::to_string(::getuid());
    // A relative TMPDIR names a folder of the current one.
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(tmp.path());
    ScopedEnv tmpdir("TMPDIR", "relatif");
    ::mkdir(tmp.file("relatif").c_str(), 0700);
    EXPECT_EQ(runtime_folder(), "relatif/" + name);
    std::filesystem::current_path(here);
    EXPECT_EQ(mode_of(tmp.file("relatif/" + name)) & 07777, 0700u);
}

TEST(RuntimeFolder, AFolderOfOursIsClosedToOthers) {
    ScopedEnv xdg("XDG_RUNTIME_DIR", std::nullopt);
    TempDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path());
    const std::string folder = tmp.file("pivomark-" + std::to_string(::getuid()));
    for (mode_t mode : {0755, 0777, 0500}) {
        ::mkdir(folder.c_str(), 0700);
        ::chmod(folder.c_str(), mode);
        EXPECT_EQ(runtime_folder(), folder) << std::oct << mode;
        EXPECT_EQ(mode_of(folder) & 07777, 0700u) << std::oct << mode;
    }
}

TEST(RuntimeFolder, AnUntrustedFallbackIsNotUsed) {
    ScopedEnv xdg("XDG_RUNTIME_DIR", std::nullopt);
    struct Case {
        const char* what;
        void (*make)(const std::string& path, const TempDir& tmp);
    } cases[] = {
        {"a link to a private folder",
         [](const std::string& p, const TempDir& t) {
             ::mkdir(t.file("elsewhere").c_str(), 0700);
             ::symlink(t.file("elsewhere").c_str(), p.c_str());
         }},
        {"a file", [](const std::string& p, const TempDir&) { write_file_atomic(p, "x"); }},
    };
    for (const Case& c : cases) {
        TempDir tmp;
        ScopedEnv tmpdir("TMPDIR", tmp.path());
        c.make(tmp.file("pivomark-" + std::to_string(::getuid())), tmp);
        EXPECT_EQ(runtime_folder(), std::nullopt) << c.what;
    }
    if (::geteuid() == 0) {
        TempDir tmp;
        ScopedEnv tmpdir("TMPDIR", tmp.path());
        std::string p = tmp.file("pivomark-0");
        ::mkdir(p.c_str(), 0700);
        ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
        EXPECT_EQ(runtime_folder(), std::nullopt) << "owned by another user";
    }
}

TEST(InstanceLock, OnlyTheFirstHolderIsPrimary) {
    TempDir dir;
    InstanceLock first = try_instance_lock(dir.path());
    EXPECT_TRUE(first.primary);
    ASSERT_GE(first.fd, 0);
    EXPECT_TRUE(::fcntl(first.fd, F_GETFD) & FD_CLOEXEC);
    InstanceLock second = try_instance_lock(dir.path());
    EXPECT_FALSE(second.primary);
    EXPECT_EQ(second.fd, -1);
    ::close(first.fd);
    InstanceLock third = try_instance_lock(dir.path());
    EXPECT_TRUE(third.primary);
    ::close(third.fd);
    // Without a usable lock file every process counts as the only one.
    EXPECT_TRUE(try_instance_lock(dir.file("missing/folder")).primary);
    EXPECT_TRUE(try_instance_lock(std::nullopt).primary);
}

// A FIFO as the lock file would keep the start in open() for good; a link
// is not followed. Either is refused with one WARN, and the process goes on
// as the only one, without a lock.
TEST(InstanceLock, ALockPathThatIsNoRegularFileIsRefused) {
    TempDir dir;
    const std::string lock = dir.file("pivomark.lock");
    const std::string warning = "[WARN] fichier ignoré : " + lock + " (pas un fichier ordinaire)";
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    const InstanceLock fifo = try_instance_lock(dir.path());
    EXPECT_TRUE(fifo.primary);
    EXPECT_EQ(fifo.fd, -1);
    EXPECT_EQ(test::log_count(warning), 1u);
    ::unlink(lock.c_str());
    const std::string target = dir.file("elsewhere");
    ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
    const InstanceLock linked = try_instance_lock(dir.path());
    EXPECT_TRUE(linked.primary);
    EXPECT_EQ(linked.fd, -1);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(test::log_count(warning), 2u);
}

TEST(DeepLinkSocket, ForwardedPageReachesTheListener) {
    TempDir run;
    ScopedEnv xdg("XDG_RUNTIME_DIR", run.path());
    write_file_atomic(run.file("pivomark.sock"), "left over");  // a stale file is replaced
    auto inbox = listen();
    mode_t mode = mode_of(run.file("pivomark.sock"));
    EXPECT_TRUE(S_ISSOCK(mode));
    EXPECT_EQ(mode & 0777, 0600u);

    EXPECT_TRUE(forward_deep_link("ping"));
    EXPECT_TRUE(forward_deep_link("history"));
    ASSERT_TRUE(test::run_events_until([&] { return inbox->size() == 2; }));
    EXPECT_EQ(inbox->at(0), "PM1 ping\n");
    EXPECT_EQ(inbox->at(1), "PM1 history\n");
}

TEST(DeepLinkSocket, OneMessageOfAtMost96BytesWithATimeOut) {
    TempDir run;
    ScopedEnv xdg("XDG_RUNTIME_DIR", run.path());
    auto inbox = listen();

    int fd = connect_client(run.path());
    ASSERT_GE(fd, 0);
    std::string longer = "PM1 " + std::string(200, 'x');
    ASSERT_EQ(::send(fd, longer.data(), longer.size(), MSG_NOSIGNAL), static_cast<ssize_t>(longer.size()));
    ::close(fd);
    ASSERT_TRUE(test::run_events_until([&] { return inbox->size() == 1; }));
    EXPECT_EQ(inbox->at(0), longer.substr(0, 96));

    // A client that says nothing is heard as an empty message after 500 ms.
    auto start = std::chrono::steady_clock::now();
    fd = connect_client(run.path());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(test::run_events_until([&] { return inbox->size() == 2; }));
    EXPECT_EQ(inbox->at(1), "");
    {
        std::lock_guard lock(inbox->mutex);
        EXPECT_GE(inbox->when[1] - start, 450ms);
        EXPECT_LT(inbox->when[1] - start, 1500ms);
    }
    ::close(fd);
}

TEST(DeepLinkSocket, ClientRetriesFor1500Ms) {
    TempDir run;
    ScopedEnv xdg("XDG_RUNTIME_DIR", run.path());
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(forward_deep_link("ping"));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 1450ms);
    EXPECT_LT(waited, 2500ms);

    // A listener that comes up while the client retries still gets the page.
    std::shared_ptr<Inbox> inbox;
    std::thread late([&] {
        std::this_thread::sleep_for(300ms);
        inbox = listen();
    });
    EXPECT_TRUE(forward_deep_link("faq"));
    late.join();
    ASSERT_TRUE(test::run_events_until([&] { return inbox->size() == 1; }));
    EXPECT_EQ(inbox->at(0), "PM1 faq\n");
}

TEST(DeepLinkSocket, NoListenerWhenTheSocketCannotBeMade) {
    TempDir run;
    std::string deep = run.path() + "/" + std::string(120, 'd');
    ASSERT_TRUE(make_dirs(deep));
    ScopedEnv xdg("XDG_RUNTIME_DIR", deep);
    size_t before = test::log_count("liens profonds : socket local indisponible, écoute désactivée");
    EXPECT_FALSE(start_listener([](std::string_view) {}));
    EXPECT_EQ(test::log_count("liens profonds : socket local indisponible, écoute désactivée"), before + 1);
}

TEST(DeepLinkSocket, OtherUsersAreNotHeard) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to act as another user";
    TempDir run;
    ::chmod(run.path().c_str(), 0755);
    ScopedEnv xdg("XDG_RUNTIME_DIR", run.path());
    auto inbox = listen();
    ::chmod(run.file("pivomark.sock").c_str(), 0666);  // let the other user reach the socket at all
    pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        int fd = connect_client(run.path());
        if (fd < 0) ::_exit(3);
        const char msg[] = "PM1 ping\n";
        ::send(fd, msg, sizeof msg - 1, MSG_NOSIGNAL);
        ::close(fd);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Connections are served one at a time in the order they came: once ours
    // is heard, the other user's has been dealt with.
    EXPECT_TRUE(forward_deep_link("faq"));
    ASSERT_TRUE(test::run_events_until([&] { return inbox->size() >= 1; }));
    ASSERT_EQ(inbox->size(), 1u);
    EXPECT_EQ(inbox->at(0), "PM1 faq\n");
}

// Start-up's hand-over runs in a child process: the lock is taken once per
// process.
int hand_over_in_child(const std::string& page) {
    pid_t child = ::fork();
    if (child == 0) {
        bool handed = hand_over_deep_link(page);
        auto kept = take_page_after_login();
        ::_exit(handed && !kept ? 0 : !handed && kept == page ? 1 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DeepLinkHandOver, PrimaryKeepsThePageOthersSendIt) {
    TempDir run;
    ScopedEnv xdg("XDG_RUNTIME_DIR", run.path());
    EXPECT_EQ(hand_over_in_child("ping"), 1) << "alone: kept for after the sign-in";

    InstanceLock held = try_instance_lock(run.path());
    ASSERT_TRUE(held.primary);
    EXPECT_EQ(hand_over_in_child("ping"), 1) << "primary elsewhere but not listening: kept after 1.5 s";
    auto inbox = listen();
    EXPECT_EQ(hand_over_in_child("ping"), 0) << "handed to the primary instance";
    ASSERT_TRUE(test::run_events_until([&] { return inbox->size() == 1; }));
    EXPECT_EQ(inbox->at(0), "PM1 ping\n");
    ::close(held.fd);
}

}  // namespace
}  // namespace pm
