// SHA-256: the published vectors, coreutils' sha256sum on the lengths around
// a block's padding and past 2^32 bits, and the same digest however the
// bytes are handed over.
#include "text/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"
#include "update/selfupdate.h"

namespace pm {
namespace {

std::string hex(const Sha256Digest& digest) { return hex_lower(digest.data(), digest.size()); }

// The digest sha256sum prints, run as argv says.
std::string sha256sum(const std::vector<std::string>& argv) {
    const test::ToolRun run = test::run_tool(argv);
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output.substr(0, 64);
}

// Bytes of every value, 0x00 and 0x80 among them.
std::string varied_bytes(size_t size) {
    std::string out(size, '\0');
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>(i * 37 + 11);
    return out;
}

TEST(Sha256, PublishedVectors) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(sha256_bytes(c.message)), c.digest) << c.message.size() << " bytes";
}

TEST(Sha256, LengthsAroundThePaddingAsSha256sum) {
    test::TempDir dir;
    for (size_t size : {1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129}) {
        const std::string bytes = varied_bytes(size);
        EXPECT_EQ(hex(sha256_bytes(bytes)), sha256sum({"sha256sum", dir.write("message", bytes)})) << size << " bytes";
    }
}

TEST(Sha256, LengthPastTwoToThe32BitsAsSha256sum) {
    // 2^29 bytes are 2^32 bits.
    const size_t size = (size_t{1} << 29) + 100;
    const std::string zeros(1 << 16, '\0');
    Sha256 hasher;
    for (size_t left = size; left > 0;) {
        const size_t n = std::min(left, zeros.size());
        hasher.update(zeros.data(), n);
        left -= n;
    }
    EXPECT_EQ(hex(hasher.finish()),
              sha256sum({"sh", "-c", "head -c \"$0\" /dev/zero | sha256sum", std::to_string(size)}));
}

TEST(Sha256, ChunksOfAnySizeGiveTheWholeDigest) {
    const std::string message = varied_bytes(1000);
    const Sha256Digest whole = sha256_bytes(message);
    for (size_t chunk : {1, 3, 7, 55, 63, 64, 65, 129, 999}) {
        Sha256 hasher;
        for (size_t at = 0; at < message.size(); at += chunk) {
            hasher.update(std::string_view(message).substr(at, chunk));
            hasher.update(nullptr, 0);
        }
        EXPECT_EQ(hasher.finish(), whole) << "chunks of " << chunk;
    }
}

TEST(Sha256, TheDigestSoFarLeavesTheHasherGoing) {
    Sha256 hasher;
    hasher.update("abc");
    EXPECT_EQ(hasher.finish(), sha256_bytes("abc"));
    hasher.update("def");
    EXPECT_EQ(hasher.finish(), sha256_bytes("abcdef"));
}

}  // namespace
}  // namespace pm
