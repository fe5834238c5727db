#include "zip_support.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace pm::test {

std::uint32_t le(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

namespace {

// A raw deflate stream inflated; a failed test and nothing when it is not
// one, or does not give `length` bytes.
std::string inflated(const std::string& bytes, std::uint32_t length) {
    std::string out(length, '\0');
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = length;
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    EXPECT_EQ(rc, Z_STREAM_END);
    EXPECT_EQ(z.total_out, length);
    return rc == Z_STREAM_END ? out : std::string();
}

}  // namespace

// The entries of the zip, walked through their local headers, in order,
// inflated where they are deflated.
std::vector<std::pair<std::string, std::string>> zip_entries(const std::string& zip) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t at = 0;
    while (le(zip, at, 4) == 0x04034B50u) {
        const std::uint32_t method = le(zip, at + 8, 2);
        const std::uint32_t size = le(zip, at + 18, 4);
        const std::uint32_t length = le(zip, at + 22, 4);
        const std::uint32_t name_len = le(zip, at + 26, 2);
        std::string name = zip.substr(at + 30, name_len);
        std::string bytes = zip.substr(at + 30 + name_len, size);
        EXPECT_TRUE(method == 0 || method == 8) << name;
        if (method == 0) {
            EXPECT_EQ(size, length) << name;
        }
        entries.emplace_back(std::move(name), method == 8 ? inflated(bytes, length) : std::move(bytes));
        at += 30 + name_len + size;
    }
    return entries;
}

std::string entry(const std::string& zip, const std::string& name) {
    for (auto& [n, content] : zip_entries(zip))
        if (n == name) return content;
    ADD_FAILURE() << "no entry " << name;
    return {};
}

}  // namespace pm::test
