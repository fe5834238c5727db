#include "text/text.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "text/unicode.h"

namespace pm {
namespace {

bool is_control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// The pieces of `text` between the characters for which `is_separator`
// holds, each trimmed of Unicode white space; empty pieces are dropped.
template <typename Pred>
std::vector<std::string_view> split_trimmed(std::string_view text, Pred is_separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t i = 0;
    auto flush = [&](size_t end) {
        std::string_view piece = trim_white_space(text.substr(start, end - start));
        if (!piece.empty()) pieces.push_back(piece);
    };
    while (i < text.size()) {
        size_t at = i;
        if (is_separator(next_code_point(text, i))) {
            flush(at);
            start = i;
        }
    }
    flush(text.size());
    return pieces;
}

std::string join(const std::vector<std::string_view>& pieces, std::string_view sep) {
    std::string out;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0) out.append(sep);
        out.append(pieces[k]);
    }
    return out;
}

// The plain small letter of a common accented small letter, or 0 (ã, ì,
// ñ, ò, õ and the others stay as they are).
char plain_small_letter(char32_t c) {
    switch (c) {
        case U'à': case U'á': case U'â': case U'ä': return 'a';
        case U'ç': return 'c';
        case U'è': case U'é': case U'ê': case U'ë': return 'e';
        case U'í': case U'î': case U'ï': return 'i';
        case U'ó': case U'ô': case U'ö': return 'o';
        case U'ù': case U'ú': case U'û': case U'ü': return 'u';
        default: return 0;
    }
}

// Maps each code point of `text` through `fold` (0 keeps the character).
template <typename Fold>
std::string map_code_points(std::string_view text, Fold fold) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = next_code_point(text, i);
        char plain = fold(c);
        if (plain)
            out.push_back(plain);
        else
            append_utf8(out, c);
    }
    return out;
}

char slug_letter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<char>(c);
    switch (c) {
        case U'à': case U'á': case U'â': case U'ã': case U'ä': case U'å': return 'a';
        case U'ç': return 'c';
        case U'è': case U'é': case U'ê': case U'ë': return 'e';
        case U'ì': case U'í': case U'î': case U'ï': return 'i';
        case U'ò': case U'ó': case U'ô': case U'ö': return 'o';
        case U'ù': return 'u';
        default: return 0;
    }
}

// The first character of `s`, upper-cased; empty for an empty text.
std::string upper_first(std::string_view s) {
    if (s.empty()) return {};
    size_t i = 0;
    return to_upper_full(next_code_point(s, i));
}

}  // namespace

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t pos = text.find(from);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (pos != std::string::npos) {
        out.append(text, start, pos - start);
        out.append(to);
        start = pos + from.size();
        pos = text.find(from, start);
    }
    out.append(text, start);
    text = std::move(out);
}

void replace_all(std::string& text, std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    for (const auto& [from, to] : pairs) replace_all(text, from, to);
}

bool is_valid_email(std::string_view s) {
    if (s.empty() || s.size() > 190) return false;
    size_t i = 0;
    while (i < s.size()) {
        char32_t c = next_code_point(s, i);
        if (is_white_space(c) || is_control(c)) return false;
    }
    size_t at = s.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view domain = s.substr(at + 1);
    if (domain.empty() || domain.find('@') != std::string_view::npos) return false;
    if (domain.find('.') == std::string_view::npos || domain.front() == '.') return false;
    if (domain.find("..") != std::string_view::npos) return false;
    return s.back() != '.';
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+' || ch == '-')
            v = 62;
        else if (ch == '/' || ch == '_')
            v = 63;
        else if (ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r' || ch == ' ' || ch == '=')
            continue;
        else
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

bool starts_with_no_case(std::string_view text, std::string_view lower_prefix) {
    if (text.size() < lower_prefix.size()) return false;
    for (std::size_t i = 0; i < lower_prefix.size(); ++i)
        if (ascii_lower(text[i]) != lower_prefix[i]) return false;
    return true;
}

bool ends_with_no_case(std::string_view text, std::string_view lower_suffix) {
    return text.size() >= lower_suffix.size() &&
           starts_with_no_case(text.substr(text.size() - lower_suffix.size()), lower_suffix);
}

std::string ascii_lowercase_copy(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

bool equals_no_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string collapse_white_space(std::string_view text) { return join(split_trimmed(text, is_white_space), " "); }

std::string decode_page_entities(std::string_view text) {
    std::string out(text);
    for (int pass = 0; pass < 4; ++pass) {
        const std::size_t before = out.size();
        replace_all(out, "&amp;", "&");
        if (out.size() == before) break;
    }
    replace_all(out, {{"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}});
    return out;
}

std::string strip_html(std::string_view html) {
    std::string text;
    text.reserve(html.size());
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '<') {
            text.push_back(html[i]);
            continue;
        }
        size_t close = html.find('>', i + 1);
        if (close == std::string_view::npos) break;
        i = close;
    }
    replace_all(text, {
                          {"&nbsp;", " "},  {"&#039;", "'"}, {"&#39;", "'"}, {"&rsquo;", "\u2019"},
                          {"&quot;", "\""}, {"&lt;", "<"},   {"&gt;", ">"},  {"&amp;", "&"},
                      });
    return collapse_white_space(text);
}

namespace {

// Calls `put` with each character of the text that XML 1.0 allows:
// control characters dropped, U+FFFE and U+FFFF made U+FFFD (bytes that
// are not UTF-8 and surrogates already decode as U+FFFD).
template <class Put>
void for_each_xml_char(std::string_view text, Put put) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = next_code_point(text, i);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        put(c == 0xFFFE || c == 0xFFFF ? char32_t{0xFFFD} : c);
    }
}

}  // namespace

std::string xml_chars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for_each_xml_char(text, [&](char32_t c) { append_utf8(out, c); });
    return out;
}

std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for_each_xml_char(text, [&](char32_t c) {
        switch (c) {
            case '&': out.append("&amp;"); break;
            case '<': out.append("&lt;"); break;
            case '>': out.append("&gt;"); break;
            case '"': out.append("&quot;"); break;
            default: append_utf8(out, c);
        }
    });
    return out;
}

std::string split_keywords(std::string_view text) {
    auto is_separator = [](char32_t c) { return c == '\n' || c == '\r' || c == ',' || c == ';'; };
    return join(split_trimmed(text, is_separator), ", ");
}

std::vector<std::string> split_trimmed_on_chars(std::string_view text, char32_t a, char32_t b, char32_t c) {
    std::vector<std::string> out;
    for (std::string_view piece : split_trimmed(text, [&](char32_t ch) { return ch == a || ch == b || ch == c; }))
        out.emplace_back(piece);
    return out;
}

std::vector<std::string> split_trimmed_on_text(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    auto keep = [&out](std::string_view piece) {
        piece = trim_white_space(piece);
        if (!piece.empty()) out.emplace_back(piece);
    };
    std::size_t start = 0;
    // UTF-8 never holds one character's bytes inside another's, so a byte
    // search finds the separator only where it stands as a whole.
    if (!separator.empty())
        for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
            keep(text.substr(start, at - start));
    keep(text.substr(start));
    return out;
}

std::string fold_accents(std::string_view text) {
    return map_code_points(to_lower_full(text), plain_small_letter);
}

std::string fold_search_text(std::string_view text) {
    return map_code_points(text, [](char32_t c) -> char {
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
        switch (c) {
            case U'À': case U'Â': case U'Ä': case U'à': case U'á': case U'â': case U'ä': return 'a';
            case U'Ç': case U'ç': return 'c';
            case U'È': case U'É': case U'Ê': case U'Ë': case U'è': case U'é': case U'ê': case U'ë': return 'e';
            case U'Î': case U'Ï': case U'î': case U'ï': return 'i';
            case U'Ô': case U'Ö': case U'ô': case U'ö': return 'o';
            case U'Ù': case U'Û': case U'Ü': case U'ù': case U'û': case U'ü': return 'u';
            default: return 0;
        }
    });
}

std::string site_slug(std::string_view site) {
    std::string lower = to_lower_full(trim_white_space(site));
    replace_all(lower, "http://", "");
    replace_all(lower, "https://", "");
    std::string slug;
    slug.reserve(lower.size());
    size_t i = 0;
    while (i < lower.size()) {
        char plain = slug_letter(next_code_point(lower, i));
        if (plain)
            slug.push_back(plain);
        else if (slug.empty() || slug.back() != '-')
            slug.push_back('-');
    }
    size_t begin = slug.find_first_not_of('-');
    if (begin == std::string::npos) return {};
    return slug.substr(begin, slug.find_last_not_of('-') + 1 - begin);
}

std::string make_site_slug(std::string_view text) {
    std::string lower = to_lower_full(trim_white_space(text));
    replace_all(lower, {{"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"ç", "c"}, {"à", "a"}, {"â", "a"},
                        {"á", "a"}, {"ä", "a"}, {"ã", "a"}, {"å", "a"}, {"î", "i"}, {"ï", "i"}, {"í", "i"},
                        {"ì", "i"}, {"ù", "u"}, {"ô", "o"}, {"ò", "o"}, {"ó", "o"}, {"ö", "o"}});
    std::string slug;
    slug.reserve(lower.size());
    for (const char c : lower) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (kept)
            slug.push_back(c);
        else if (!slug.empty() && slug.back() != '-')
            slug.push_back('-');
    }
    while (slug.ends_with('-')) slug.pop_back();
    return slug;
}

std::string user_initials(std::string_view first_name, std::string_view last_name, std::string_view email) {
    std::string initials = upper_first(trim_white_space(first_name)) + upper_first(trim_white_space(last_name));
    if (!initials.empty()) return initials;
    std::string from_email = upper_first(trim_white_space(email));
    return from_email.empty() ? std::string("PM") : from_email;
}

std::string name_initials(std::string_view full_name, std::string_view email) {
    std::string_view words[2];
    std::string_view rest = trim_white_space(full_name);
    for (std::string_view& word : words) {
        size_t end = 0;
        while (end < rest.size()) {
            size_t next = end;
            if (is_white_space(next_code_point(rest, next))) break;
            end = next;
        }
        word = rest.substr(0, end);
        rest = trim_start_white_space(rest.substr(end));
    }
    return user_initials(words[0], words[1], email);
}

std::string demo_domain_to_french(std::string_view text) {
    std::string out(text);
    for (const auto& row : DEMO_DOMAINS)
        for (size_t col = 1; col < row.size(); ++col) replace_all(out, row[col], row[0]);
    return out;
}

std::string demo_domain_for_lang(std::string_view lang, std::string_view text) {
    std::string out(text);
    for (size_t col = 1; col < DEMO_DOMAIN_LANGS.size(); ++col) {
        if (DEMO_DOMAIN_LANGS[col] != lang) continue;
        for (const auto& row : DEMO_DOMAINS) replace_all(out, row[0], row[col]);
    }
    return out;
}

}  // namespace pm
