#include "log_watch.h"

#include <filesystem>
#include <fstream>

#include "app/logger.h"

namespace pm::test {

namespace {

// The day's log the logger holds open, through its descriptor: the logger
// keeps the folder it started in, which an earlier test may have set (and
// removed since), whatever the configuration folder is now.
std::string open_log_file() {
    const std::string name = "/pm-desktop-" + utc_date_and_time().date + ".log";
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(entry.path(), ec).string();
        if (!ec && (target.ends_with(name) || target.ends_with(name + " (deleted)"))) return entry.path().string();
    }
    return {};
}

}  // namespace

LogWatch::LogWatch() {
    file_ = open_log_file();
    if (file_.empty())
        if (auto folder = log_folder()) file_ = *folder + "/pm-desktop-" + utc_date_and_time().date + ".log";
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    if (in) start_ = static_cast<std::size_t>(in.tellg());
}

std::vector<std::string> LogWatch::lines() const {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(start_));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        // "<date> <time> UTC [LEVEL] message" -> "LEVEL message"
        const std::size_t open = line.find(" UTC [");
        const std::size_t close = line.find("] ", open);
        if (open != std::string::npos && close != std::string::npos)
            out.push_back(line.substr(open + 6, close - open - 6) + " " + line.substr(close + 2));
    }
    return out;
}

std::vector<std::string> LogWatch::lines_starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (std::string& line : lines())
        if (line.rfind(prefix, 0) == 0) out.push_back(std::move(line));
    return out;
}

}  // namespace pm::test
