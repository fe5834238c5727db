// The update package download: streamed into a file while its SHA-256 is
// computed, so a package is never held in memory. https only, with the
// certificate checked (plain http to the local machine only), redirects
// followed to https addresses only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace pm {

struct DownloadOptions {
    double timeout_seconds = 600;
    // Bytes beyond this are not taken: the digest then cannot match.
    uint64_t max_bytes = uint64_t{400} << 20;
    // A certificate-authority file trusted instead of the system's (tests).
    std::string ca_file;
};

struct DownloadDone {
    std::string sha256;  // 64 lower-case hexadecimal digits
    uint64_t bytes = 0;
    bool over_limit = false;  // stopped at max_bytes
};

// The failure text: "téléchargement : ..." for the transfer (refused
// address, transport, HTTP error status), "écriture : ..." for the file.
struct DownloadFailure {
    std::string text;
};

using DownloadResult = std::variant<DownloadDone, DownloadFailure>;

// GETs `url` and writes the body to the open descriptor `fd` as it arrives.
DownloadResult download_to_fd(const std::string& url, int fd, const DownloadOptions& options);

// The SHA-256 of a file's content as 64 lower-case hexadecimal digits, read
// piece by piece; nothing when it cannot be read or is no regular file (a
// link is not followed, a FIFO never waited for).
std::optional<std::string> sha256_of_file(const std::string& path);

}  // namespace pm
