#include "desktop_support.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/fileio.h"
#include "app/logger.h"
#include "test_support.h"

namespace pm::test {
namespace {

std::string& log_path() {
    static std::string path;
    return path;
}

// The program's log goes to a private folder of its own for the whole run,
// whatever the tests do with XDG_CONFIG_HOME afterwards.
class LogEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static char folder[] = "/tmp/pm-desktop-log-XXXXXX";
        if (!mkdtemp(folder)) return;
        ScopedEnv config("XDG_CONFIG_HOME", std::string(folder));
        start_logging();
        if (auto logs = log_folder()) log_path() = *logs + "/pm-desktop-" + utc_date_and_time().date + ".log";
        folder_ = folder;
    }
    void TearDown() override {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new LogEnvironment);

}  // namespace

std::string log_text() { return read_file(log_path()).value_or(""); }

size_t log_count(const std::string& text) {
    std::string log = log_text();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
    return n;
}

}  // namespace pm::test
