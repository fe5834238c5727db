#include "update_support.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/fileio.h"
#include "app/logger.h"
#include "text/sha256.h"
#include "ui/pictures/pictures_results.h"

extern char** environ;

namespace pm::test {
namespace {

// Private XDG folders, the log and one QGuiApplication for the whole program.
class UpdateTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            saved_.push_back(std::make_unique<ScopedEnv>(name, folder_.path() + "/" + name));
        start_logging();
        static int argc = 1;
        static char name[] = "update_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        // A worker a test left decoding runs the application's image code.
        end_picture_decoding();
        delete app_;
        app_ = nullptr;
        saved_.clear();
    }

private:
    TempDir folder_;
    std::vector<std::unique_ptr<ScopedEnv>> saved_;
    QGuiApplication* app_ = nullptr;
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new UpdateTestEnvironment);

// The certificate authority and the server's certificate, made once.
struct Certificates {
    TempDir dir;
    std::string ca, cert, key;
    Certificates() {
        ca = dir.file("ca.pem");
        cert = dir.file("server.pem");
        key = dir.file("server.key");
        const std::string ca_key = dir.file("ca.key"), csr = dir.file("server.csr");
        const std::string ext = dir.write("ext.cnf", "subjectAltName=DNS:localhost\n");
        const std::vector<std::vector<std::string>> steps = {
            {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", ca_key, "-out", ca, "-days", "2", "-subj", "/CN=Pivomark test authority"},
            {"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
             "-out", csr, "-subj", "/CN=localhost"},
            {"openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
             "-days", "2", "-extfile", ext},
        };
        for (const auto& step : steps)
            if (run_tool(step).status != 0) throw std::runtime_error("openssl could not make the test certificates");
    }
};

Certificates& certificates() {
    static Certificates* c = new Certificates;
    return *c;
}

}  // namespace

std::string log_text() {
    auto folder = log_folder();
    if (!folder) return {};
    return read_file(*folder + "/pm-desktop-" + utc_date_and_time().date + ".log").value_or("");
}

std::string sha256_hex(const std::string& bytes) {
    const auto digest = sha256_bytes(bytes);
    return hex_lower(digest.data(), digest.size());
}

fakeapi::Reply bytes_reply(int status, std::string body, std::vector<fakeapi::Header> headers) {
    fakeapi::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

std::string write_script(const TempDir& dir, const std::string& name, const std::string& body) {
    const std::string path = dir.write(name, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
    return path;
}

HttpsFileServer::HttpsFileServer() {
    Certificates& c = certificates();
    const std::string out = files_.file(".server-output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, files_.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> words = {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", c.cert,
                                      "-key", c.key, "-WWW", "-naccept", "1000"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("openssl s_server could not start");
    pid_ = pid;
    for (int i = 0; i < 500 && port_ == 0; ++i) {
        const std::string text = read_file(out).value_or("");
        const size_t at = text.find("ACCEPT 127.0.0.1:");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            port_ = std::atoi(text.c_str() + at + 17);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port_ == 0) throw std::runtime_error("openssl s_server gave no port");
}

HttpsFileServer::~HttpsFileServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string HttpsFileServer::serve(const std::string& name, const std::string& bytes) {
    files_.write(name, bytes);
    return url(name);
}

std::string HttpsFileServer::url(const std::string& name) const {
    return "https://localhost:" + std::to_string(port_) + "/" + name;
}

std::string HttpsFileServer::ca_file() { return certificates().ca; }

UpdateClock FakeClock::clock() {
    return UpdateClock{[this] {
                           std::lock_guard lock(mutex);
                           return now;
                       },
                       [this] {
                           std::lock_guard lock(mutex);
                           return today;
                       },
                       [this](std::chrono::seconds d) {
                           std::lock_guard lock(mutex);
                           sleeps.push_back(d.count());
                           now += static_cast<uint64_t>(d.count());
                       }};
}

}  // namespace pm::test
