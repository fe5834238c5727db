#include "app/instance.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "app/deeplink.h"
#include "app/fileio.h"
#include "app/logger.h"
#include "app/paths.h"
#include "app/thread_guard.h"

namespace pm {
namespace {

using namespace std::chrono_literals;

constexpr auto CONNECT_RETRY = 60ms;
constexpr auto CONNECT_PATIENCE = 1500ms;
constexpr size_t MESSAGE_MAX = 96;

// The fallback folder lies in a folder every user writes to: it is used
// only when it is a directory (not a link to one) that belongs to this user.
bool is_own_folder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The socket address of "pivomark.sock" in the runtime folder; nothing
// without a folder or when the path does not fit an address.
std::optional<sockaddr_un> socket_address() {
    auto folder = runtime_folder();
    if (!folder) return std::nullopt;
    std::string path = *folder + "/pivomark.sock";
    sockaddr_un addr {};
    if (path.size() >= sizeof addr.sun_path) return std::nullopt;
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, path.size());
    return addr;
}

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

enum class Attempt { NotConnected, Sent, WriteFailed };

Attempt try_send(const std::string& message) {
    auto addr = socket_address();
    if (!addr) return Attempt::NotConnected;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Attempt::NotConnected;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0) {
        ::close(fd);
        return Attempt::NotConnected;
    }
    bool sent = send_all(fd, message);
    ::close(fd);
    return sent ? Attempt::Sent : Attempt::WriteFailed;
}

// Only a process of this same user may hand us a page.
bool peer_is_this_user(int fd) {
    ucred cred {};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
           cred.uid == ::geteuid();
}

void serve_connection(const DeepLinkHandler& handler, int fd) {
    timeval timeout {0, 500000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char buf[MESSAGE_MAX];
    ssize_t n;
    do n = ::recv(fd, buf, sizeof buf, 0);
    while (n < 0 && errno == EINTR);
    run_guarded([&] { handler(n > 0 ? std::string_view(buf, static_cast<size_t>(n)) : std::string_view()); });
}

}  // namespace

std::optional<std::string> runtime_folder() {
    if (auto dir = env_var("XDG_RUNTIME_DIR"); dir && !dir->empty() && dir->front() == '/') return dir;
    std::string tmp = "/tmp";
    if (auto t = env_var("TMPDIR")) tmp = *t;
    std::string folder = tmp + "/pivomark-" + std::to_string(::getuid());
    // Made closed to others from the start (never open for a moment), and an
    // existing folder of ours closed to them too.
    ::mkdir(folder.c_str(), 0700);
    if (!is_own_folder(folder)) return std::nullopt;
    ::chmod(folder.c_str(), 0700);
    return folder;
}

InstanceLock try_instance_lock(const std::optional<std::string>& folder) {
    if (!folder) return {};
    std::string path = *folder + "/pivomark.lock";
    const OwnFileOpening opened = open_own_file_for_writing(path);
    if (!opened.refusal.empty()) log_line("WARN", refused_file_text(path, opened.refusal));
    const int fd = opened.fd;
    if (fd < 0) return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {true, fd};
    bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return {!held_elsewhere, -1};
}

bool acquire_instance_lock() {
    // The descriptor stays open, and so locked, until the process ends.
    static const bool primary = try_instance_lock(runtime_folder()).primary;
    return primary;
}

bool forward_deep_link(std::string_view page) {
    const std::string message = deep_link_message(page);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        switch (try_send(message)) {
            case Attempt::Sent: return true;
            case Attempt::WriteFailed: return false;
            case Attempt::NotConnected: break;
        }
        if (std::chrono::steady_clock::now() - start >= CONNECT_PATIENCE) return false;
        std::this_thread::sleep_for(CONNECT_RETRY);
    }
}

bool hand_over_deep_link(const std::string& page) {
    if (!acquire_instance_lock() && forward_deep_link(page)) return true;
    set_page_after_login(page);
    return false;
}

bool start_listener(DeepLinkHandler handler) {
    auto addr = socket_address();
    int fd = addr ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    if (fd >= 0) {
        ::unlink(addr->sun_path);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) == 0 &&
            ::listen(fd, SOMAXCONN) == 0) {
            ::chmod(addr->sun_path, 0600);
            std::thread(run_deeplink_listener, std::move(handler), fd).detach();
            return true;
        }
        ::close(fd);
    }
    log_line("WARN", "liens profonds : socket local indisponible, écoute désactivée");
    return false;
}

void run_deeplink_listener(const DeepLinkHandler& handler, int listen_fd) {
    for (;;) {
        sockaddr_un peer {};
        socklen_t len = sizeof peer;
        int fd = ::accept4(listen_fd, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC);
        if (fd < 0) {
            // A lasting error (no descriptor left) must not spin the thread.
            if (errno != EINTR && errno != ECONNABORTED) std::this_thread::sleep_for(20ms);
            continue;
        }
        if (peer.sun_family == AF_UNIX && peer_is_this_user(fd)) serve_connection(handler, fd);
        ::close(fd);
    }
}

}  // namespace pm
