#include "exec_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "api/http.h"
#include "logger.h"
#include "test_support.h"

namespace pm::test {
namespace {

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

std::string without_millis(const std::string& message) {
    static const std::regex millis(R"(\(\d+ ms\))");
    return std::regex_replace(message, millis, "(N ms)");
}

}  // namespace pm::test
