#include "api/workers_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/fileio.h"

namespace pm {
namespace {

std::string system_text(int error) { return std::strerror(error); }

// Writes all the bytes to `path` (created or emptied, mode 0666 before the
// umask), flushed to the disk; the errno of a failure.
int write_whole_file(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return errno;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    return ::close(fd) == 0 ? synced : errno;
}

}  // namespace

std::string partial_file_path(const std::string& target) { return target + ".part"; }

std::optional<std::string> save_downloaded_file(const std::string& target, std::string_view bytes,
                                                std::string_view write_failure_prefix) {
    const std::size_t slash = target.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        errno = 0;
        if (!make_dirs(target.substr(0, slash)))
            return "Impossible de créer le dossier : " + system_text(errno ? errno : ENOTDIR);
    }
    const std::string partial = partial_file_path(target);
    if (const int error = write_whole_file(partial, bytes))
        return std::string(write_failure_prefix) + system_text(error);
    if (std::rename(partial.c_str(), target.c_str()) != 0)
        return std::string(write_failure_prefix) + system_text(errno);
    return std::nullopt;
}

ApiResult<FileSaved> save_download(ApiResult<std::string> download, const std::string& target,
                                   std::string_view write_failure_prefix) {
    if (!download) return std::move(download).error();
    if (std::optional<std::string> failure = save_downloaded_file(target, *download, write_failure_prefix))
        return ApiUserTextError{std::move(*failure)};
    return FileSaved{};
}

}  // namespace pm
