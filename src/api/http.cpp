#include "api/http.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "api/http_curl.h"
#include "app/child_process.h"
#include "text/text.h"

namespace pm {

bool has_control_byte(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

namespace {

// Idle transfer slots (each with the connections it keeps) an agent holds on to.
constexpr std::size_t kIdleSlotsKept = 32;

// The most a reply head may hold, status lines and interim replies included:
// far more than any service sends, less than libcurl's own 300 KiB, so that
// a head too large is refused here, by name.
constexpr std::size_t kMaxReplyHeadBytes = std::size_t{256} << 10;

// How long a transfer that can be ended waits for the network at most
// before it looks at its end flag again.
constexpr int kEndCheckMillis = 100;

constexpr std::string_view kEndedText = "request stopped: its session ended";

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// RFC 9110 token characters: what a method or a header name may hold.
bool is_token(std::string_view s) {
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               extra.find(c) != std::string_view::npos;
    });
}

long to_millis(HttpAgent::Seconds s) {
    const double ms = std::ceil(s.count() * 1000.0);
    return ms < 1.0 ? 1L : static_cast<long>(std::min(ms, 2147483647.0));
}

// The method, header names and values of a request, or why one is refused.
std::optional<std::string> refused_part(const HttpRequest& request) {
    if (!is_token(request.method)) return "request method refused";
    for (const HttpHeader& h : request.headers) {
        if (!is_token(h.name)) return "request header name refused";
        if (has_control_byte(h.value)) return "header " + h.name + " refused: control characters in its value";
    }
    return std::nullopt;
}

// Scheme, host and port of an absolute address, or nothing.
struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

class CurlUrl {
public:
    explicit CurlUrl(const HttpModule& curl) : curl_(curl), u_(curl.url()) {}
    ~CurlUrl() { curl_.url_cleanup(u_); }
    CurlUrl(const CurlUrl&) = delete;
    CurlUrl& operator=(const CurlUrl&) = delete;
    // Sets the address, or resolves a relative one against the current one.
    bool set(const std::string& url) { return u_ && curl_.url_set(u_, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK; }
    std::optional<std::string> get(CURLUPart part, unsigned flags = 0) const {
        char* out = nullptr;
        if (curl_.url_get(u_, part, &out, flags) != CURLUE_OK || !out) return std::nullopt;
        std::string s(out);
        curl_.free(out);
        return s;
    }
    std::optional<Origin> origin() const {
        auto scheme = get(CURLUPART_SCHEME), host = get(CURLUPART_HOST), port = get(CURLUPART_PORT, CURLU_DEFAULT_PORT);
        if (!scheme || !host || !port) return std::nullopt;
        std::transform(scheme->begin(), scheme->end(), scheme->begin(), ascii_lower);
        std::transform(host->begin(), host->end(), host->begin(), ascii_lower);
        return Origin{*scheme, *host, *port};
    }

private:
    const HttpModule& curl_;
    CURLU* u_;
};

// The status code of a status line ("HTTP/1.1 404 Not Found"): three
// digits from 100 to 599, ended by a blank or the end of the line; nothing
// for any other line.
std::optional<int> status_code(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view code = line.substr(space + 1, 3);
    const std::string_view after = line.substr(std::min(line.size(), space + 4), 1);
    if (code.size() != 3 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !trim_blanks(after).empty())
        return std::nullopt;
    const int status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    if (status < 100 || status > 599) return std::nullopt;
    return status;
}

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Every socket libcurl opens is closed on exec, so the programs we start
// never hold a connection of ours.
curl_socket_t open_socket_closed_on_exec(void*, curlsocktype, curl_sockaddr* address) {
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// A multi handle of its own for one transfer at a time; the descriptors it
// makes for itself are marked close-on-exec too.
CURLM* new_transfer_slot(const HttpModule& curl) {
    CURLM* multi = curl.multi_init();
    if (multi) mark_descriptors_close_on_exec();
    return multi;
}

}  // namespace

// Name lookups and TLS sessions are shared by all threads (libcurl supports
// that with the locks below). Connections are not: each lives in the
// connection cache of one multi handle, a slot that one transfer at a time
// takes out of the pool and gives back when it ends. The share is made with
// the first transfer, so that an agent made at start loads no libcurl.
class HttpShare {
public:
    HttpShare() = default;
    ~HttpShare() {
        if (!curl_) return;
        for (CURLM* multi : idle_) curl_->multi_cleanup(multi);
        if (share_) curl_->share_cleanup(share_);
    }
    HttpShare(const HttpShare&) = delete;
    HttpShare& operator=(const HttpShare&) = delete;

    // The libcurl share, made now if it is not yet; nothing when libcurl
    // has none.
    CURLSH* handle(const HttpModule& curl) {
        std::call_once(made_, [&] {
            curl_ = &curl;
            share_ = curl.share_init();
            if (!share_) return;
            curl.share_setopt(share_, CURLSHOPT_LOCKFUNC, &HttpShare::lock);
            curl.share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &HttpShare::unlock);
            curl.share_setopt(share_, CURLSHOPT_USERDATA, this);
            curl.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
            curl.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        });
        return share_;
    }

    // An idle slot, the one given back last (its connection is the most
    // likely to be alive), else a new one; nothing when libcurl has none.
    // Only once handle() gave a share.
    CURLM* take_slot() {
        {
            std::lock_guard lock(pool_mutex_);
            if (!idle_.empty()) {
                CURLM* multi = idle_.back();
                idle_.pop_back();
                return multi;
            }
        }
        return new_transfer_slot(*curl_);
    }
    // A slot whose transfer has ended, with no easy handle left in it.
    void give_back(CURLM* multi) {
        {
            std::lock_guard lock(pool_mutex_);
            if (idle_.size() < kIdleSlotsKept) {
                idle_.push_back(multi);
                return;
            }
        }
        curl_->multi_cleanup(multi);
    }

private:
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<HttpShare*>(self)->locks_[index(data)].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* self) {
        static_cast<HttpShare*>(self)->locks_[index(data)].unlock();
    }
    static std::size_t index(curl_lock_data data) {
        return std::min<std::size_t>(static_cast<std::size_t>(data), CURL_LOCK_DATA_LAST - 1);
    }

    std::once_flag made_;
    const HttpModule* curl_ = nullptr;
    CURLSH* share_ = nullptr;
    // One lock per kind of shared data, as libcurl asks.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
    std::mutex pool_mutex_;
    std::vector<CURLM*> idle_;
};

std::shared_ptr<HttpShare> new_http_share() { return std::make_shared<HttpShare>(); }

// One request on the wire: its easy handle, driven through a multi handle so
// that the caller can pull the body at its own pace.
struct HttpReply::Transfer {
    explicit Transfer(const HttpModule& calls) : curl(calls) {}
    const HttpModule& curl;
    // The agent's pool the slot goes back to; none: the slot is this
    // transfer's alone.
    std::shared_ptr<HttpShare> pool;
    // Raised: the transfer stops at its next look.
    RequestsEnded ended;
    bool stopped = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    std::array<char, CURL_ERROR_SIZE> error_text{};

    // The connection is up (its TLS handshake done) and the request about
    // to go.
    bool connected = false;
    int status = 0;
    std::vector<HttpHeader> headers;
    bool head_done = false;
    bool bad_status = false;
    std::size_t head_bytes = 0;
    bool head_too_large = false;

    std::string pending;  // body bytes received and not handed out yet
    bool handed_out = false;
    std::size_t body_bytes = 0;
    std::size_t max_body_bytes = 0;
    bool too_large = false;

    bool done = false;
    CURLcode result = CURLE_OK;
    std::string multi_failure;

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // A transfer removed before its end closes its connection; one read
        // to the end leaves it in the slot for the next transfer.
        if (multi && easy) curl.multi_remove_handle(multi, easy);
        if (easy) curl.easy_cleanup(easy);
        if (multi) {
            if (pool && multi_failure.empty()) pool->give_back(multi);
            else curl.multi_cleanup(multi);
        }
        curl.slist_free_all(header_list);
    }

    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        if (!t->head_done && (t->head_bytes += line.size()) > kMaxReplyHeadBytes) {
            t->head_too_large = true;
            return 0;  // ends the transfer with a write error
        }
        if (line.rfind("HTTP/", 0) == 0) {
            // A status line: an interim reply (100 Continue) starts over.
            t->headers.clear();
            const std::optional<int> status = status_code(line);
            if (!status) {
                t->bad_status = true;
                return 0;  // ends the transfer with a write error
            }
            t->status = *status;
        } else if (trim_blanks(line).empty()) {
            if (t->status >= 200) t->head_done = true;
        } else if (!t->head_done) {
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos)
                t->headers.push_back({std::string(trim_blanks(line.substr(0, colon))),
                                      std::string(trim_blanks(line.substr(colon + 1)))});
        }
        return size * count;
    }

    static int on_connected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->connected = true;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        t->body_bytes += n;
        if (t->body_bytes > t->max_body_bytes) {
            t->too_large = true;
            return 0;  // ends the transfer with a write error
        }
        t->pending.append(data, n);
        return n;
    }

    // Drives the transfer until `ready` holds or it has ended.
    template <class Ready>
    void pump(Ready ready) {
        while (!ready() && !done) {
            if (ended && ended->load()) {
                stopped = true;
                done = true;
                result = CURLE_ABORTED_BY_CALLBACK;
                return;
            }
            int running = 0;
            const CURLMcode mc = curl.multi_perform(multi, &running);
            if (mc != CURLM_OK) {
                multi_failure = curl.multi_strerror(mc);
                done = true;
                result = CURLE_FAILED_INIT;
                return;
            }
            int queued = 0;
            while (CURLMsg* msg = curl.multi_info_read(multi, &queued)) {
                if (msg->msg == CURLMSG_DONE) {
                    done = true;
                    result = msg->data.result;
                }
            }
            if (ready() || done) return;
            // libcurl shortens the wait to its own next time-out.
            curl.multi_poll(multi, nullptr, 0, ended ? kEndCheckMillis : 1000, nullptr);
        }
    }

    std::string failure_text() const {
        if (stopped) return std::string(kEndedText);
        if (too_large) return "reply body larger than " + std::to_string(max_body_bytes) + " bytes";
        if (bad_status) return "reply without a valid status (100 to 599)";
        if (head_too_large) return "reply head larger than " + std::to_string(kMaxReplyHeadBytes) + " bytes";
        if (!multi_failure.empty()) return multi_failure;
        if (error_text[0] != '\0') return error_text.data();
        if (result == CURLE_OK) return "no reply";
        return curl.easy_strerror(result);
    }
    NetworkCause failure_cause() const {
        // The server took the request and its answer is no HTTP reply head:
        // none at all (closed first), one without "HTTP/" (an HTTP/0.9
        // reply, which libcurl refuses itself), or one too large. libcurl
        // refuses a header line of more than 100 KiB as if out of memory.
        if (bad_status || head_too_large || result == CURLE_WEIRD_SERVER_REPLY ||
            result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_GOT_NOTHING ||
            (result == CURLE_OUT_OF_MEMORY && server_took_connection()))
            return NetworkCause::unreadable_reply;
        if (result == CURLE_OPERATION_TIMEDOUT && server_took_connection()) return NetworkCause::no_answer;
        return NetworkCause::unreachable;
    }
    // A time-out once the server took the connection is a server that does
    // not answer in time, whether in the TLS handshake or after the request.
    // libcurl gives the connection's own port once its TCP connection is up
    // (its connect time only once the TLS handshake is done too).
    bool server_took_connection() const {
        if (connected) return true;
        long local_port = 0;
        return easy && curl.easy_getinfo(easy, CURLINFO_LOCAL_PORT, &local_port) == CURLE_OK && local_port > 0;
    }
};

HttpReply::HttpReply(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
HttpReply::HttpReply(HttpReply&&) noexcept = default;
HttpReply& HttpReply::operator=(HttpReply&&) noexcept = default;
HttpReply::~HttpReply() = default;

int HttpReply::status() const { return transfer_->status; }
const std::vector<HttpHeader>& HttpReply::headers() const { return transfer_->headers; }

std::optional<std::string> HttpReply::header(std::string_view name) const {
    for (const HttpHeader& h : transfer_->headers)
        if (equals_no_case(h.name, name)) return h.value;
    return std::nullopt;
}

JsonSource HttpReply::body() {
    Transfer* t = transfer_.get();
    return [t]() -> JsonChunk {
        if (t->handed_out) {
            t->pending.clear();
            t->handed_out = false;
        }
        t->pump([t] { return !t->pending.empty(); });
        if (!t->pending.empty()) {
            t->handed_out = true;
            return {t->pending, {}};
        }
        if (t->result == CURLE_OK && !t->too_large && t->multi_failure.empty()) return {};
        return {{}, t->failure_text()};
    };
}

bool HttpReply::body_timed_out() const { return transfer_->done && transfer_->result == CURLE_OPERATION_TIMEDOUT; }

namespace {

using Started = std::variant<std::unique_ptr<HttpReply::Transfer>, HttpTransportFailure>;

// Starts one request (no redirect followed) and waits for its head.
Started start_transfer(const HttpModule& curl, const HttpAgent& agent, const HttpRequest& request,
                       const RequestsEnded& ended) {
    auto t = std::make_unique<HttpReply::Transfer>(curl);
    t->ended = ended;
    t->easy = curl.easy_init();
    CURLSH* share = agent.share ? agent.share->handle(curl) : nullptr;
    if (share) {
        t->pool = agent.share;
        t->multi = t->pool->take_slot();
    } else {
        t->multi = new_transfer_slot(curl);
    }
    if (!t->easy || !t->multi) return HttpTransportFailure{"HTTP client unavailable"};
    t->max_body_bytes = agent.max_body_bytes;
    CURL* e = t->easy;
    curl.easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &open_socket_closed_on_exec);

    curl.easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The local machine is never reached through a proxy of the environment.
    curl.easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_text.data());
    curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, to_millis(agent.connect_timeout));
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, to_millis(agent.overall_timeout));
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, agent.verify_tls ? 1L : 0L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, agent.verify_tls ? 2L : 0L);
    if (!agent.user_agent.empty()) curl.easy_setopt(e, CURLOPT_USERAGENT, agent.user_agent.c_str());
    if (agent.accept_gzip) curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (share) curl.easy_setopt(e, CURLOPT_SHARE, share);
    curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpReply::Transfer::on_header);
    curl.easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpReply::Transfer::on_body);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl.easy_setopt(e, CURLOPT_PREREQFUNCTION, &HttpReply::Transfer::on_connected);
    curl.easy_setopt(e, CURLOPT_PREREQDATA, t.get());

    // A header with an empty value is written "Name;": libcurl drops "Name:".
    for (const HttpHeader& h : request.headers)
        t->header_list =
            curl.slist_append(t->header_list, (h.value.empty() ? h.name + ";" : h.name + ": " + h.value).c_str());
    // No "Expect: 100-continue" round trip before larger bodies, and no
    // form content type made up for a POST without body.
    t->header_list = curl.slist_append(t->header_list, "Expect:");
    if (!request.body) t->header_list = curl.slist_append(t->header_list, "Content-Type:");
    curl.easy_setopt(e, CURLOPT_HTTPHEADER, t->header_list);

    if (request.body || request.method == "POST") {
        const std::string& bytes = request.body ? *request.body : std::string();
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        curl.easy_setopt(e, CURLOPT_COPYPOSTFIELDS, bytes.c_str());
        if (request.method != "POST") curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else {
        curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
        if (request.method != "GET") curl.easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    if (curl.multi_add_handle(t->multi, e) != CURLM_OK) return HttpTransportFailure{"HTTP client unavailable"};
    t->pump([&t] { return t->head_done; });
    if (!t->head_done) return HttpTransportFailure{t->failure_text(), t->failure_cause()};
    return t;
}

}  // namespace

HttpOutcome http_send(const HttpAgent& agent, HttpRequest request, const RequestsEnded& ended) {
    for (int redirects = 0;; ++redirects) {
        if (ended && ended->load()) return HttpTransportFailure{std::string(kEndedText)};
        if (!is_allowed_api_base(request.url))
            return HttpTransportFailure{"address refused: https, or http to this computer only"};
        if (auto refused = refused_part(request)) return HttpTransportFailure{*refused};

        const Result<const HttpModule*, std::string>& curl = curl_calls();
        if (!curl) return HttpTransportFailure{"HTTP client unavailable: " + curl.error()};
        Started started = start_transfer(**curl, agent, request, ended);
        if (auto* failure = std::get_if<HttpTransportFailure>(&started)) return std::move(*failure);
        auto transfer = std::get<std::unique_ptr<HttpReply::Transfer>>(std::move(started));
        HttpReply reply(std::move(transfer));

        const std::optional<std::string> location = reply.header("Location");
        if (!is_redirect(reply.status()) || !location || location->empty()) return reply;

        constexpr NetworkCause refused = NetworkCause::redirect_refused;
        if (redirects >= agent.max_redirects)
            return HttpTransportFailure{"too many redirects (more than " + std::to_string(agent.max_redirects) + ")",
                                        refused};
        CurlUrl from(**curl), to(**curl);
        if (!from.set(request.url) || !to.set(request.url) || !to.set(*location))
            return HttpTransportFailure{"redirect to an unreadable address refused", refused};
        const std::optional<Origin> here = from.origin(), there = to.origin();
        if (!here || !there || *here != *there)
            return HttpTransportFailure{"redirect to another origin refused", refused};
        std::optional<std::string> next = to.get(CURLUPART_URL);
        if (!next) return HttpTransportFailure{"redirect to an unreadable address refused", refused};

        request.url = std::move(*next);
        const int status = reply.status();
        if (status == 303 || ((status == 301 || status == 302) && request.method == "POST")) {
            request.method = "GET";
            request.body.reset();
            std::erase_if(request.headers,
                          [](const HttpHeader& h) { return equals_no_case(h.name, "Content-Type"); });
        }
    }
}

}  // namespace pm
