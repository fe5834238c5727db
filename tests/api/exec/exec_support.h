// Helpers of the API request tests: a client context pointed at the
// stand-in service, and the lines the requests wrote to the log.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "api/api_error.h"
#include "api/context.h"
#include "fake_api.h"

namespace pm {

// Failures printed as the log writes them.
inline void PrintTo(const ApiNetworkError& e, std::ostream* out) { *out << describe_api_error(e); }
inline void PrintTo(const ApiHttpError& e, std::ostream* out) {
    *out << describe_api_error(e) << " errors " << e.errors.size() << " duplicate " << e.duplicate_site_id;
}
inline void PrintTo(const ApiDecodeError& e, std::ostream* out) { *out << describe_api_error(e); }
inline void PrintTo(const ApiSessionError& e, std::ostream* out) { *out << describe_api_error(e); }

}  // namespace pm

namespace pm::test {

// A client of `server` with a fresh agent (its own share) and, for stall
// tests, the given overall time-out in seconds.
ApiContext context_for(const fakeapi::FakeApi& server, double overall_timeout_seconds = 100.0);

// The same with the agent's settings changed by the caller.
ApiContext context_with(const std::string& api_base, const HttpAgent& agent);

// A client of `server` in discovery mode: its requests go to the installed
// answerer, never to `server`.
ApiContext demo_context_for(const fakeapi::FakeApi& server);

struct LogEntry {
    std::string level;
    std::string message;
    bool operator==(const LogEntry&) const = default;
};

// The log lines written from its creation on (the test program logs into a
// private configuration folder).
class LogTail {
public:
    LogTail();
    std::vector<LogEntry> lines() const;

private:
    std::string file_;
    std::size_t offset_ = 0;
};

// An HTTPS server on 127.0.0.1 whose certificate nobody vouches for
// (self-signed), run with the openssl tool; stopped at scope end.
class SelfSignedHttps {
public:
    SelfSignedHttps();
    ~SelfSignedHttps();
    SelfSignedHttps(const SelfSignedHttps&) = delete;
    SelfSignedHttps& operator=(const SelfSignedHttps&) = delete;
    bool running() const { return pid_ > 0; }
    std::string base_url() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
    std::string folder_;
    int pid_ = -1;
    std::uint16_t port_ = 0;
};

// "GET /sites -> 200 (143 ms)" with the milliseconds replaced by "N".
std::string without_millis(const std::string& message);

}  // namespace pm::test
