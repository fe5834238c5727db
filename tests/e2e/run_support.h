// Starting the built program for end-to-end tests, in a private home.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace pm::test {

struct RunResult {
    int exit_code = -1;  // -1 when it had to be stopped
    std::string out;
    std::string err;
};

// A private folder used as HOME and XDG base for one run; removed at the end.
class TempHome {
public:
    TempHome();
    ~TempHome();
    const std::string& path() const { return path_; }
    std::string config() const { return path_ + "/config"; }
    std::map<std::string, std::string> env() const;

private:
    std::string path_;
};

// Runs the program with the arguments and extra environment; stops it when
// `until` exists as a file (checked every 50 ms) or after the time-out.
RunResult run_program(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                      std::chrono::milliseconds timeout, const std::string& until = "");
// The same for the program file at `program` (an installed copy).
RunResult run_program_file(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& env, std::chrono::milliseconds timeout,
                           const std::string& until = "");

// The text of a file, "" when it cannot be read.
std::string slurp(const std::string& path);

// The only log file of a config folder, read whole.
std::string read_day_log(const std::string& config_dir);

}  // namespace pm::test
