// The update package's download with libcurl played by the input: the
// address asked, the body's pieces and how the transfer ends. What reaches
// the file is what the digest covers, never more than the cap, and a
// transfer starts only for an address the updater may fetch, with the
// certificate checked and redirects kept to https.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>

#include "api/http_curl.h"
#include "fuzz_input.h"
#include "text/text.h"
#include "update/update_download.h"

namespace {

using WriteFn = std::size_t (*)(char*, std::size_t, std::size_t, void*);

// The options the download set, as libcurl would have kept them.
struct Options {
    std::string url;
    std::string protocols;
    std::string redirect_protocols;
    long follow = 0;
    long max_redirects = -1;
    long verify_peer = 0;
    long verify_host = 0;
    WriteFn write = nullptr;
    void* write_data = nullptr;
    char* error_buffer = nullptr;
};

// The transfer the input plays.
struct Script {
    std::vector<std::string> pieces;
    CURLcode end = CURLE_OK;
};

Options g_options;
Script g_script;
bool g_performed = false;
int g_handle = 0;

CURLcode scripted_init(long) { return CURLE_OK; }
const char* scripted_strerror(CURLcode) { return "scripted failure"; }
CURL* scripted_easy_init() { return reinterpret_cast<CURL*>(&g_handle); }
void scripted_easy_cleanup(CURL*) {}

CURLcode scripted_setopt(CURL*, CURLoption option, ...) {
    va_list args;
    va_start(args, option);
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        const long value = va_arg(args, long);
        if (option == CURLOPT_FOLLOWLOCATION) g_options.follow = value;
        if (option == CURLOPT_MAXREDIRS) g_options.max_redirects = value;
        if (option == CURLOPT_SSL_VERIFYPEER) g_options.verify_peer = value;
        if (option == CURLOPT_SSL_VERIFYHOST) g_options.verify_host = value;
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        void* value = va_arg(args, void*);
        if (option == CURLOPT_URL) g_options.url = static_cast<const char*>(value);
        if (option == CURLOPT_PROTOCOLS_STR) g_options.protocols = static_cast<const char*>(value);
        if (option == CURLOPT_REDIR_PROTOCOLS_STR) g_options.redirect_protocols = static_cast<const char*>(value);
        if (option == CURLOPT_WRITEDATA) g_options.write_data = value;
        if (option == CURLOPT_ERRORBUFFER) g_options.error_buffer = static_cast<char*>(value);
    } else if (option < CURLOPTTYPE_OFF_T) {
        void (*value)() = va_arg(args, void (*)());
        if (option == CURLOPT_WRITEFUNCTION) g_options.write = reinterpret_cast<WriteFn>(value);
    } else {
        (void)va_arg(args, curl_off_t);
    }
    va_end(args);
    return CURLE_OK;
}

// Hands the pieces to the write callback as libcurl does: a callback that
// takes less than it was given ends the transfer with a write error.
CURLcode scripted_perform(CURL*) {
    g_performed = true;
    if (!g_options.write) pm::fuzz::found("no write callback");
    for (std::string& piece : g_script.pieces) {
        if (piece.empty()) continue;
        if (g_options.write(piece.data(), 1, piece.size(), g_options.write_data) != piece.size())
            return CURLE_WRITE_ERROR;
    }
    if (g_script.end != CURLE_OK && g_options.error_buffer) {
        static constexpr std::string_view text = "scripted error";
        std::copy(text.begin(), text.end(), g_options.error_buffer);
        g_options.error_buffer[text.size()] = '\0';
    }
    return g_script.end;
}

const pm::HttpModule SCRIPTED = [] {
    pm::HttpModule m{};
    m.version = pm::HTTP_MODULE_VERSION;
    m.global_init = scripted_init;
    m.easy_strerror = scripted_strerror;
    m.easy_init = scripted_easy_init;
    m.easy_setopt = scripted_setopt;
    m.easy_perform = scripted_perform;
    m.easy_cleanup = scripted_easy_cleanup;
    return m;
}();

// Written apart from the updater's own check: https, or plain http to this
// computer by name or loopback address, with no user part and no blank or
// control byte anywhere.
bool may_fetch(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    const std::string lower = pm::ascii_lowercase_copy(url);
    const std::size_t sep = lower.find("://");
    if (sep == std::string::npos) return false;
    const std::string_view rest = std::string_view(lower).substr(sep + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty()) return false;
    if (lower.starts_with("https://")) return true;
    if (!lower.starts_with("http://") || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.starts_with("[")) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && !after.starts_with(":")) return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string sha256_hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string file_content(int fd) {
    std::string out;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) return out;
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

}  // namespace

namespace pm {

// The module the download reaches: the input's script instead of libcurl.
const Result<const HttpModule*, std::string>& curl_calls() {
    static const Result<const HttpModule*, std::string> calls(&SCRIPTED);
    return calls;
}

}  // namespace pm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (pm::DownloadOptions{}.max_bytes != std::uint64_t{400} << 20) pm::fuzz::found("the package cap is not 400 MiB");
    pm::fuzz::FuzzInput in(data, size);
    const std::uint8_t how = in.take_byte();
    const std::uint8_t cap = in.take_byte();
    const std::string url(in.take_piece());
    g_options = Options{};
    g_script = Script{};
    g_performed = false;
    g_script.pieces = in.take_pieces();
    // The first byte says how the transfer ends, and whether the file
    // cannot be written.
    static constexpr CURLcode ENDS[] = {CURLE_OK, CURLE_OK, CURLE_OPERATION_TIMEDOUT, CURLE_HTTP_RETURNED_ERROR,
                                        CURLE_TOO_MANY_REDIRECTS, CURLE_PEER_FAILED_VERIFICATION,
                                        CURLE_UNSUPPORTED_PROTOCOL, CURLE_RECV_ERROR};
    g_script.end = ENDS[how & 7];
    const bool unwritable = (how & 0x80) != 0;

    pm::DownloadOptions options;
    // A small cap, so that inputs reach it; 0 keeps the real one.
    if (cap != 0) options.max_bytes = cap;
    const int fd = unwritable ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : ::memfd_create("package", MFD_CLOEXEC);
    if (fd < 0) return 0;
    const pm::DownloadResult result = pm::download_to_fd(url, fd, options);
    const std::string written = unwritable ? std::string() : file_content(fd);
    ::close(fd);

    if (g_performed && !may_fetch(url)) pm::fuzz::found("a transfer started for an address the updater may not fetch");
    if (g_performed) {
        if (g_options.url != url) pm::fuzz::found("the transfer asked another address");
        if (g_options.verify_peer != 1 || g_options.verify_host != 2) pm::fuzz::found("the certificate is not checked");
        if (g_options.protocols != "https,http" && g_options.protocols != "http,https")
            pm::fuzz::found("the first request may use another protocol");
        if (g_options.follow != 0 && g_options.redirect_protocols != "https")
            pm::fuzz::found("a redirect may leave https");
        if (g_options.follow != 0 && (g_options.max_redirects < 0 || g_options.max_redirects > 20))
            pm::fuzz::found("redirects are not bounded");
    }

    std::string came;
    for (const std::string& piece : g_script.pieces) came += piece;
    if (const auto* done = std::get_if<pm::DownloadDone>(&result)) {
        if (!g_performed) pm::fuzz::found("done without a transfer");
        if (unwritable && !came.empty()) pm::fuzz::found("done although nothing could be written");
        if (done->bytes > options.max_bytes) pm::fuzz::found("more bytes than the cap");
        if (done->bytes != written.size()) pm::fuzz::found("the byte count is not the file's size");
        if (done->sha256 != sha256_hex(written)) pm::fuzz::found("the digest is not the file's");
        if (done->over_limit != (came.size() > options.max_bytes)) pm::fuzz::found("the cap reported wrongly");
        if (!done->over_limit && g_script.end != CURLE_OK) pm::fuzz::found("a failed transfer reported as done");
        // What the file holds is the start of what came, in order, all of
        // it unless the cap stopped it.
        if (came.compare(0, written.size(), written) != 0) pm::fuzz::found("the file is not the body's start");
        if (!done->over_limit && written.size() != came.size()) pm::fuzz::found("part of the body is missing");
    } else {
        const std::string& text = std::get<pm::DownloadFailure>(result).text;
        if (!text.starts_with("téléchargement : ") && !text.starts_with("écriture : "))
            pm::fuzz::found("a failure without its kind");
        if (g_performed && !unwritable && g_script.end == CURLE_OK && came.size() <= options.max_bytes)
            pm::fuzz::found("a whole transfer reported as failed");
    }
    return 0;
}
