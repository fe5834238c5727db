// The strict JSON text reader under every API record: a pull reader over a
// reply body, in memory or arriving in chunks, that decodes strings, tells
// integers from floating-point numbers, skips whole values without building
// them, keeps the depth budget of a reply and words its failures with the
// line and column where it stopped.
#pragma once

#include "app/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace pm {

// Why a read failed. From JSON text the message ends with the position,
// " at line L column C"; from a parsed value it has none.
struct DecodeError {
    std::string message;
    // The reply stream itself broke (time-out, lost connection) while reading.
    bool stream_failure = false;
};

// A whole record or the failure of its read; never a part of a record.
template <class T>
class ReadResult : public Result<T, DecodeError> {
public:
    using Result<T, DecodeError>::Result;
};

// One chunk of a reply body as it arrives. `bytes` stay valid until the next
// call; an empty `bytes` with an empty `failure` is the end of the body; a
// non-empty `failure` is the stream's own failure (the read ends with it).
struct JsonChunk {
    std::string_view bytes;
    std::string failure;
};
using JsonSource = std::function<JsonChunk()>;

// A JSON number as written: a non-negative integer, a negative integer, or a
// floating-point number (a fraction, an exponent, -0, or an integer too large
// for 64 bits).
struct JsonNumber {
    enum class Kind { unsigned_integer, signed_integer, floating };
    Kind kind = Kind::unsigned_integer;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double f = 0.0;
};

// The value of a decimal number text (an optional "-", digits, a fraction,
// an exponent, or the words inf, infinity and nan in any case), read whole:
// too large gives an infinity, too small a zero; nothing for another text.
std::optional<double> decimal_value(std::string_view text);

// A body from its first significant byte: a leading UTF-8 byte-order mark
// and the white space JSON allows around a value skipped. Whatever tells a
// JSON body by its first character looks at this.
std::string_view json_body_start(std::string_view body);

// "integer `5`", "floating point `1.5`": how a failure names a number found.
std::string describe_number(const JsonNumber& n);
// "null", "boolean `true`", "string \"abc\"", "sequence", "map", ...
std::string describe_json_value(const nlohmann::json& v);

class JsonReader {
public:
    static constexpr int kDepthBudget = 128;

    explicit JsonReader(std::string_view text);
    explicit JsonReader(JsonSource source);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // The next byte after white space (space, tab, line feed, carriage
    // return), not taken; -1 at the end of the input.
    int peek();
    // Takes the byte that peek() gave.
    void bump() { ++cur_; }

    // At an object or array about to be entered: takes one unit of the depth
    // budget ("recursion limit exceeded" when none is left). leave() gives it back.
    bool enter();
    void leave() { ++depth_left_; }

    enum class Next { item, end, failed };
    // After "{" (first true) or a member's value: the next key, or the end
    // of the object ("}" taken). The key is decoded and stays valid until the
    // reader moves on; with decode_key false it is skipped and left empty.
    Next next_member(bool& first, std::string_view& key, bool decode_key = true);
    // After "[" (first true) or an element: the start of the next element,
    // or the end of the array ("]" taken).
    Next next_element(bool& first);
    bool expect_colon();

    // Each at the first byte of its token.
    bool read_string(std::string_view& out);  // valid until the reader moves on
    bool read_number(JsonNumber& out, bool convert = true);
    bool read_bool(bool& out);
    bool read_null();

    // Skips one whole value without building it, whatever its nesting.
    bool skip_value();
    // Reads one whole value as a parsed JSON value, within the depth budget.
    bool read_any(nlohmann::json& out);
    // Only white space may follow the top value.
    bool expect_end();

    // Failures: they keep the first message and always return false.
    bool fail(std::string_view message);       // where reading stands
    bool fail_peek(std::string_view message);  // at the byte peek() gave
    // "invalid type: <what is there>, expected <expected>", reading the
    // value found to name it.
    bool fail_invalid_type(std::string_view expected);
    bool fail_invalid_value(const JsonNumber& found, std::string_view expected);

    bool failed() const { return failed_; }
    const DecodeError& error() const { return error_; }

private:
    bool refill();
    int peek_raw() { return cur_ != end_ || refill() ? static_cast<unsigned char>(*cur_) : -1; }
    bool fail_at(const char* where, std::string_view message);
    Next next_item(bool& first, char close);
    bool read_string_slow(const char* start, unsigned char high);
    bool read_escape(std::string* out);
    bool read_hex4(unsigned& out);
    bool skip_string();
    bool read_literal(std::string_view word);
    bool skip_scalar(int c);
    bool read_any_within_budget(nlohmann::json& out);

    const char* cur_ = nullptr;
    const char* end_ = nullptr;
    const char* chunk_begin_ = nullptr;
    JsonSource source_;
    std::string stream_failure_;
    bool ended_ = false;
    // Position of chunk_begin_: its line (from 1) and the bytes of that line before it.
    std::size_t line_ = 1;
    std::size_t column_ = 0;
    int depth_left_ = kDepthBudget;
    std::string scratch_;     // strings with escapes or spread over chunks
    std::string number_;      // a number spread over chunks
    std::string open_;        // containers open while skipping
    bool failed_ = false;
    DecodeError error_;
};

inline int JsonReader::peek() {
    for (;;) {
        while (cur_ != end_) {
            const unsigned char c = static_cast<unsigned char>(*cur_);
            if (c > ' ' || (c != ' ' && c != '\n' && c != '\t' && c != '\r')) return c;
            ++cur_;
        }
        if (!refill()) return -1;
    }
}

}  // namespace pm
