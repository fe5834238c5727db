#include "richtext/richtext_helpers.h"

#include <array>
#include <cstdint>
#include <utility>

#include "richtext/richtext_links.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

// The names every reader knows: those the assistant writes in its answers,
// in the order an answer's text replaces them ("&amp;" last, so that a text
// is decoded once only).
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> NAMED_REFERENCES = {{
    {"nbsp", " "},        {"quot", "\""},       {"apos", "'"},        {"lt", "<"},           {"gt", ">"},
    {"rsquo", "\u2019"},  {"lsquo", "\u2018"},  {"eacute", "\u00E9"}, {"egrave", "\u00E8"}, {"ecirc", "\u00EA"},
    {"agrave", "\u00E0"}, {"acirc", "\u00E2"},  {"ccedil", "\u00E7"}, {"ocirc", "\u00F4"},  {"ucirc", "\u00FB"},
    {"ugrave", "\u00F9"}, {"icirc", "\u00EE"},  {"iuml", "\u00EF"},   {"euml", "\u00EB"},   {"Eacute", "\u00C9"},
    {"hellip", "\u2026"}, {"mdash", "\u2014"},  {"ndash", "\u2013"},  {"euro", "\u20AC"},   {"laquo", "\u00AB"},
    {"raquo", "\u00BB"},  {"amp", "&"},
}};

// The further names of e-mails and the support chat (their footers'
// separators and signs); an assistant's answer shows them as written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> MAIL_REFERENCES = {{
    {"copy", "\u00A9"}, {"middot", "\u00B7"}, {"bull", "\u2022"}, {"reg", "\u00AE"}, {"trade", "\u2122"},
}};

std::optional<std::string_view> named_reference(std::string_view name, EntityReading reading) {
    for (const auto& [reference, replacement] : NAMED_REFERENCES)
        if (reference == name) return replacement;
    if (reading == EntityReading::strict) return std::nullopt;
    for (const auto& [reference, replacement] : MAIL_REFERENCES)
        if (reference == name) return replacement;
    return std::nullopt;
}

int digit_value(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// "#x41", "#X+41", "#65", "#+65": the scalar value, else nothing.
std::optional<char32_t> numeric_reference(std::string_view name) {
    if (!name.starts_with('#')) return std::nullopt;
    name.remove_prefix(1);
    int base = 10;
    if (name.starts_with('x') || name.starts_with('X')) {
        base = 16;
        name.remove_prefix(1);
    }
    if (name.starts_with('+')) name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : name) {
        const int d = digit_value(c, base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        if (value > 0x10FFFF) return std::nullopt;
    }
    if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;
    return static_cast<char32_t>(value);
}

bool is_tag_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// A whole number from 0 to 255 with an optional "+".
std::optional<int> colour_component(std::string_view piece) {
    piece = trim_white_space(piece);
    if (piece.starts_with('+')) piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    int value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 255) return std::nullopt;
    }
    return value;
}

bool is_hex_colour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return false;
    for (char c : text.substr(1))
        if (digit_value(c, 16) < 0) return false;
    return true;
}

}  // namespace

namespace {

// At text[at], the "&#" of a strict numeric reference: its length, with
// its character when the number is a scalar value; nothing when the text
// there is no reference.
struct StrictReference {
    size_t length = 0;
    std::optional<char32_t> character;
};
std::optional<StrictReference> strict_numeric_reference(std::string_view text, size_t at) {
    size_t p = at + 2;
    const bool hex = p < text.size() && text[p] == 'x';
    if (hex) ++p;
    const size_t digits = p;
    while (p < text.size() && digit_value(text[p], 16) >= 0) ++p;
    // "&#x;" has no digits after its "x": its "x" is no hexadecimal digit.
    if (p == digits || p >= text.size() || text[p] != ';') return std::nullopt;
    std::uint64_t value = 0;
    bool readable = true;
    for (size_t d = digits; d < p && readable; ++d) {
        const int v = digit_value(text[d], hex ? 16 : 10);
        readable = v >= 0 && (value = value * (hex ? 16 : 10) + static_cast<unsigned>(v)) <= 0xFFFFFFFFu;
    }
    StrictReference r{p + 1 - at, std::nullopt};
    if (readable && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF))
        r.character = static_cast<char32_t>(value);
    return r;
}

}  // namespace

namespace {

// An answer's references: first every numeric one over the whole text,
// then each name in turn over the whole text, so that a number written
// for "&" joins the name after it ("&#38;lt;" reads "<").
std::string decode_answer_references(std::string_view text) {
    std::string numbers;
    numbers.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const std::optional<StrictReference> r =
            text.substr(i, 2) == "&#" ? strict_numeric_reference(text, i) : std::nullopt;
        if (!r) {
            numbers.push_back(text[i]);
            continue;
        }
        if (r->character) append_utf8(numbers, *r->character);
        i += r->length - 1;
    }
    for (const auto& [name, replacement] : NAMED_REFERENCES)
        replace_all(numbers, "&" + std::string(name) + ";", replacement);
    return numbers;
}

}  // namespace

std::string decode_html_entities(std::string_view text, EntityReading reading) {
    if (reading == EntityReading::strict) return decode_answer_references(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.push_back(text[i]);
            continue;
        }
        // The name has at most 9 bytes: only that far is looked at.
        const size_t semi = text.substr(i + 1, 10).find(';');
        if (semi != std::string_view::npos) {
            const std::string_view name = text.substr(i + 1, semi);
            bool known = false;
            if (const std::optional<std::string_view> replacement = named_reference(name, reading)) {
                out += *replacement;
                known = true;
            }
            if (!known)
                if (std::optional<char32_t> c = numeric_reference(name)) {
                    append_utf8(out, *c);
                    known = true;
                }
            if (known) {
                i += semi + 1;
                continue;
            }
        }
        out.push_back('&');
    }
    return out;
}

std::optional<std::string> html_attribute_value(std::string_view tag_inside, std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::string lower = ascii_lowercase_copy(tag_inside);
    for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        if (at > 0 && !is_tag_space(lower[at - 1])) continue;
        size_t p = at + name.size();
        while (p < lower.size() && is_tag_space(lower[p])) ++p;
        if (p >= lower.size() || lower[p] != '=') continue;
        ++p;
        while (p < lower.size() && is_tag_space(lower[p])) ++p;
        size_t start = p;
        size_t end;
        if (p < lower.size() && (lower[p] == '"' || lower[p] == '\'')) {
            start = p + 1;
            end = lower.find(lower[p], start);
            if (end == std::string::npos) end = lower.size();
        } else {
            end = start;
            while (end < lower.size() && !is_tag_space(lower[end]) && lower[end] != '>') ++end;
        }
        return decode_html_entities(tag_inside.substr(start, end - start));
    }
    return std::nullopt;
}

std::optional<std::string> css_color_to_hex(std::string_view value) {
    value = trim_white_space(value);
    while (value.ends_with(';')) value.remove_suffix(1);
    const std::string colour = ascii_lowercase_copy(trim_white_space(value));
    if (colour.empty()) return std::nullopt;
    if (is_hex_colour(colour)) return colour;
    if (colour.starts_with("rgb(") && colour.ends_with(')')) {
        std::string_view inside = std::string_view(colour).substr(4, colour.size() - 5);
        std::string hex = "#";
        int read = 0;
        while (true) {
            const size_t comma = inside.find(',');
            if (std::optional<int> c = colour_component(inside.substr(0, comma))) {
                if (++read > 3) return std::nullopt;
                static constexpr char DIGITS[] = "0123456789abcdef";
                hex += DIGITS[*c >> 4];
                hex += DIGITS[*c & 15];
            }
            if (comma == std::string_view::npos) break;
            inside.remove_prefix(comma + 1);
        }
        if (read != 3) return std::nullopt;
        return hex;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> NAMES = {{
        {"red", "#dc2626"},
        {"green", "#16a34a"},
        {"blue", "#2563eb"},
        {"orange", "#ea580c"},
        {"purple", "#7c3aed"},
        {"teal", "#0f766e"},
        {"gray", "#6b7280"},
        {"grey", "#6b7280"},
        {"black", "#111827"},
        {"navy", "#1e3a8a"},
        {"darkred", "#991b1b"},
        {"darkgreen", "#166534"},
    }};
    for (const auto& [name, hex] : NAMES)
        if (name == colour) return std::string(hex);
    return std::nullopt;
}

std::optional<std::string> accept_image_url(std::string_view src) {
    src = trim_white_space(src);
    const std::string lower = ascii_lowercase_copy(src);
    if (lower.starts_with("data:") || lower.starts_with("javascript:") || is_tracking_link(lower)) return std::nullopt;
    std::optional<std::string> address = normalize_message_link(src);
    if (!address || !address->starts_with("http") || is_tracking_link(*address))
        return std::nullopt;
    return address;
}

}  // namespace pm
