#include "app/fileio.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pm {

namespace {

struct PathParts {
    std::string dir;
    std::string base;
};

PathParts split_path(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The name write_file_atomic gives its temporary file, less mkostemp's six
// characters.
std::string temporary_prefix(const std::string& base) { return "." + base + ".tmp-"; }

constexpr std::size_t TEMPORARY_SUFFIX = 6;  // mkostemp's XXXXXX

}  // namespace

int remove_stale_temporaries(const std::string& path, long min_age_seconds) {
    const PathParts parts = split_path(path);
    const std::string prefix = temporary_prefix(parts.base);
    DIR* dir = ::opendir(parts.dir.c_str());
    if (!dir) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + TEMPORARY_SUFFIX || !name.starts_with(prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < min_age_seconds) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::optional<std::string> set_file_aside(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".illisible-" + stamp;
    for (int n = 1; n < 100; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // A hard link never replaces a file of that name; the old name goes
        // once the new one holds the bytes.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: a rename to a name still free.
        if (::access(target.c_str(), F_OK) != 0 && errno == ENOENT && ::rename(path.c_str(), target.c_str()) == 0)
            return target;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> file_size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool make_dirs(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    size_t pos = 0;
    while (pos != std::string::npos) {
        size_t next = path.find('/', pos + 1);
        cur = path.substr(0, next);
        if (!cur.empty() && cur != "/") {
            if (::mkdir(cur.c_str(), 0777) != 0 && errno != EEXIST) return false;
        }
        pos = next;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> read_file(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

// The process umask, read without changing it: umask(2) can only be read by
// setting it, which would race with other threads creating files.
static mode_t current_umask() {
    if (auto status = read_file("/proc/self/status")) {
        auto pos = status->find("\nUmask:");
        if (pos != std::string::npos) return static_cast<mode_t>(std::strtoul(status->c_str() + pos + 7, nullptr, 8));
    }
    return 022;
}

static bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> write_file_atomic(const std::string& path, std::string_view bytes,
                                             unsigned mode) {
    const PathParts parts = split_path(path);
    if (parts.dir != "." && parts.dir != "/") make_dirs(parts.dir);
    std::string tmpl = parts.dir + "/" + temporary_prefix(parts.base) + std::string(TEMPORARY_SUFFIX, 'X');
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    // mkostemp creates 0600; apply the wanted mode less the umask.
    ::fchmod(fd, static_cast<mode_t>(mode) & ~current_umask());
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(tmpl.c_str());
        return std::string(std::strerror(err));
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmpl.c_str());
        return std::string(std::strerror(err));
    }
    return std::nullopt;
}

int open_append_cloexec(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

}  // namespace pm
