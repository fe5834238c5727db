#include "run_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pm::test {

TempHome::TempHome() {
    char tmpl[] = "/tmp/pm-e2e-XXXXXX";
    path_ = mkdtemp(tmpl);
}

TempHome::~TempHome() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::map<std::string, std::string> TempHome::env() const {
    return {{"HOME", path_},
            {"XDG_CONFIG_HOME", path_ + "/config"},
            {"XDG_DATA_HOME", path_ + "/data"},
            {"XDG_CACHE_HOME", path_ + "/cache"},
            {"XDG_RUNTIME_DIR", path_},
            {"TMPDIR", path_},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QT_QUICK_BACKEND", "software"},
            {"PM_NO_UPDATE", "1"},
            {"PM_NO_STATS", "1"}};
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string read_day_log(const std::string& config_dir) {
    std::string folder = config_dir + "/Pivomark/logs";
    for (const auto& e : std::filesystem::directory_iterator(folder)) return slurp(e.path().string());
    return {};
}

RunResult run_program(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                      std::chrono::milliseconds timeout, const std::string& until) {
    return run_program_file(PM_PROGRAM, args, env, timeout, until);
}

RunResult run_program_file(const std::string& program_file, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& env, std::chrono::milliseconds timeout,
                           const std::string& until) {
    char out_tmpl[] = "/tmp/pm-e2e-out-XXXXXX";
    char err_tmpl[] = "/tmp/pm-e2e-err-XXXXXX";
    int out_fd = mkstemp(out_tmpl);
    int err_fd = mkstemp(err_tmpl);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out_fd, 1);
        dup2(err_fd, 2);
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv;
        std::string program = program_file;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    RunResult r;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        struct stat st {};
        bool reached = !until.empty() && stat(until.c_str(), &st) == 0;
        // The program writes the awaited file whole, by a rename: once it
        // exists, it is complete.
        if (reached || std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    close(out_fd);
    close(err_fd);
    r.out = slurp(out_tmpl);
    r.err = slurp(err_tmpl);
    unlink(out_tmpl);
    unlink(err_tmpl);
    return r;
}

}  // namespace pm::test
