// Unicode primitives for UTF-8 text: walking code points, the Alphabetic
// and White_Space properties, and the full lower- and upper-case mappings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pm {

// Decodes the code point that starts at s[i] and moves i past it. A byte
// that does not start a well-formed sequence decodes as U+FFFD and moves
// i by one.
char32_t next_code_point(std::string_view s, size_t& i);

// Appends the UTF-8 form of c.
void append_utf8(std::string& out, char32_t c);

// True when s is well-formed UTF-8 (no overlong forms, no surrogates).
bool is_valid_utf8(std::string_view s);

// The bytes as UTF-8, each byte that starts no well-formed sequence
// replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// s without its NUL bytes, for what stops reading at the first one (Pango,
// C strings of GTK and WebKit).
std::string without_nul(std::string_view s);

// A control character: C0 (below U+0020), DEL or C1 (U+0080 to U+009F).
constexpr bool is_control_char(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The embeddings, overrides and isolates of bidirectional text (U+202A to
// U+202E, U+2066 to U+2069): in a text from outside they reorder what
// follows, so that "\u202Egnp.exe" reads as "exe.png".
bool is_bidi_control(char32_t c);
// s without its bidirectional controls: a text from outside shown on its
// own (a subject, a badge, a date) reads in the order it is written.
std::string without_bidi_controls(std::string_view s);
// s without its bidirectional controls, between U+2068 and U+2069 (a first
// strong isolate): a text from outside put inside a sentence takes its own
// direction and leaves the sentence's order alone.
std::string bidi_isolated(std::string_view s);

// The longest start of s of at most max_bytes that ends between two
// characters.
std::string_view utf8_prefix(std::string_view s, std::size_t max_bytes);
// The first `count` characters (code points) of s.
std::string first_chars(std::string_view s, std::size_t count);

// The Unicode Alphabetic property.
bool is_alphabetic(char32_t c);

// The Unicode White_Space property.
bool is_white_space(char32_t c);

// True when s holds an alphabetic character (ASCII letter or, from U+00AA
// on, any Unicode alphabetic character).
bool has_alphabetic(std::string_view s);

// s without Unicode white space at either end, at its start, at its end.
std::string_view trim_white_space(std::string_view s);
std::string_view trim_start_white_space(std::string_view s);
std::string_view trim_end_white_space(std::string_view s);

// The full lower-case mapping of s (İ gives two code points).
std::string to_lower_full(std::string_view s);

// The full upper-case mapping of one code point (ß gives SS), of a text.
std::string to_upper_full(char32_t c);
std::string to_upper_full(std::string_view s);

}  // namespace pm
