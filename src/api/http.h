// The HTTP client under the API: libcurl (its module loaded with the first
// request), one easy handle per request, one share per agent for the name
// lookups and TLS sessions, and per agent a pool of connections, each used
// by one request at a time. A
// request returns as soon as the reply head has arrived; the body is then
// pulled piece by piece, so a reader can decode it as it comes.
//
// Safety rules kept here for every caller: https with the certificate
// checked, or plain http to the local machine only; redirects followed to
// the same origin only (another origin would receive the token headers and
// a re-sent body); header values with control characters refused; a cap on
// the decoded body, so a compressed bomb ends as a failure; sockets closed
// on exec, so no program we start holds a connection.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "api/api_error.h"
#include "api/context.h"
#include "api/json_reader.h"

namespace pm {

// A fresh share for an agent, set up with its first request; the locks let
// any number of threads use it.
std::shared_ptr<HttpShare> new_http_share();

// A byte no header value may hold: below 0x20, or DEL.
bool has_control_byte(std::string_view s);

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string url;     // absolute
    std::vector<HttpHeader> headers;
    std::optional<std::string> body;
};

// A reply whose status and headers have arrived. Dropping it closes the
// transfer; a connection is kept for reuse only once its body was read to
// the end.
class HttpReply {
public:
    struct Transfer;
    explicit HttpReply(std::unique_ptr<Transfer> transfer);
    HttpReply(HttpReply&&) noexcept;
    HttpReply& operator=(HttpReply&&) noexcept;
    ~HttpReply();

    int status() const;
    const std::vector<HttpHeader>& headers() const;
    // The first header of that name (ASCII case ignored), or nothing.
    std::optional<std::string> header(std::string_view name) const;

    // The decoded body, one piece per call, as it arrives; an empty piece
    // ends it, a failure text tells why it broke off (time-out, lost
    // connection, corrupt compression, the size cap). Valid while the reply
    // lives; meant to be read once.
    JsonSource body();
    // The body broke off because the agent's time-out ran out.
    bool body_timed_out() const;

private:
    std::unique_ptr<Transfer> transfer_;
};

// No reply: the text says why (it never holds the address or a header
// value); the HTTP module missing beside the program is one such failure.
struct HttpTransportFailure {
    std::string text;
    NetworkCause cause = NetworkCause::unreachable;
};

using HttpOutcome = std::variant<HttpReply, HttpTransportFailure>;

// Sends the request with the agent's User-Agent, time-outs, compression and
// share, and waits for the reply head. Redirects (301, 302, 303, 307, 308)
// to the same scheme, host and port are followed up to agent.max_redirects
// times; 303, and 301 or 302 after a POST, continue as a GET without body.
// A proxy set in the environment is used, except for the local machine.
// Once `ended` is raised the transfer stops within a tenth of a second,
// closing its connection: a failure before the head, a broken body after.
HttpOutcome http_send(const HttpAgent& agent, HttpRequest request, const RequestsEnded& ended = {});

}  // namespace pm
