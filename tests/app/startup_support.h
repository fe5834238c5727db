// Helpers of the start-up tests: the shared private folder and environment
// helpers, and small file utilities.
#pragma once

#include <string>

#include "test_support.h"

namespace pm::test {

// Writes a whole file, creating missing folders; throws on failure.
void put_file(const std::string& path, const std::string& bytes);

bool file_exists(const std::string& path);

}  // namespace pm::test
