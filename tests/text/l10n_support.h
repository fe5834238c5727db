// brand.json places for the localisation tests.
#pragma once

#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

extern char** environ;

namespace pm::test {

// brand.json places under the test's control: the configuration folder in a
// private folder, and an APPIMAGE that names a stand-in program in another
// (its folder is not a place of brand.json: only the running program's is).
struct BrandPlaces {
    TempDir appimage_dir;
    TempDir config_home;
    ScopedEnv appimage{"APPIMAGE", appimage_dir.write("pivomark", "")};
    ScopedEnv xdg{"XDG_CONFIG_HOME", config_home.path()};

    void in_config_folder(const std::string& json) const { config_home.write("Pivomark/brand.json", json); }
    void beside_appimage(const std::string& json) const { appimage_dir.write("brand.json", json); }
};

// The variable that marks a copy of the test program started by
// run_in_program_copy.
inline constexpr const char* PROGRAM_COPY_ENV = "PM_TEST_PROGRAM_COPY";

// Whether this run is such a copy: the folder that holds the running
// program is then a private one, the test's own to write in.
inline bool in_program_copy() { return std::getenv(PROGRAM_COPY_ENV) != nullptr; }

// The folder of the running program.
inline std::string running_program_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// Copies this test program into a private folder and runs there the tests
// that `filter` names; their exit status (0 when they all passed).
inline int run_in_program_copy(const std::string& filter) {
    TempDir dir;
    const std::string copy = dir.file("copy_tests");
    std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe"), copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(PROGRAM_COPY_ENV) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter_arg = "--gtest_filter=" + filter;
    char* argv[] = {const_cast<char*>(copy.c_str()), filter_arg.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, copy.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pm::test
