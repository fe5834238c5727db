#include "exec_support.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "api/http.h"
#include "app/logger.h"
#include "test_support.h"

extern char** environ;

namespace pm::test {
namespace {

bool accepts_connections(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

std::string log_file_now() {
    return *log_folder() + "/pm-desktop-" + utc_date_and_time().date + ".log";
}

// The whole test program logs into a private configuration folder.
class PrivateLog : public ::testing::Environment {
public:
    void SetUp() override {
        config_ = std::make_unique<TempDir>();
        env_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", config_->path());
        start_logging();
    }
    void TearDown() override {
        env_.reset();
        config_.reset();
    }

private:
    std::unique_ptr<TempDir> config_;
    std::unique_ptr<ScopedEnv> env_;
};

[[maybe_unused]] ::testing::Environment* const private_log = ::testing::AddGlobalTestEnvironment(new PrivateLog);

}  // namespace

ApiContext context_with(const std::string& api_base, const HttpAgent& agent) {
    ApiContext context = new_api_client(api_base);
    auto own = std::make_shared<HttpAgent>(agent);
    if (!own->share) own->share = new_http_share();
    context.agent = std::move(own);
    return context;
}

ApiContext context_for(const fakeapi::FakeApi& server, double overall_timeout_seconds) {
    HttpAgent agent;
    agent.user_agent = std::string(API_USER_AGENT);
    agent.overall_timeout = HttpAgent::Seconds(overall_timeout_seconds);
    return context_with(server.base_url(), agent);
}

ApiContext demo_context_for(const fakeapi::FakeApi& server) {
    ApiContext ctx = context_for(server);
    ctx.demo = true;
    return ctx;
}

LogTail::LogTail() : file_(log_file_now()) {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    if (in) offset_ = static_cast<std::size_t>(in.tellg());
}

std::vector<LogEntry> LogTail::lines() const {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset_));
    std::vector<LogEntry> out;
    std::string line;
    // "<date> <time> UTC [<level>] <message>"
    while (std::getline(in, line)) {
        const std::size_t open = line.find(" UTC [");
        const std::size_t close = line.find("] ", open);
        if (open == std::string::npos || close == std::string::npos) continue;
        out.push_back({line.substr(open + 6, close - open - 6), line.substr(close + 2)});
    }
    return out;
}

SelfSignedHttps::SelfSignedHttps() {
    std::string folder = std::filesystem::temp_directory_path().string() + "/pm-tls-XXXXXX";
    if (!mkdtemp(folder.data())) return;
    folder_ = folder;
    const std::string key = folder + "/key.pem", cert = folder + "/cert.pem";
    if (run_tool({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                  "1", "-subj", "/CN=127.0.0.1"})
            .status != 0)
        return;
    port_ = fakeapi::closed_port();
    const std::vector<std::string> argv = {"openssl", "s_server", "-quiet", "-www", "-accept",
                                           "127.0.0.1:" + std::to_string(port_), "-cert", cert, "-key", key};
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "openssl", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return;
    pid_ = pid;
    for (int i = 0; i < 100 && !accepts_connections(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

SelfSignedHttps::~SelfSignedHttps() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

std::string without_millis(const std::string& message) {
    static const std::regex millis(R"(\(\d+ ms\))");
    return std::regex_replace(message, millis, "(N ms)");
}

}  // namespace pm::test
