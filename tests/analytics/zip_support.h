// Reading back the zip containers of the Excel exports: their entries in
// order, inflated where they are deflated.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pm::test {

// The little-endian number of `width` bytes at `at`.
std::uint32_t le(const std::string& bytes, std::size_t at, int width);

// The entries (name, content), walked through their local headers; a failed
// test for an entry neither stored nor deflated, or that does not inflate
// to its recorded length.
std::vector<std::pair<std::string, std::string>> zip_entries(const std::string& zip);

// The content of the entry `name`; a failed test and nothing when missing.
std::string entry(const std::string& zip, const std::string& name);

}  // namespace pm::test
