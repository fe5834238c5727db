// Reading back what the program wrote to its log during a test.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pm::test {

// The log lines written since the watch began, as "LEVEL message": those
// of the file the logger writes, else of the day's file in the current
// configuration folder (which must be a private one).
class LogWatch {
public:
    LogWatch();
    std::vector<std::string> lines() const;
    // The lines that begin with `prefix` ("WARN session: ...").
    std::vector<std::string> lines_starting(const std::string& prefix) const;

private:
    std::string file_;
    std::size_t start_ = 0;
};

}  // namespace pm::test
