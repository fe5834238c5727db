#include "update/update_download.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "api/context.h"
#include "api/http_curl.h"
#include "text/sha256.h"
#include "update/selfupdate.h"

namespace pm {
namespace {

std::string finish_hex(const Sha256& digest) {
    const Sha256Digest out = digest.finish();
    return hex_lower(out.data(), out.size());
}

struct Sink {
    int fd;
    uint64_t max_bytes;
    Sha256 digest;
    uint64_t bytes = 0;
    bool over_limit = false;
    int write_errno = 0;
};

bool write_all(int fd, const char* p, size_t n, int& err) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->bytes + n > sink->max_bytes) {
        n = static_cast<size_t>(sink->max_bytes - sink->bytes);
        sink->over_limit = true;
    }
    if (n > 0) {
        sink->digest.update(data, n);
        if (!write_all(sink->fd, data, n, sink->write_errno)) return 0;
        sink->bytes += n;
    }
    return sink->over_limit ? 0 : size * count;  // 0 stops the transfer
}

}  // namespace

DownloadResult download_to_fd(const std::string& url, int fd, const DownloadOptions& options) {
    const std::string prefix = "téléchargement : ";
    if (!is_allowed_api_base(url)) return DownloadFailure{prefix + "adresse refusée (https obligatoire)"};
    const Result<const HttpModule*, std::string>& calls = curl_calls();
    if (!calls) return DownloadFailure{prefix + calls.error()};
    const HttpModule& lib = **calls;
    const auto cleanup = [&lib](CURL* c) { lib.easy_cleanup(c); };
    std::unique_ptr<CURL, decltype(cleanup)> curl(lib.easy_init(), cleanup);
    if (!curl) return DownloadFailure{prefix + "initialisation impossible"};

    Sink sink{fd, options.max_bytes};
    char error[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    lib.easy_setopt(c, CURLOPT_URL, url.c_str());
    lib.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    lib.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    lib.easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    lib.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.ca_file.empty()) lib.easy_setopt(c, CURLOPT_CAINFO, options.ca_file.c_str());
    lib.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    lib.easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout_seconds * 1000));
    lib.easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    lib.easy_setopt(c, CURLOPT_WRITEFUNCTION, &on_body);
    lib.easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    lib.easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode rc = lib.easy_perform(c);
    if (sink.write_errno != 0) return DownloadFailure{"écriture : " + std::string(std::strerror(sink.write_errno))};
    if (rc != CURLE_OK && !(rc == CURLE_WRITE_ERROR && sink.over_limit))
        return DownloadFailure{prefix + (error[0] ? std::string(error) : std::string(lib.easy_strerror(rc)))};
    return DownloadDone{finish_hex(sink.digest), sink.bytes, sink.over_limit};
}

std::optional<std::string> sha256_of_file(const std::string& path) {
    // What stands there may have been swapped since it was looked at: a
    // FIFO must not block the opening, a link is not followed, and only a
    // regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Sha256 digest;
    char buf[1 << 16];
    ssize_t n = 0;
    do {
        n = ::read(fd, buf, sizeof buf);
        if (n > 0) digest.update(buf, static_cast<size_t>(n));
    } while (n > 0 || (n < 0 && errno == EINTR));
    ::close(fd);
    if (n < 0) return std::nullopt;
    return finish_hex(digest);
}

}  // namespace pm
