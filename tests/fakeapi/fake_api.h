// A stand-in for the Pivomark web service, for tests and benchmarks: a real
// HTTP/1.1 server on 127.0.0.1 (port chosen by the system), one thread per
// connection, keep-alive. Each test scripts the replies per route and reads
// back every request it received: method, full target, headers in order and
// body. Replies can misbehave on purpose: slow or chunked bodies, a stall
// before the head or in the middle of the body, a Content-Length longer
// than the body, compressed bodies (valid, corrupt, or a bomb), bytes that
// are not HTTP at all.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace pm::fakeapi {

struct Header {
    std::string name;
    std::string value;
    bool operator==(const Header&) const = default;
};

struct Request {
    std::string method;
    std::string target;  // as sent, query included
    std::string path;    // the target before its "?"
    std::vector<Header> headers;  // in the order received
    std::string body;
    int connection = 0;  // 1 for the first connection the server accepted

    // The first header of that name (ASCII case ignored).
    std::optional<std::string> header(std::string_view name) const;
    // The names of the headers, in order.
    std::vector<std::string> header_names() const;
};

using Millis = std::chrono::milliseconds;

// What the server sends back, and how.
struct Reply {
    int status = 200;
    std::vector<Header> headers;
    std::string body;
    // The body goes out in these pieces instead, in order, when not empty.
    std::vector<std::string> pieces;
    Millis pause_between_pieces{0};
    // Transfer-Encoding: chunked, one chunk per piece.
    bool chunked = false;
    // Nothing is sent for this long first.
    Millis delay_before_head{0};
    // The Content-Length announced, when not the real one.
    std::optional<std::size_t> content_length;
    // After the last byte the connection is held open, silent, this long.
    Millis stall_after_body{0};
    // The connection is closed once the reply is out.
    bool close = false;
    // Written as they are instead of an HTTP reply, then the connection closes.
    std::optional<std::string> raw;
};

// Ready-made replies.
Reply json(int status, std::string body);           // Content-Type: application/json
Reply html(int status, std::string body);           // Content-Type: text/html
Reply empty(int status);                            // no body
Reply redirect(int status, std::string location);   // Location header, empty body
Reply gzipped(int status, std::string compressed);  // Content-Encoding: gzip, JSON type

// gzip data of `text`, and of `count` blanks (JSON white space, so a reader
// keeps reading; compressed about a thousand times: a bomb for a size cap).
std::string gzip(std::string_view text);
std::string gzip_of_blanks(std::size_t count);

using Handler = std::function<Reply(const Request&)>;

class FakeApi {
public:
    FakeApi();
    ~FakeApi();
    FakeApi(const FakeApi&) = delete;
    FakeApi& operator=(const FakeApi&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string base_url() const;

    // The reply to `method` on `path` (no query); a later call replaces it.
    void on(const std::string& method, const std::string& path, Reply reply);
    void on(const std::string& method, const std::string& path, Handler handler);
    // The reply to every other route; by default 404 {"error":"not_found",...}.
    void otherwise(Handler handler);

    std::vector<Request> requests() const;
    std::size_t request_count() const;
    // The last request received; throws when there is none.
    Request last_request() const;
    // Connections accepted so far.
    int connection_count() const;

private:
    struct Connection;
    void accept_loop();
    void serve(Connection& connection);
    bool send_reply(Connection& connection, const Reply& reply);
    Reply answer(const Request& request);
    // Sleeps, or returns false early when the server stops.
    bool wait(Millis duration);

    int listen_fd_ = -1;
    std::uint16_t port_ = 0;
    std::thread acceptor_;

    mutable std::mutex mutex_;
    std::condition_variable stop_signal_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    Handler fallback_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
};

// A port of 127.0.0.1 on which nothing listens (a connection is refused).
std::uint16_t closed_port();

}  // namespace pm::fakeapi
