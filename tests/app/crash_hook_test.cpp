// A fatal error anywhere ends the process with status 101 after one
// "PANIC: " line in the log.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/crash_hook.h"
#include "app/logger.h"

TEST(CrashHookDeathTest, LogsThePanicAndExitsWith101) {
    char tmpl[] = "/tmp/pm-crash-XXXXXX";
    std::string folder = mkdtemp(tmpl);
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must see this folder
    EXPECT_EXIT(
        {
            setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
            pm::start_logging();
            pm::install_crash_hook();
            std::thread([] { throw std::runtime_error("index 7 hors limites\nligne 2"); }).join();
        },
        ::testing::ExitedWithCode(101), "");
    std::string log;
    for (const auto& e : std::filesystem::directory_iterator(folder + "/Pivomark/logs")) {
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        log = ss.str();
    }
    EXPECT_NE(log.find("[ERROR] PANIC: index 7 hors limites ligne 2\n"), std::string::npos) << log;
    std::filesystem::remove_all(folder);
}
