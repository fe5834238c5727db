// What every fuzz target shares: the input read as a selector byte and
// pieces cut at a separator, so that one input can hold several texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pm::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The first byte (0 when none), taken off the input.
    std::uint8_t take_byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    // The bytes up to the next 0xFF (or the end), taken off the input.
    std::string_view take_piece() {
        const std::size_t cut = rest_.find('\xFF');
        const std::string_view piece = rest_.substr(0, cut);
        rest_.remove_prefix(cut == std::string_view::npos ? rest_.size() : cut + 1);
        return piece;
    }

    // Every piece left.
    std::vector<std::string> take_pieces() {
        std::vector<std::string> out;
        while (!rest_.empty()) out.emplace_back(take_piece());
        return out;
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// A fault the sanitizers cannot see (a broken promise of the code under
// test): ends the run so that libFuzzer keeps the input.
[[noreturn]] inline void found(const char* what) {
    __builtin_fprintf(stderr, "fuzz finding: %s\n", what);
    __builtin_trap();
}

}  // namespace pm::fuzz
