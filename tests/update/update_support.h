// What the updater's tests share: private XDG folders and the log for the
// whole test program, a small HTTPS file server trusted through a private
// certificate authority, small stand-in programs, and a clock that never
// really waits.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "fake_api.h"
#include "update/selfupdate.h"
#include "test_support.h"

namespace pm::test {

// The text of today's log file of this test program.
std::string log_text();

// SHA-256 of bytes as 64 lower-case hexadecimal digits.
std::string sha256_hex(const std::string& bytes);

// A reply of the stand-in service with a body of any bytes.
fakeapi::Reply bytes_reply(int status, std::string body, std::vector<fakeapi::Header> headers = {});

// Writes an executable shell script (mode 0755) and returns its path.
std::string write_script(const TempDir& dir, const std::string& name, const std::string& body);

// An HTTPS server on 127.0.0.1 that serves the files of its own private
// folder (openssl s_server -WWW), with a certificate for "localhost" from a
// certificate authority made for this test program.
class HttpsFileServer {
public:
    HttpsFileServer();
    ~HttpsFileServer();
    HttpsFileServer(const HttpsFileServer&) = delete;
    HttpsFileServer& operator=(const HttpsFileServer&) = delete;

    // Puts a file where the server serves it; returns its https URL.
    std::string serve(const std::string& name, const std::string& bytes);
    std::string url(const std::string& name) const;
    // The certificate authority's file, to trust in the download options.
    static std::string ca_file();

private:
    TempDir files_;
    int pid_ = -1;
    int port_ = 0;
};

// A clock for the scheduler and the confirmation: set by the test, sleeps
// recorded (and added to the time) instead of waited.
struct FakeClock {
    std::mutex mutex;
    uint64_t now = 0;
    std::string today = "2025-03-07";
    std::vector<int64_t> sleeps;

    UpdateClock clock();
};

}  // namespace pm::test
