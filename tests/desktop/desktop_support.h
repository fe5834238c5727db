// Helpers of the desktop-integration tests: the log this test program
// writes, and waiting for something another thread does.
#pragma once

#include <string>

#include "event_wait.h"

namespace pm::test {

// Everything logged so far by this test program.
std::string log_text();

// How many times `text` occurs in the log.
size_t log_count(const std::string& text);

}  // namespace pm::test
