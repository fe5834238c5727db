#include "api/json_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "text/json_quote.h"

namespace pm {
namespace {

// Bytes that a string holds as they are: everything but the quote, the
// backslash and the control characters.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = c >= 0x20 && c != '"' && c != '\\';
    return t;
}();

bool is_digit(int c) { return c >= '0' && c <= '9'; }

bool is_ascii_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p != end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (end - p <= more || p[1] < lo || p[1] > hi) return false;
        for (int k = 2; k <= more; ++k)
            if (!is_continuation(p[k])) return false;
        p += more + 1;
    }
    return true;
}

void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A floating-point number as failure messages write it: every digit, no
// exponent, and ".0" on a whole value ("100.0" for 1e2).
std::string format_floating(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}

// Whether a decimal number too large or too small for a double (from_chars
// said out of range) is too large: its order of magnitude is above 0.
bool magnitude_overflows(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    long long order = 0;
    bool seen_nonzero = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        if (text[i] != '0') seen_nonzero = true;
        if (seen_nonzero) ++order;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            if (seen_nonzero) continue;
            if (text[i] != '0') seen_nonzero = true;
            else --order;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < text.size(); ++i)
            if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    return order + exponent > 0;
}

// A member or element step that ended in a failure, already recorded.
JsonReader::Next stopped(bool) { return JsonReader::Next::failed; }

}  // namespace

std::optional<double> decimal_value(std::string_view text) {
    double d = 0.0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, d);
    if (r.ptr != end || text.empty()) return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        const bool negative = text[0] == '-';
        if (magnitude_overflows(text))
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    if (r.ec != std::errc()) return std::nullopt;
    return d;
}

std::string_view json_body_start(std::string_view body) {
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const size_t first = body.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : body.substr(first);
}

std::string describe_number(const JsonNumber& n) {
    switch (n.kind) {
    case JsonNumber::Kind::unsigned_integer: return "integer `" + std::to_string(n.u) + "`";
    case JsonNumber::Kind::signed_integer: return "integer `" + std::to_string(n.i) + "`";
    case JsonNumber::Kind::floating: break;
    }
    return "floating point `" + format_floating(n.f) + "`";
}

std::string describe_json_value(const nlohmann::json& v) {
    using T = nlohmann::json::value_t;
    switch (v.type()) {
    case T::boolean: return *v.get_ptr<const bool*>() ? "boolean `true`" : "boolean `false`";
    case T::number_unsigned:
        return describe_number({JsonNumber::Kind::unsigned_integer, *v.get_ptr<const std::uint64_t*>(),
                                0, 0.0});
    case T::number_integer:
        return describe_number({JsonNumber::Kind::signed_integer, 0, *v.get_ptr<const std::int64_t*>(),
                                0.0});
    case T::number_float:
        return describe_number({JsonNumber::Kind::floating, 0, 0, *v.get_ptr<const double*>()});
    case T::string: return "string " + json_quoted(*v.get_ptr<const std::string*>());
    case T::array: return "sequence";
    case T::object: return "map";
    case T::binary: return "byte array";
    case T::null:
    case T::discarded: break;
    }
    return "null";
}

JsonReader::JsonReader(std::string_view text)
    : cur_(text.data()), end_(text.data() + text.size()), chunk_begin_(text.data()),
      ended_(true) {}

namespace {

// A reply's body as it arrives, less the UTF-8 byte-order mark it may open
// with, even split over its first chunks. A body that starts like a mark
// and then goes on otherwise is given back whole.
JsonSource without_byte_order_mark(JsonSource source) {
    static constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return [source = std::move(source), matched = size_t{0}, done = false, held = std::string()]() mutable -> JsonChunk {
        for (;;) {
            JsonChunk chunk = source ? source() : JsonChunk{};
            if (done || !chunk.failure.empty() || chunk.bytes.empty()) return chunk;
            const size_t before = matched;  // taken from earlier chunks
            size_t i = 0;
            while (i < chunk.bytes.size() && matched < MARK.size() && chunk.bytes[i] == MARK[matched]) ++i, ++matched;
            if (matched == MARK.size()) {
                done = true;
                chunk.bytes.remove_prefix(i);
                if (chunk.bytes.empty()) continue;
                return chunk;
            }
            if (i == chunk.bytes.size()) continue;  // still a mark's beginning
            done = true;
            if (before == 0) return chunk;
            held.assign(MARK.substr(0, before));
            held.append(chunk.bytes);
            chunk.bytes = held;
            return chunk;
        }
    };
}

}  // namespace

JsonReader::JsonReader(JsonSource source) : source_(without_byte_order_mark(std::move(source))) {}

bool JsonReader::refill() {
    if (ended_) return false;
    // The chunk is used up: carry its lines and columns over.
    for (const char* p = chunk_begin_; p != end_; ++p) {
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end_ - p));
        if (!nl) {
            column_ += static_cast<std::size_t>(end_ - p);
            break;
        }
        ++line_;
        column_ = 0;
        p = static_cast<const char*>(nl);
    }
    chunk_begin_ = cur_ = end_;
    JsonChunk chunk = source_ ? source_() : JsonChunk{};
    if (!chunk.failure.empty() || chunk.bytes.empty()) {
        stream_failure_ = std::move(chunk.failure);
        ended_ = true;
        return false;
    }
    chunk_begin_ = cur_ = chunk.bytes.data();
    end_ = cur_ + chunk.bytes.size();
    return true;
}

bool JsonReader::fail_at(const char* where, std::string_view message) {
    if (failed_) return false;
    failed_ = true;
    std::size_t line = line_, column = column_;
    for (const char* p = chunk_begin_; p != where; ++p) {
        if (*p == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    error_.stream_failure = !stream_failure_.empty();
    error_.message = error_.stream_failure ? stream_failure_ : std::string(message);
    error_.message += " at line " + std::to_string(line) + " column " + std::to_string(column);
    return false;
}

bool JsonReader::fail(std::string_view message) { return fail_at(cur_, message); }

bool JsonReader::fail_peek(std::string_view message) {
    return fail_at(cur_ != end_ ? cur_ + 1 : cur_, message);
}

bool JsonReader::fail_invalid_type(std::string_view expected) {
    const int c = peek();
    std::string found;
    if (c == '"') {
        std::string_view s;
        if (!read_string(s)) return false;
        found = "string " + json_quoted(s);
    } else if (c == 't' || c == 'f') {
        bool b = false;
        if (!read_bool(b)) return false;
        found = b ? "boolean `true`" : "boolean `false`";
    } else if (c == 'n') {
        if (!read_null()) return false;
        found = "null";
    } else if (c == '[') {
        found = "sequence";
    } else if (c == '{') {
        found = "map";
    } else if (c == '-' || is_digit(c)) {
        JsonNumber n;
        if (!read_number(n)) return false;
        found = describe_number(n);
    } else if (c < 0) {
        return fail("EOF while parsing a value");
    } else if (c == '+') {
        return fail_peek("invalid number");  // JSON writes no sign before a positive number
    } else {
        return fail_peek("expected value");
    }
    return fail("invalid type: " + found + ", expected " + std::string(expected));
}

bool JsonReader::fail_invalid_value(const JsonNumber& found, std::string_view expected) {
    return fail("invalid value: " + describe_number(found) + ", expected " + std::string(expected));
}

bool JsonReader::enter() {
    if (--depth_left_ == 0) return fail_peek("recursion limit exceeded");
    return true;
}

// The separators of objects and arrays alike: after the opening bracket
// (first true) or an item, either the closing bracket (taken) or a comma
// and the start of the next item.
JsonReader::Next JsonReader::next_item(bool& first, char close) {
    const bool object = close == '}';
    int c = peek();
    if (c == close) {
        bump();
        return Next::end;
    }
    if (c < 0) return stopped(fail(object ? "EOF while parsing an object" : "EOF while parsing a list"));
    if (!first) {
        if (c != ',') return stopped(fail_peek(object ? "expected `,` or `}`" : "expected `,` or `]`"));
        bump();
        c = peek();
        if (c == close) return stopped(fail_peek("trailing comma"));
        if (c < 0) return stopped(fail("EOF while parsing a value"));
    }
    first = false;
    return Next::item;
}

JsonReader::Next JsonReader::next_member(bool& first, std::string_view& key, bool decode_key) {
    const Next n = next_item(first, '}');
    if (n != Next::item) return n;
    if (peek() != '"') return stopped(fail_peek("key must be a string"));
    key = {};
    const bool ok = decode_key ? read_string(key) : skip_string();
    return ok ? Next::item : Next::failed;
}

JsonReader::Next JsonReader::next_element(bool& first) { return next_item(first, ']'); }

bool JsonReader::expect_colon() {
    const int c = peek();
    if (c == ':') {
        bump();
        return true;
    }
    return fail_peek(c < 0 ? "EOF while parsing an object" : "expected `:`");
}

bool JsonReader::read_string(std::string_view& out) {
    ++cur_;  // the opening quote
    const char* start = cur_;
    unsigned char high = 0;
    while (cur_ != end_) {
        const auto c = static_cast<unsigned char>(*cur_);
        if (!kPlainStringByte[c]) break;
        high |= c;
        ++cur_;
    }
    if (cur_ != end_ && *cur_ == '"') {
        // The common case: no escape, all in this chunk, nothing copied.
        out = std::string_view(start, static_cast<std::size_t>(cur_ - start));
        ++cur_;
        if ((high & 0x80) && !valid_utf8(out)) return fail("invalid unicode code point");
        return true;
    }
    if (!read_string_slow(start, high)) return false;
    out = scratch_;
    return true;
}

bool JsonReader::read_string_slow(const char* start, unsigned char high) {
    scratch_.assign(start, cur_);
    for (;;) {
        if (cur_ == end_ && !refill()) return fail("EOF while parsing a string");
        const char* run = cur_;
        while (cur_ != end_ && kPlainStringByte[static_cast<unsigned char>(*cur_)]) {
            high |= static_cast<unsigned char>(*cur_);
            ++cur_;
        }
        scratch_.append(run, cur_);
        if (cur_ == end_) continue;
        const char c = *cur_;
        if (c == '"') {
            ++cur_;
            break;
        }
        if (c != '\\')
            return fail_peek("control character (\\u0000-\\u001F) found while parsing a string");
        ++cur_;
        if (!read_escape(&scratch_)) return false;
    }
    if ((high & 0x80) && !valid_utf8(scratch_)) return fail("invalid unicode code point");
    return true;
}

bool JsonReader::read_hex4(unsigned& out) {
    out = 0;
    for (int k = 0; k < 4; ++k) {
        const int c = peek_raw();
        if (c < 0) return fail("EOF while parsing a string");
        ++cur_;
        unsigned d;
        if (is_digit(c)) d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
        else return fail("invalid escape");
        out = out * 16 + d;
    }
    return true;
}

// After a backslash. With no output (a value being skipped) the escape is
// checked for its form only.
bool JsonReader::read_escape(std::string* out) {
    const int c = peek_raw();
    if (c < 0) return fail("EOF while parsing a string");
    ++cur_;
    char plain;
    switch (c) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': {
        unsigned cp;
        if (!read_hex4(cp)) return false;
        if (!out) return true;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone leading surrogate in hex escape");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            for (const char expected : {'\\', 'u'}) {
                const int b = peek_raw();
                if (b < 0) return fail("EOF while parsing a string");
                ++cur_;
                if (b != expected) return fail("unexpected end of hex escape");
            }
            unsigned low;
            if (!read_hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("lone leading surrogate in hex escape");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(*out, cp);
        return true;
    }
    default: return fail("invalid escape");
    }
    if (out) *out += plain;
    return true;
}

bool JsonReader::skip_string() {
    ++cur_;
    for (;;) {
        while (cur_ != end_ && kPlainStringByte[static_cast<unsigned char>(*cur_)]) ++cur_;
        if (cur_ == end_) {
            if (!refill()) return fail("EOF while parsing a string");
            continue;
        }
        const char c = *cur_;
        if (c == '"') {
            ++cur_;
            return true;
        }
        if (c != '\\')
            return fail_peek("control character (\\u0000-\\u001F) found while parsing a string");
        ++cur_;
        if (!read_escape(nullptr)) return false;
    }
}

bool JsonReader::read_number(JsonNumber& out, bool convert) {
    number_.clear();
    const char* start = cur_;
    // Takes the current byte; a number that runs over the end of a chunk is
    // copied chunk by chunk.
    auto take = [&] {
        ++cur_;
        if (cur_ == end_) {
            number_.append(start, cur_);
            refill();
            start = cur_;
        }
    };
    auto digit_here = [&] { return cur_ != end_ && is_digit(*cur_); };
    auto next_is_eof = [&] { return cur_ == end_; };

    const bool negative = *cur_ == '-';
    if (negative) take();
    std::uint64_t magnitude = 0;
    bool overflow = false;
    if (next_is_eof()) return fail("EOF while parsing a value");
    if (*cur_ == '0') {
        take();
        if (digit_here()) return fail_peek("invalid number");
    } else if (digit_here()) {
        do {
            const auto d = static_cast<std::uint64_t>(*cur_ - '0');
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
            else if (!overflow) magnitude = magnitude * 10 + d;
            take();
        } while (digit_here());
    } else {
        return fail_peek("invalid number");
    }
    bool floating = false;
    auto digits_after = [&](bool sign_allowed) {
        floating = true;
        take();
        if (sign_allowed && !next_is_eof() && (*cur_ == '+' || *cur_ == '-')) take();
        if (next_is_eof()) return fail("EOF while parsing a value");
        if (!digit_here()) return fail_peek("invalid number");
        do take();
        while (digit_here());
        return true;
    };
    if (!next_is_eof() && *cur_ == '.' && !digits_after(false)) return false;
    if (!next_is_eof() && (*cur_ == 'e' || *cur_ == 'E') && !digits_after(true)) return false;
    // JSON's numbers are decimal: a letter right after one ("0x1F", "12px")
    // makes the whole of it no number.
    if (!next_is_eof() && is_ascii_letter(*cur_)) return fail_peek("invalid number");
    if (!convert) return true;

    if (!floating && !overflow) {
        if (!negative) {
            out = {JsonNumber::Kind::unsigned_integer, magnitude, 0, 0.0};
            return true;
        }
        if (magnitude != 0 && magnitude <= (std::uint64_t{1} << 63)) {
            out = {JsonNumber::Kind::signed_integer, 0, static_cast<std::int64_t>(0 - magnitude),
                   0.0};
            return true;
        }
        // -0 and integers below the signed 64-bit range are floating-point.
    }
    std::string_view text;
    if (number_.empty()) {
        text = std::string_view(start, static_cast<std::size_t>(cur_ - start));
    } else {
        number_.append(start, cur_);
        text = number_;
    }
    const std::optional<double> d = decimal_value(text);
    if (!d || std::isinf(*d)) return fail("number out of range");
    out = {JsonNumber::Kind::floating, 0, 0, *d};
    return true;
}

bool JsonReader::read_literal(std::string_view word) {
    for (const char expected : word) {
        const int c = peek_raw();
        if (c < 0) return fail("EOF while parsing a value");
        ++cur_;
        if (c != static_cast<unsigned char>(expected)) return fail("expected ident");
    }
    return true;
}

bool JsonReader::read_bool(bool& out) {
    out = *cur_ == 't';
    return read_literal(out ? "true" : "false");
}

bool JsonReader::read_null() { return read_literal("null"); }

bool JsonReader::skip_scalar(int c) {
    if (c == '"') return skip_string();
    if (c == 't' || c == 'f') {
        bool ignored;
        return read_bool(ignored);
    }
    if (c == 'n') return read_null();
    if (c == '-' || is_digit(c)) {
        JsonNumber ignored;
        return read_number(ignored, false);
    }
    if (c < 0) return fail("EOF while parsing a value");
    if (c == '+') return fail_peek("invalid number");  // JSON writes no sign before a positive number
    return fail_peek("expected value");
}

bool JsonReader::skip_value() {
    // Iterative, with the open containers on a stack of their brackets: a
    // skipped value has no depth limit and builds nothing.
    open_.clear();
    for (;;) {
        const int c = peek();
        bool first;
        if (c == '{' || c == '[') {
            bump();
            open_ += static_cast<char>(c);
            first = true;
        } else {
            if (!skip_scalar(c)) return false;
            if (open_.empty()) return true;
            first = false;
        }
        // Move on to the next value of the innermost open container.
        for (;;) {
            std::string_view ignored;
            const Next n = open_.back() == '{' ? next_member(first, ignored, false)
                                               : next_element(first);
            if (n == Next::failed) return false;
            if (n == Next::item) {
                if (open_.back() == '{' && !expect_colon()) return false;
                break;
            }
            open_.pop_back();
            if (open_.empty()) return true;
            first = false;
        }
    }
}

bool JsonReader::read_any(nlohmann::json& out) {
    const int c = peek();
    if (c != '{' && c != '[') {
        if (c == '"') {
            std::string_view s;
            if (!read_string(s)) return false;
            out = std::string(s);
        } else if (c == 't' || c == 'f') {
            bool b = false;
            if (!read_bool(b)) return false;
            out = b;
        } else if (c == 'n') {
            if (!read_null()) return false;
            out = nullptr;
        } else if (c == '-' || is_digit(c)) {
            JsonNumber n;
            if (!read_number(n)) return false;
            if (n.kind == JsonNumber::Kind::unsigned_integer) out = n.u;
            else if (n.kind == JsonNumber::Kind::signed_integer) out = n.i;
            else out = n.f;
        } else {
            return skip_scalar(c);  // reports the end of input or the stray byte
        }
        return true;
    }
    if (!enter()) return false;
    bump();
    out = c == '{' ? nlohmann::json::object() : nlohmann::json::array();
    const bool ok = read_any_within_budget(out);
    leave();
    return ok;
}

bool JsonReader::read_any_within_budget(nlohmann::json& out) {
    bool first = true;
    if (out.is_object()) {
        std::string_view key;
        for (;;) {
            const Next n = next_member(first, key);
            if (n != Next::item) return n == Next::end;
            std::string name(key);
            // A key given twice keeps its last value, as a parsed value would.
            if (!expect_colon() || !read_any(out[name])) return false;
        }
    }
    for (;;) {
        const Next n = next_element(first);
        if (n != Next::item) return n == Next::end;
        out.push_back(nullptr);
        if (!read_any(out.back())) return false;
    }
}

bool JsonReader::expect_end() {
    if (peek() < 0) return stream_failure_.empty() || fail("");
    return fail_peek("trailing characters");
}

}  // namespace pm
