#include "update/update_download.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <unistd.h>

#include "api/context.h"
#include "api/http_curl.h"
#include "update/selfupdate.h"

namespace pm {
namespace {

struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Digest = std::unique_ptr<EVP_MD_CTX, DigestDeleter>;

Digest new_sha256() {
    Digest d(EVP_MD_CTX_new());
    if (d && EVP_DigestInit_ex(d.get(), EVP_sha256(), nullptr) != 1) d.reset();
    return d;
}

std::string finish_hex(EVP_MD_CTX* ctx) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx, out, &len);
    return hex_lower(out, len);
}

struct Sink {
    int fd;
    EVP_MD_CTX* digest;
    uint64_t max_bytes;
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
        EVP_DigestUpdate(sink->digest, data, n);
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
    Digest digest = new_sha256();
    const auto cleanup = [&lib](CURL* c) { lib.easy_cleanup(c); };
    std::unique_ptr<CURL, decltype(cleanup)> curl(lib.easy_init(), cleanup);
    if (!digest || !curl) return DownloadFailure{prefix + "initialisation impossible"};

    Sink sink{fd, digest.get(), options.max_bytes};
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
    return DownloadDone{finish_hex(digest.get()), sink.bytes, sink.over_limit};
}

std::optional<std::string> sha256_of_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Digest digest = new_sha256();
    char buf[1 << 16];
    bool ok = digest != nullptr;
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        EVP_DigestUpdate(digest.get(), buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return finish_hex(digest.get());
}

}  // namespace pm
