// The API client state: the service's base address, the HTTP agent's
// settings and the discovery-mode flag. Start-up builds one and keeps it
// behind a mutex; workers copy it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pm {

inline constexpr std::string_view API_USER_AGENT = "PivomarkRerezez/14.0.6 (+linux; CLIENT)";

// The connections, name lookups and TLS sessions kept for reuse by every
// request of an agent (src/api/http.h).
class HttpShare;

// Raised once the session a request was made for has ended (a sign-out,
// entering or leaving a client's account): the request then stops at once
// and closes its connection.
using RequestsEnded = std::shared_ptr<const std::atomic<bool>>;

// How every request of the API client is made. Time-outs are in seconds,
// fractions allowed.
struct HttpAgent {
    using Seconds = std::chrono::duration<double>;
    std::string user_agent;
    Seconds connect_timeout{10};
    // Name resolution, connection, redirects and the whole reply.
    Seconds overall_timeout{100};
    bool verify_tls = true;
    bool accept_gzip = true;
    // Redirects followed, to the same origin only.
    int max_redirects = 5;
    // A reply body (after decompression) longer than this is refused.
    std::size_t max_body_bytes = std::size_t{64} << 20;
    // Shared by every request of the agent; none means nothing is reused.
    std::shared_ptr<HttpShare> share;
};

struct ApiContext {
    std::string base_url;
    std::string user_agent;
    // Shared by every copy of the context.
    std::shared_ptr<const HttpAgent> agent;
    // Discovery mode: requests are answered from the built-in sample data.
    bool demo = false;
    // The end of the session the requests are made for; none: they run to
    // their own end.
    RequestsEnded ended;
};

// A fresh client state for `base_url` (trailing "/" removed).
ApiContext new_api_client(std::string_view base_url);

// True for an https address, or an http one to 127.0.0.1, localhost or
// [::1]: passwords and tokens never travel in clear to another host.
bool is_allowed_api_base(std::string_view base);

// The API base start-up uses: PM_API_BASE when set (and valid UTF-8), else
// the current language's brand API, else the built-in one. A base that
// is_allowed_api_base refuses is logged at WARN and replaced by the next
// choice.
std::string startup_api_base();

// Every byte except A-Z, a-z, 0-9, "-", ".", "_" and "~" as "%" and two
// upper-case hexadecimal digits (UTF-8 byte by byte).
std::string percent_encode(std::string_view text);

}  // namespace pm
