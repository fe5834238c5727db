#include "app/fileio.h"

#include "app/logger.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <set>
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

// Whether a name is one write_file_atomic gives the temporary of a file
// whose name `is_ours` takes: ".", the file's name, ".tmp-" and mkostemp's
// six letters or digits.
bool is_temporary_name(std::string_view name, const std::function<bool(std::string_view)>& is_ours) {
    constexpr std::string_view marker = ".tmp-";
    if (name.size() < 1 + marker.size() + TEMPORARY_SUFFIX || name.front() != '.') return false;
    const std::string_view suffix = name.substr(name.size() - TEMPORARY_SUFFIX);
    if (!std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return false;
    const std::string_view head = name.substr(0, name.size() - TEMPORARY_SUFFIX);
    if (!head.ends_with(marker)) return false;
    const std::string_view file = head.substr(1, head.size() - 1 - marker.size());
    return !file.empty() && is_ours(file);
}

int remove_temporaries(const std::string& folder, const std::function<bool(std::string_view)>& is_ours,
                       long min_age_seconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_temporary_name(entry->d_name, is_ours)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < min_age_seconds) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace

int remove_stale_temporaries(const std::string& path, long min_age_seconds) {
    const PathParts parts = split_path(path);
    return remove_temporaries(
        parts.dir, [&](std::string_view file) { return file == parts.base; }, min_age_seconds);
}

int remove_stale_temporaries_in(const std::string& folder, long min_age_seconds) {
    return remove_temporaries(folder, [](std::string_view) { return true; }, min_age_seconds);
}

int remove_stale_temporaries_of(const std::string& folder, const std::function<bool(std::string_view)>& is_ours,
                                long min_age_seconds) {
    return remove_temporaries(folder, is_ours, min_age_seconds);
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

LocalFile read_local_file(const std::string& path, std::uint64_t max_bytes) {
    LocalFile out;
    const auto refuse = [&](std::string why) {
        out.status = LocalFile::Status::refused;
        out.refusal = std::move(why);
        return out;
    };
    // A device is never even opened: opening some has effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return out;
    if (!S_ISREG(st.st_mode)) return refuse("pas un fichier ordinaire");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return out;
    // What was opened may not be what was looked at: checked again.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("pas un fichier ordinaire");
    }
    const std::string too_large = "plus de " + std::to_string(max_bytes) + " octets";
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        ::close(fd);
        return refuse(too_large);
    }
    // A file that grows while it is read stops at one byte past the cap.
    std::string bytes;
    char buf[65536];
    while (bytes.size() <= max_bytes) {
        const std::size_t want = std::min<std::uint64_t>(sizeof buf, max_bytes + 1 - bytes.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (bytes.size() > max_bytes) return refuse(too_large);
    out.status = LocalFile::Status::read;
    out.bytes = std::move(bytes);
    return out;
}

std::string refused_file_text(const std::string& path, std::string_view refusal,
                              const std::optional<std::string>& aside) {
    return "fichier ignoré : " + path + " (" + std::string(refusal) + ")" +
           (aside ? ", conservé sous " + *aside : std::string());
}

void log_refused_file(const std::string& path, const LocalFile& file, const std::optional<std::string>& aside) {
    log_line("WARN", refused_file_text(path, file.refusal, aside));
}

void log_refused_file_once(const std::string& path, const LocalFile& file) {
    static std::mutex& guard = *new std::mutex;
    static std::set<std::string>& named = *new std::set<std::string>;
    {
        std::lock_guard lock(guard);
        if (!named.insert(path).second) return;
    }
    log_refused_file(path, file);
}

std::optional<std::string> read_own_file(const std::string& path, std::uint64_t max_bytes) {
    LocalFile file = read_local_file(path, max_bytes);
    if (file.status == LocalFile::Status::refused) log_refused_file(path, file, set_file_aside(path));
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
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

std::variant<TemporaryFile, std::string> create_temporary_for(const std::string& path, unsigned mode) {
    const PathParts parts = split_path(path);
    std::string tmpl = parts.dir + "/" + temporary_prefix(parts.base) + std::string(TEMPORARY_SUFFIX, 'X');
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    // mkostemp creates 0600; apply the wanted mode less the umask.
    ::fchmod(fd, static_cast<mode_t>(mode) & ~current_umask());
    return TemporaryFile{fd, std::move(tmpl)};
}

std::optional<std::string> write_file_atomic(const std::string& path, std::string_view bytes,
                                             unsigned mode) {
    const PathParts parts = split_path(path);
    if (parts.dir != "." && parts.dir != "/") make_dirs(parts.dir);
    auto created = create_temporary_for(path, mode);
    if (auto* failure = std::get_if<std::string>(&created)) return std::move(*failure);
    auto& [fd, tmpl] = std::get<TemporaryFile>(created);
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

std::optional<std::string> write_file_through(const std::string& path, const std::string& temporary,
                                              std::string_view bytes) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::string(std::strerror(errno));
    const bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) return std::string(std::strerror(err));
    if (::rename(temporary.c_str(), path.c_str()) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

OwnFileOpening open_own_file_for_writing(const std::string& path, int flags) {
    constexpr std::string_view kNotRegular = "pas un fichier ordinaire";
    // A device is never even opened: opening some has effects of their own.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return {-1, std::string(kNotRegular)};
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | flags, 0666);
    // What replaced the file since it was looked at: a link (ELOOP), a FIFO
    // without a reader (ENXIO).
    if (fd < 0) return {-1, errno == ELOOP || errno == ENXIO ? std::string(kNotRegular) : std::string()};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {-1, std::string(kNotRegular)};
    }
    return {fd, {}};
}

}  // namespace pm
