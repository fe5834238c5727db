// Reading back what the program wrote to its log during a test.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pm::test {

// The log lines written since the watch began, as "LEVEL message" (the
// program must log into a private configuration folder).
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
