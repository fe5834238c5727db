#include "fake_api.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pm::fakeapi {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Appends what the socket has to `buffer`; false once it is closed.
bool receive_more(int fd, std::string& buffer) {
    char chunk[16384];
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

// Compresses what `feed` puts into the stream, call after call, until it
// returns false.
std::string deflate_gzip(const std::function<bool(z_stream&)>& feed) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string out;
    char buffer[65536];
    bool last = false;
    while (!last) {
        last = !feed(zs);
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buffer);
            zs.avail_out = sizeof buffer;
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - zs.avail_out);
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return out;
}

}  // namespace

std::optional<std::string> Request::header(std::string_view name) const {
    for (const Header& h : headers)
        if (same_name(h.name, name)) return h.value;
    return std::nullopt;
}

std::vector<std::string> Request::header_names() const {
    std::vector<std::string> names;
    for (const Header& h : headers) names.push_back(h.name);
    return names;
}

namespace {

Reply typed(int status, std::string type, std::string body) {
    Reply r;
    r.status = status;
    r.headers = {{"Content-Type", std::move(type)}};
    r.body = std::move(body);
    return r;
}

}  // namespace

Reply json(int status, std::string body) { return typed(status, "application/json", std::move(body)); }

Reply html(int status, std::string body) { return typed(status, "text/html; charset=utf-8", std::move(body)); }

Reply empty(int status) {
    Reply r;
    r.status = status;
    return r;
}

Reply redirect(int status, std::string location) {
    Reply r;
    r.status = status;
    r.headers = {{"Location", std::move(location)}};
    return r;
}

Reply gzipped(int status, std::string compressed) {
    Reply r = json(status, std::move(compressed));
    r.headers.push_back({"Content-Encoding", "gzip"});
    return r;
}

std::string gzip(std::string_view text) {
    return deflate_gzip([&](z_stream& zs) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        zs.avail_in = static_cast<uInt>(text.size());
        return false;  // all of it at once
    });
}

std::string gzip_of_blanks(std::size_t count) {
    static const std::string blanks(1 << 16, ' ');
    return deflate_gzip([&](z_stream& zs) {
        const std::size_t n = std::min(count, blanks.size());
        count -= n;
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blanks.data()));
        zs.avail_in = static_cast<uInt>(n);
        return count > 0;
    });
}

struct FakeApi::Connection {
    int fd = -1;
    int id = 0;
    bool closed = false;
    std::thread thread;
};

FakeApi::FakeApi() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) throw std::runtime_error("socket");
    const int yes = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 128) != 0)
        throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    fallback_ = [](const Request&) { return json(404, R"({"error":"not_found","message":"Unknown endpoint"})"); };
    acceptor_ = std::thread([this] { accept_loop(); });
}

FakeApi::~FakeApi() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_signal_.notify_all();
    ::shutdown(listen_fd_, SHUT_RDWR);
    acceptor_.join();
    ::close(listen_fd_);
    {
        std::lock_guard lock(mutex_);
        for (auto& c : connections_)
            if (!c->closed) ::shutdown(c->fd, SHUT_RDWR);
    }
    for (auto& c : connections_) c->thread.join();
}

std::string FakeApi::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeApi::on(const std::string& method, const std::string& path, Reply reply) {
    on(method, path, Handler([reply = std::move(reply)](const Request&) { return reply; }));
}

void FakeApi::on(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(handler);
}

void FakeApi::otherwise(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

std::vector<Request> FakeApi::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t FakeApi::request_count() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

Request FakeApi::last_request() const {
    std::lock_guard lock(mutex_);
    if (requests_.empty()) throw std::runtime_error("no request received");
    return requests_.back();
}

int FakeApi::connection_count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(connections_.size());
}

void FakeApi::accept_loop() {
    for (;;) {
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(mutex_);
        if (stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) continue;
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->id = static_cast<int>(connections_.size()) + 1;
        Connection* raw = c.get();
        c->thread = std::thread([this, raw] { serve(*raw); });
        connections_.push_back(std::move(c));
    }
}

void FakeApi::serve(Connection& connection) {
    std::string buffer;
    for (;;) {
        std::size_t head_end;
        bool open = true;
        while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos && (open = receive_more(connection.fd, buffer))) {
        }
        if (!open) break;

        Request request;
        request.connection = connection.id;
        std::string_view head = std::string_view(buffer).substr(0, head_end);
        const std::size_t line_end = head.find("\r\n");
        const std::string_view line = head.substr(0, line_end);
        const std::size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
        request.method = std::string(line.substr(0, sp1));
        request.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
        request.path = request.target.substr(0, request.target.find('?'));
        std::size_t content_length = 0;
        bool client_closes = false;
        if (line_end != std::string_view::npos) {
            std::string_view rest = head.substr(line_end + 2);
            while (!rest.empty()) {
                const std::size_t end = rest.find("\r\n");
                const std::string_view h = rest.substr(0, end);
                const std::size_t colon = h.find(':');
                if (colon != std::string_view::npos) {
                    Header header{std::string(trim(h.substr(0, colon))), std::string(trim(h.substr(colon + 1)))};
                    if (same_name(header.name, "Content-Length")) content_length = std::stoul(header.value);
                    if (same_name(header.name, "Connection") && same_name(header.value, "close")) client_closes = true;
                    request.headers.push_back(std::move(header));
                }
                if (end == std::string_view::npos) break;
                rest.remove_prefix(end + 2);
            }
        }
        const std::size_t body_start = head_end + 4;
        while (buffer.size() < body_start + content_length && (open = receive_more(connection.fd, buffer))) {
        }
        if (!open) break;
        request.body = buffer.substr(body_start, content_length);
        buffer.erase(0, body_start + content_length);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const Reply reply = answer(request);
        if (!send_reply(connection, reply) || client_closes) break;
    }
    std::lock_guard lock(mutex_);
    ::close(connection.fd);
    connection.closed = true;
}

Reply FakeApi::answer(const Request& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = routes_.find({request.method, request.path});
        handler = it != routes_.end() ? it->second : fallback_;
    }
    return handler(request);
}

bool FakeApi::wait(Millis duration) {
    std::unique_lock lock(mutex_);
    return !stop_signal_.wait_for(lock, duration, [this] { return stopping_; });
}

bool FakeApi::send_reply(Connection& connection, const Reply& reply) {
    const int fd = connection.fd;
    if (reply.delay_before_head.count() > 0 && !wait(reply.delay_before_head)) return false;
    if (reply.raw) {
        send_all(fd, *reply.raw);
        return false;
    }
    const std::vector<std::string> pieces = reply.pieces.empty() ? std::vector<std::string>{reply.body} : reply.pieces;
    std::size_t total = 0;
    for (const std::string& p : pieces) total += p.size();

    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    for (const Header& h : reply.headers) head += h.name + ": " + h.value + "\r\n";
    const bool bodiless = reply.status == 204 || reply.status == 304;
    if (reply.chunked) head += "Transfer-Encoding: chunked\r\n";
    else if (!bodiless) head += "Content-Length: " + std::to_string(reply.content_length.value_or(total)) + "\r\n";
    if (reply.close) head += "Connection: close\r\n";
    head += "\r\n";
    if (!send_all(fd, head)) return false;

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && reply.pause_between_pieces.count() > 0 && !wait(reply.pause_between_pieces)) return false;
        const std::string& piece = pieces[i];
        if (reply.chunked) {
            if (piece.empty()) continue;
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            if (!send_all(fd, size) || !send_all(fd, piece) || !send_all(fd, "\r\n")) return false;
        } else if (!send_all(fd, piece)) {
            return false;
        }
    }
    if (reply.chunked && !send_all(fd, "0\r\n\r\n")) return false;
    if (reply.stall_after_body.count() > 0 && !wait(reply.stall_after_body)) return false;
    // A connection whose announced length was wrong cannot carry another reply.
    return !reply.close && (!reply.content_length || *reply.content_length == total);
}

std::uint16_t closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace pm::fakeapi
