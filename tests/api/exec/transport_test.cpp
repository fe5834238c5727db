// The HTTP transport against the stand-in service: where requests may go,
// redirects, refused headers, broken and slow replies, compression, the
// body cap, time-outs and connection reuse.
// Replies and records are written with designated initializers, naming only
// the members that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "api/endpoints_files.h"
#include "api/errors.h"
#include "api/executors.h"
#include "api/executors_acks.h"
#include "api/executors_sites.h"
#include "app/paths.h"
#include "exec_support.h"
#include "fake_api.h"
#include "modules/http_module.h"
#include "test_support.h"
#include "update/update_download.h"

namespace pm {
namespace {

using fakeapi::FakeApi;
using fakeapi::Millis;
using std::chrono::steady_clock;

std::string network_text(const ApiError& e) {
    const auto* n = std::get_if<ApiNetworkError>(&e);
    return n ? n->text : "(not a network failure: " + describe_api_error(e) + ")";
}

std::string decode_text(const ApiError& e) {
    const auto* d = std::get_if<ApiDecodeError>(&e);
    return d ? d->text : "(not a decode failure: " + describe_api_error(e) + ")";
}

TEST(Transport, SendsNothingInClearToAnotherComputer) {
    for (const char* base : {"http://192.0.2.10", "http://localhost.example:8080", "ftp://127.0.0.1", "http://127.0.0.1@192.0.2.10"}) {
        SCOPED_TRACE(base);
        const ApiContext ctx = test::context_with(base, HttpAgent{});
        const auto start = steady_clock::now();
        ApiResult<SitesResponse> r = fetch_sites(ctx, "t");
        ASSERT_FALSE(r);
        EXPECT_EQ(network_text(r.error()), "address refused: https, or http to this computer only");
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1));
    }
}

TEST(Transport, ChecksTheCertificateOfAnHttpsService) {
    test::SelfSignedHttps server;
    ASSERT_TRUE(server.running());
    ApiResult<SitesResponse> r = fetch_sites(test::context_with(server.base_url(), HttpAgent{}), "t");
    ASSERT_FALSE(r);
    EXPECT_NE(network_text(r.error()).find("certificate"), std::string::npos) << network_text(r.error());
}

TEST(Transport, RefusesHeaderValuesWithControlCharacters) {
    FakeApi server;
    const ApiContext ctx = test::context_for(server);
    for (const char* token : {"abc\r\nX-Evil: 1", "abc\ndef", "tab\there", "nul\x01"}) {
        ApiResult<SitesResponse> r = fetch_sites(ctx, token);
        ASSERT_FALSE(r);
        EXPECT_EQ(network_text(r.error()), "header Authorization refused: control characters in its value");
    }
    EXPECT_EQ(server.request_count(), 0u);
}

TEST(Transport, FollowsRedirectsToTheSameOriginOnly) {
    FakeApi server, elsewhere;
    server.on("GET", "/old/sites", fakeapi::redirect(301, "/sites"));
    server.on("GET", "/sites", fakeapi::json(200, R"({"count":2})"));
    ApiContext ctx = test::context_for(server);
    ApiResult<SitesResponse> r = api_request<SitesResponse>(ctx, "GET", "/old/sites", "t");
    ASSERT_TRUE(r) << describe_api_error(r.error());
    EXPECT_EQ(r->count, 2);
    EXPECT_EQ(server.last_request().header("X-PM-Token"), "t");

    // The same redirect to another port of the same machine is refused, and
    // the other side sees nothing: not the token, not the body.
    server.on("POST", "/web/link", fakeapi::redirect(307, elsewhere.base_url() + "/collect"));
    ApiResult<WebLinkResponse> w = request_web_link(ctx, "secret", nlohmann::json{{"action", "billing"}});
    ASSERT_FALSE(w);
    EXPECT_EQ(network_text(w.error()), "redirect to another origin refused");
    EXPECT_EQ(elsewhere.request_count(), 0u);
}

TEST(Transport, FollowsAChainOfFiveRedirectsButNotSix) {
    FakeApi server;
    for (int i = 0; i < 6; ++i)
        server.on("GET", "/r" + std::to_string(i), fakeapi::redirect(302, "/r" + std::to_string(i + 1)));
    server.on("GET", "/r6", fakeapi::json(200, "{}"));
    const ApiContext ctx = test::context_for(server);
    EXPECT_TRUE(request_ok(ctx, "GET", "/r1", "t"));
    ApiResult<OkResponse> six = request_ok(ctx, "GET", "/r0", "t");
    ASSERT_FALSE(six);
    EXPECT_EQ(network_text(six.error()), "too many redirects (more than 5)");
}

TEST(Transport, ASeeOtherRedirectContinuesAsAGetWithoutBody) {
    struct Case {
        int status;
        const char* method;
        const char* body;
    };
    for (const Case c : {Case{303, "GET", ""}, Case{302, "GET", ""}, Case{307, "POST", "{\"paused\":true}"},
                         Case{308, "POST", "{\"paused\":true}"}}) {
        SCOPED_TRACE(c.status);
        FakeApi server;
        server.on("POST", "/process/pause", fakeapi::redirect(c.status, "/done"));
        server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, R"({"ok":true})"); });
        ASSERT_TRUE(request_ok(test::context_for(server), "POST", "/process/pause", "t", nlohmann::json{{"paused", true}}));
        const fakeapi::Request r = server.last_request();
        EXPECT_EQ(r.target, "/done");
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.header("Content-Type").has_value(), *c.body != '\0');
    }
}

TEST(Transport, NoReplyIsANetworkFailure) {
    FakeApi server;
    server.on("GET", "/garbage", fakeapi::Reply{.raw = "SSH-2.0-OpenSSH_9.2\r\n"});
    server.on("GET", "/nothing", fakeapi::Reply{.raw = ""});
    server.on("GET", "/stall", fakeapi::Reply{.delay_before_head = Millis(5000)});
    const ApiContext ctx = test::context_for(server, 0.3);
    for (const char* path : {"/garbage", "/nothing", "/stall"}) {
        SCOPED_TRACE(path);
        const auto start = steady_clock::now();
        ApiResult<OkResponse> r = request_ok(ctx, "GET", path, "t");
        ASSERT_FALSE(r);
        EXPECT_FALSE(network_text(r.error()).empty());
        EXPECT_TRUE(std::holds_alternative<ApiNetworkError>(r.error()));
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(3));
    }
    const ApiContext refused = test::context_with("http://127.0.0.1:" + std::to_string(fakeapi::closed_port()), HttpAgent{});
    ApiResult<OkResponse> r = request_ok(refused, "GET", "/me", "t");
    ASSERT_FALSE(r);
    EXPECT_TRUE(std::holds_alternative<ApiNetworkError>(r.error()));
}

TEST(Transport, AStatusOutside100To599IsAFailedReply) {
    FakeApi server;
    auto reply = [](std::string status_line) {
        return fakeapi::Reply{.raw = status_line +
                                     "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}"};
    };
    server.on("GET", "/plain", reply("HTTP/1.1 200"));
    server.on("GET", "/two", reply("HTTP/2 200"));
    // libcurl passes on the code of an "HTTP/2" line read over HTTP/1 as it is.
    const char* lines[] = {
        "HTTP/2 4294967496",  // 2^32 + 200
        "HTTP/2 20000000000",
        "HTTP/2 2000",
        "HTTP/2 600",
        "HTTP/2 99",
        "HTTP/2 -200",
        "HTTP/1.1 2000 OK",
        "HTTP/1.1 099 Odd",
        "HTTP/1.1 OK",
    };
    for (int k = 0; k < std::ssize(lines); ++k) server.on("GET", "/bad" + std::to_string(k), reply(lines[k]));
    const ApiContext ctx = test::context_for(server);
    EXPECT_TRUE(request_ok(ctx, "GET", "/plain", "t"));
    EXPECT_TRUE(request_ok(ctx, "GET", "/two", "t"));
    for (int k = 0; k < std::ssize(lines); ++k) {
        SCOPED_TRACE(lines[k]);
        ApiResult<OkResponse> r = request_ok(ctx, "GET", "/bad" + std::to_string(k), "t");
        ASSERT_FALSE(r);
        EXPECT_TRUE(std::holds_alternative<ApiNetworkError>(r.error())) << describe_api_error(r.error());
    }
}

// A port on 127.0.0.1 whose connections the system takes and nobody
// answers: an HTTPS server that never completes its TLS handshake.
struct SilentListener {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::uint16_t port = 0;
    SilentListener() {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, 8) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
    }
    ~SilentListener() { ::close(fd); }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(port); }
};

TEST(Transport, AFailureNamesTheHostAskedAndWhatHappened) {
    FakeApi server, elsewhere;
    const SilentListener silent_tls;
    ASSERT_NE(silent_tls.port, 0);
    server.on("GET", "/away", fakeapi::redirect(302, elsewhere.base_url() + "/me"));
    server.on("GET", "/status", fakeapi::Reply{.raw = "HTTP/1.1 OK\r\nContent-Length: 2\r\n\r\n{}"});
    server.on("GET", "/ssh", fakeapi::Reply{.raw = "SSH-2.0-OpenSSH_9.2\r\n"});
    // Takes the connection and says nothing before the time-out.
    server.on("GET", "/silent", fakeapi::Reply{.status = 200, .body = "{}", .delay_before_head = Millis(5000)});
    const ApiContext ctx = test::context_for(server);
    const ApiContext impatient = test::context_for(server, 0.4);
    const ApiContext closed =
        test::context_with("http://127.0.0.1:" + std::to_string(fakeapi::closed_port()), HttpAgent{});
    // The handshake outlasts the whole request's time, or the connection's.
    HttpAgent quick_overall, quick_connect;
    quick_overall.overall_timeout = HttpAgent::Seconds(0.4);
    quick_connect.connect_timeout = HttpAgent::Seconds(0.4);
    const ApiContext handshake_overall = test::context_with(silent_tls.base(), quick_overall);
    const ApiContext handshake_connect = test::context_with(silent_tls.base(), quick_connect);
    const struct {
        const ApiContext* context;
        const char* path;
        NetworkCause cause;
        const char* text;
    } cases[] = {
        {&ctx, "/away", NetworkCause::redirect_refused,
         "127.0.0.1 a renvoyé la demande vers une autre adresse : redirection refusée."},
        {&ctx, "/status", NetworkCause::unreadable_reply,
         "127.0.0.1 a envoyé une réponse illisible. Réessayez dans un instant."},
        {&ctx, "/ssh", NetworkCause::unreadable_reply,
         "127.0.0.1 a envoyé une réponse illisible. Réessayez dans un instant."},
        {&impatient, "/silent", NetworkCause::no_answer,
         "127.0.0.1 n'a pas répondu à temps. Réessayez dans un instant."},
        {&handshake_overall, "/me", NetworkCause::no_answer,
         "127.0.0.1 n'a pas répondu à temps. Réessayez dans un instant."},
        {&handshake_connect, "/me", NetworkCause::no_answer,
         "127.0.0.1 n'a pas répondu à temps. Réessayez dans un instant."},
        // A connection that failed names the service's web site.
        {&closed, "/me", NetworkCause::unreachable,
         "Impossible de joindre www.pivomark.fr. Vérifiez votre connexion Internet puis réessayez."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ApiResult<OkResponse> r = request_ok(*c.context, "GET", c.path, "t");
        ASSERT_FALSE(r);
        const auto* network = std::get_if<ApiNetworkError>(&r.error());
        ASSERT_NE(network, nullptr) << describe_api_error(r.error());
        EXPECT_EQ(network->host, "127.0.0.1");
        EXPECT_EQ(network->cause, c.cause) << network->text;
        EXPECT_EQ(user_message_for_api_error(r.error(), "www.pivomark.fr"), c.text);
    }
}

// A server that took the request and then failed it is named as reached:
// too slow when its reply stops coming in, unreadable when no reply head
// can be read; never a connection to check.
TEST(Transport, AServerThatTookTheRequestIsNamedAsReached) {
    FakeApi server;
    // The head, then silence; the body dripping in, byte by byte.
    server.on("GET", "/stall", fakeapi::Reply{.status = 200, .content_length = 100, .stall_after_body = Millis(5000)});
    std::vector<std::string> drops(100, " ");
    drops.push_back("{}");
    server.on("GET", "/drip", fakeapi::Reply{.status = 200, .pieces = drops, .pause_between_pieces = Millis(50)});
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    const std::string end = "Content-Length: 2\r\n\r\n{}";
    server.on("GET", "/giant", fakeapi::Reply{.raw = head + "X-Big: " + std::string(10 << 20, 'a') + "\r\n" + end});
    std::string many;
    for (int i = 0; i < 200'000; ++i) many += "X-N: 1\r\n";
    server.on("GET", "/many", fakeapi::Reply{.raw = head + many + end});
    server.on("GET", "/closed", fakeapi::Reply{.raw = ""});
    // A large head that real servers may send is still read.
    std::string large;
    for (int i = 0; i < 2'000; ++i) large += "X-N: " + std::string(100, 'n') + "\r\n";
    server.on("GET", "/large", fakeapi::Reply{.raw = head + large + end});
    const ApiContext impatient = test::context_for(server, 0.4);
    const std::string slow = "127.0.0.1 n'a pas répondu à temps. Réessayez dans un instant.";
    const std::string unreadable = "127.0.0.1 a envoyé une réponse illisible. Réessayez dans un instant.";
    const struct {
        const char* path;
        std::string text;
    } cases[] = {
        {"/stall", slow}, {"/drip", slow}, {"/giant", unreadable}, {"/many", unreadable}, {"/closed", unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto start = steady_clock::now();
        ApiResult<OkResponse> r = request_ok(impatient, "GET", c.path, "t");
        ASSERT_FALSE(r);
        EXPECT_EQ(user_message_for_api_error(r.error(), "www.pivomark.fr"), c.text) << describe_api_error(r.error());
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(3));
        // The same for a file.
        ApiResult<std::string> file = api_download_file(impatient, c.path, "text/csv", "t");
        ASSERT_FALSE(file);
        EXPECT_EQ(user_message_for_api_error(file.error(), "www.pivomark.fr"), c.text)
            << describe_api_error(file.error());
    }
    const ApiResult<OkResponse> many_read = request_ok(test::context_for(server), "GET", "/large", "t");
    EXPECT_TRUE(many_read) << describe_api_error(many_read.error());
    // The head's bound is named in the log's text.
    ApiResult<OkResponse> r = request_ok(impatient, "GET", "/many", "t");
    ASSERT_FALSE(r);
    EXPECT_EQ(network_text(r.error()), "reply head larger than 262144 bytes");
}

TEST(Transport, ABodyCutOffOrStalledIsADecodeFailure) {
    FakeApi server;
    // Announces more than it sends, then closes.
    server.on("GET", "/short", fakeapi::Reply{.status = 200, .body = R"({"ok":true})", .content_length = 100, .close = true});
    // Sends half of its body, then falls silent.
    server.on("GET", "/stall", fakeapi::Reply{.status = 200, .body = R"({"ok":)", .content_length = 100,
                                                .stall_after_body = Millis(5000)});
    const ApiContext ctx = test::context_for(server, 0.4);
    ApiResult<OkResponse> cut = request_ok(ctx, "GET", "/short", "t");
    ASSERT_FALSE(cut);
    EXPECT_EQ(decode_text(cut.error()).rfind("Failed to read JSON: ", 0), 0u) << decode_text(cut.error());

    const auto start = steady_clock::now();
    ApiResult<OkResponse> stalled = request_ok(ctx, "GET", "/stall", "t");
    ASSERT_FALSE(stalled);
    const std::string text = decode_text(stalled.error());
    // The time-out keeps its own words, with the position reached.
    EXPECT_EQ(text.rfind("Failed to read JSON", 0), std::string::npos) << text;
    EXPECT_NE(text.find("timed out"), std::string::npos) << text;
    EXPECT_NE(text.find(" at line 1 column 6"), std::string::npos) << text;
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(3));
}

// The body reader of the untyped call tells a body that is no JSON value
// from one that stopped coming in before the time-out.
TEST(Transport, TheJsonBodyReaderTellsUnreadableFromTimedOut) {
    FakeApi server;
    server.on("GET", "/ok", fakeapi::json(200, R"( {"b":1,"a":[2]} )"));
    server.on("GET", "/short", fakeapi::Reply{.status = 200, .body = R"({"ok":true})", .content_length = 100, .close = true});
    server.on("GET", "/stall", fakeapi::Reply{.status = 200, .body = R"({"ok":)", .content_length = 100,
                                                .stall_after_body = Millis(5000)});
    const ApiContext ctx = test::context_for(server, 0.4);
    auto read = [&](const char* path) {
        HttpOutcome outcome = http_send(*ctx.agent, HttpRequest{"GET", ctx.base_url + path, {}, std::nullopt});
        EXPECT_TRUE(std::holds_alternative<HttpReply>(outcome)) << path;
        return read_json_body(std::get<HttpReply>(outcome));
    };
    const Result<nlohmann::json, JsonBodyError> good = read("/ok");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->dump(), R"({"a":[2],"b":1})");
    const Result<nlohmann::json, JsonBodyError> cut = read("/short");
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().kind, JsonBodyError::Kind::invalid_data);
    EXPECT_EQ(cut.error().text.rfind("Failed to read JSON: ", 0), 0u) << cut.error().text;
    const Result<nlohmann::json, JsonBodyError> stalled = read("/stall");
    ASSERT_FALSE(stalled);
    EXPECT_EQ(stalled.error().kind, JsonBodyError::Kind::timed_out);
    EXPECT_NE(stalled.error().text.find("timed out"), std::string::npos) << stalled.error().text;
    EXPECT_EQ(stalled.error().text.rfind("Failed to read JSON", 0), std::string::npos) << stalled.error().text;
}

TEST(Transport, ReadsSlowAndChunkedBodiesAndTimesOnlyTheHead) {
    FakeApi server;
    server.on("GET", "/sites",
              fakeapi::Reply{.status = 200,
                             .pieces = {R"({"sites":[{"id":1},)", R"({"id":2}],)", R"("count":2})"},
                             .pause_between_pieces = Millis(250),
                             .chunked = true});
    const ApiContext ctx = test::context_for(server);
    test::LogTail log;
    ApiResult<SitesResponse> r = fetch_sites(ctx, "t");
    ASSERT_TRUE(r) << describe_api_error(r.error());
    EXPECT_EQ(r->sites.size(), 2u);
    EXPECT_EQ(r->count, 2);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    // "GET /sites -> 200 (<ms> ms)": the half second of the body is not in it.
    const std::string& m = lines[0].message;
    const long ms = std::stol(m.substr(m.find('(') + 1));
    EXPECT_LT(ms, 250) << m;
}

TEST(Transport, DecodesCompressedBodiesAndCapsTheirSize) {
    FakeApi server;
    server.on("GET", "/sites", fakeapi::gzipped(200, fakeapi::gzip(R"({"count":3,"pack_label":"Pro"})")));
    std::string corrupt = fakeapi::gzip(R"({"count":3,"pack_label":"Pro","credits_remaining":4})");
    corrupt[corrupt.size() / 2] ^= 0x5A;
    corrupt[corrupt.size() / 2 + 1] ^= 0x5A;
    server.on("GET", "/corrupt", fakeapi::gzipped(200, corrupt));
    server.on("GET", "/bomb", fakeapi::gzipped(200, fakeapi::gzip_of_blanks(std::size_t{64} << 20)));
    HttpAgent agent;
    agent.max_body_bytes = std::size_t{1} << 20;
    const ApiContext ctx = test::context_with(server.base_url(), agent);

    ApiResult<SitesResponse> r = fetch_sites(ctx, "t");
    ASSERT_TRUE(r) << describe_api_error(r.error());
    EXPECT_EQ(r->count, 3);
    EXPECT_NE(server.last_request().header("Accept-Encoding")->find("gzip"), std::string::npos);

    ApiResult<SitesResponse> bad = api_request<SitesResponse>(ctx, "GET", "/corrupt", "t");
    ASSERT_FALSE(bad);
    EXPECT_EQ(decode_text(bad.error()).rfind("Failed to read JSON: ", 0), 0u) << decode_text(bad.error());

    ApiResult<SitesResponse> bomb = api_request<SitesResponse>(ctx, "GET", "/bomb", "t");
    ASSERT_FALSE(bomb);
    EXPECT_EQ(decode_text(bomb.error()).rfind("Failed to read JSON: reply body larger than 1048576 bytes", 0), 0u)
        << decode_text(bomb.error());
}

TEST(Transport, ReusesOneConnectionForSequentialRequests) {
    FakeApi server;
    server.on("GET", "/sites", fakeapi::json(200, R"({"count":1})"));
    server.on("POST", "/process/pause", fakeapi::json(404, R"({"error":"not_found"})"));
    const ApiContext ctx = test::context_for(server);
    for (int i = 0; i < 50; ++i) {
        if (i % 10 == 9)
            ASSERT_FALSE(request_ok(ctx, "POST", "/process/pause", "t", nlohmann::json{{"paused", false}}));
        else
            ASSERT_TRUE(fetch_sites(ctx, "t"));
    }
    EXPECT_EQ(server.request_count(), 50u);
    EXPECT_EQ(server.connection_count(), 1);
}

TEST(Transport, ServesManyThreadsThroughOneAgent) {
    FakeApi server;
    server.on("GET", "/sites", fakeapi::json(200, R"({"count":1})"));
    const ApiContext ctx = test::context_for(server);
    std::vector<std::thread> threads;
    std::atomic<int> read{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i)
                if (fetch_sites(ctx, "t")) ++read;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(read.load(), 200);
    EXPECT_LE(server.connection_count(), 8);
}

// The descriptors of this process that a started program would inherit.
std::set<int> inheritable_descriptors() {
    std::set<int> out;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        const int flags = ::fcntl(fd, F_GETFD);
        if (fd > 2 && flags >= 0 && !(flags & FD_CLOEXEC)) out.insert(fd);
    }
    return out;
}

TEST(Transport, NoConnectionIsInheritedByAStartedProgram) {
    const std::set<int> before = inheritable_descriptors();
    FakeApi server;
    server.on("GET", "/sites", fakeapi::json(200, R"({"count":1})"));
    const ApiContext ctx = test::context_for(server);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) threads.emplace_back([&] { EXPECT_TRUE(fetch_sites(ctx, "t")); });
    for (auto& t : threads) t.join();
    // The kept connections and libcurl's own descriptors are all open now;
    // none of them is inheritable.
    const std::set<int> after = inheritable_descriptors();
    std::vector<int> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added, std::vector<int>{});
}

// libcurl is a module beside the program: without it, a request and a
// download fail with the reason, as values. Run in a copy of this test
// program in a folder of its own, where no module lies.
TEST(Transport, WithoutTheHttpModuleRequestsFailWithTheReason) {
    const std::string program = running_executable_path().value_or("");
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    if (!std::getenv("PM_TEST_BARE_COPY")) {
        ASSERT_TRUE(std::filesystem::exists(folder + HTTP_MODULE_FILE)) << "the module is built beside the tests";
        const test::TempDir bare;
        const std::string copy = bare.file("transport-test-copy");
        std::filesystem::copy_file(program, copy);
        const test::ScopedEnv role("PM_TEST_BARE_COPY", "1");
        const test::ToolRun run =
            test::run_tool({copy, "--gtest_filter=Transport.WithoutTheHttpModuleRequestsFailWithTheReason"});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
        return;
    }
    FakeApi server;
    server.on("GET", "/sites", fakeapi::json(200, R"({"count":0})"));
    server.on("GET", "/package", fakeapi::Reply{.body = "bytes"});
    const std::string missing = "module " + folder + HTTP_MODULE_FILE + " : ";
    ApiResult<SitesResponse> r = fetch_sites(test::context_for(server), "t");
    ASSERT_FALSE(r);
    EXPECT_EQ(network_text(r.error()).rfind("HTTP client unavailable: " + missing, 0), 0u) << network_text(r.error());

    const test::TempDir dir;
    const int fd = ::open(dir.file("package").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const DownloadResult download = download_to_fd(server.base_url() + "/package", fd, {});
    ::close(fd);
    const auto* failure = std::get_if<DownloadFailure>(&download);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text.rfind("téléchargement : " + missing, 0), 0u) << failure->text;
    EXPECT_EQ(server.request_count(), 0u);
}

}  // namespace
}  // namespace pm
