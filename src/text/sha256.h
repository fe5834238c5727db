// SHA-256 (FIPS 180-4): the digest that checks an update's package, names
// the picture cache's files and seeds the usage report's identifiers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pm {

using Sha256Digest = std::array<unsigned char, 32>;

// A digest over bytes given in any number of calls, of any sizes.
class Sha256 {
public:
    void update(const void* data, size_t size);
    void update(std::string_view bytes) { update(bytes.data(), bytes.size()); }
    // The digest of every byte given so far; more may still be added.
    Sha256Digest finish() const;

private:
    std::array<uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> block_{};  // the bytes not yet compressed
    size_t used_ = 0;                        // how many of block_ hold them
    uint64_t length_ = 0;                    // every byte given, modulo 2^64
};

// SHA-256 of a text.
Sha256Digest sha256_bytes(std::string_view text);

}  // namespace pm
