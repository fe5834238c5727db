// The host named in the messages of a failed request, read from any
// address: a piece of the address without user, port, path or query, the
// same when read again, and for an address the program may call, the host
// that libcurl itself reads and connects to.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "api/context.h"
#include "api/errors.h"
#include "fuzz_input.h"
#include "text/text.h"

namespace {

// The host libcurl reads in the address, or nothing when it refuses it.
std::optional<std::string> libcurl_host(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<std::string> host;
    char* text = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &text, 0) == CURLUE_OK && text) {
        host = text;
        curl_free(text);
    }
    curl_url_cleanup(u);
    return host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    const std::string host = pm::url_host(url);
    if (url.find(host) == std::string::npos) pm::fuzz::found("the host is not a piece of the address");
    if (host.find_first_of("/?#@") != std::string::npos) pm::fuzz::found("the host keeps a path, query or user");
    if (!host.starts_with("[") && host.find(':') != std::string::npos) pm::fuzz::found("the host keeps its port");
    if (host.starts_with("[") && !host.ends_with("]")) pm::fuzz::found("an address in brackets left open");
    if (pm::url_host("https://" + host) != host) pm::fuzz::found("the host reads otherwise once written alone");
    if (pm::is_allowed_api_base(url) && host.find('%') == std::string::npos) {
        // libcurl writes a numeric host in its canonical form ("1" is
        // 0.0.0.1, "[::0]" is "[::]"): the address is named as the user
        // wrote it.
        const std::optional<std::string> theirs = libcurl_host(url);
        if (theirs && theirs->find('%') == std::string::npos && !theirs->starts_with("[") &&
            theirs->find_first_not_of("0123456789.") != std::string::npos &&
            pm::ascii_lowercase_copy(*theirs) != pm::ascii_lowercase_copy(host))
            pm::fuzz::found("libcurl reads another host in the address");
    }
    return 0;
}
