// Helpers of the desktop-integration tests: the log this test program
// writes, and waiting for something another thread does.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace pm::test {

// Everything logged so far by this test program.
std::string log_text();

// How many times `text` occurs in the log.
size_t log_count(const std::string& text);

// Polls `done` (processing Qt events in between) until it is true or the
// time is up; its last answer.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace pm::test
