#include "jobs/step_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/i18n.h"
#include "text/translate.h"
#include "text/ui_language.h"
#include "text/unicode.h"

namespace pm {

std::size_t char_count(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string append_ellipsis(std::string text) {
    text += "...";
    return text;
}

namespace {

struct NamedEntity {
    std::string_view name;
    std::string_view text;
};
constexpr NamedEntity NAMED[] = {{"amp", "&"},  {"lt", "<"},   {"gt", ">"},
                                 {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};

// The character of a numeric reference's digits ("39", "x27").
std::optional<char32_t> numeric_reference(std::string_view digits) {
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    char32_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

// Named (&amp; &lt; &gt; &quot; &apos; &nbsp;) and numeric (&#39; &#x27;)
// character references replaced by their characters; others, and those
// that would put a NUL in a log line, kept as written.
std::string decode_log_entities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t semi = text[i] == '&' ? text.find(';', i + 1) : std::string_view::npos;
        if (semi != std::string_view::npos && semi - i <= 10) {
            const std::string_view name = text.substr(i + 1, semi - i - 1);
            if (name.starts_with('#')) {
                if (auto c = numeric_reference(name.substr(1))) {
                    append_utf8(out, *c);
                    i = semi + 1;
                    continue;
                }
            } else {
                const auto it = std::find_if(std::begin(NAMED), std::end(NAMED),
                                             [&](const NamedEntity& e) { return e.name == name; });
                if (it != std::end(NAMED)) {
                    out += it->text;
                    i = semi + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

std::string bare_log_text(std::string_view text) {
    const std::string decoded = decode_log_entities(text);
    std::string_view line = trim_white_space(decoded);
    for (std::string_view prefix : {"https://", "http://"})
        if (line.starts_with(prefix)) {
            line.remove_prefix(prefix.size());
            break;
        }
    if (line.starts_with("www.")) line.remove_prefix(4);
    return std::string(line);
}

std::string_view first_n_chars(std::string_view text, std::size_t n) {
    size_t end = 0;
    for (std::size_t i = 0; i < n && end < text.size(); ++i) next_code_point(text, end);
    return text.substr(0, end);
}

namespace {

// Characters an address keeps when it is shortened inside a line.
constexpr std::size_t kAddressKept = 16;

// Whether a word of a line is an address: it holds "://", or a dot and a "/".
bool is_address(std::string_view word) {
    return word.find("://") != std::string_view::npos ||
           (word.find('.') != std::string_view::npos && word.find('/') != std::string_view::npos);
}

// Calls `seen(start, end)` with the byte range of each word of the line (a
// run of characters that are not white space), in order.
template <typename Seen>
void for_each_word(std::string_view line, Seen seen) {
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = i;
        while (i < line.size()) {
            std::size_t next = i;
            if (is_white_space(next_code_point(line, next))) break;
            i = next;
        }
        if (i > start) seen(start, i);
        if (i < line.size()) next_code_point(line, i);
    }
}

// The longest word of the line that is an address, as a byte range;
// nothing when the line has none.
std::optional<std::pair<std::size_t, std::size_t>> longest_address(std::string_view line) {
    std::optional<std::pair<std::size_t, std::size_t>> best;
    std::size_t best_chars = 0;
    for_each_word(line, [&](std::size_t start, std::size_t end) {
        const std::string_view word = line.substr(start, end - start);
        if (is_address(word) && char_count(word) > best_chars) {
            best = std::pair{start, end};
            best_chars = char_count(word);
        }
    });
    return best;
}

// Characters a quoted keyword keeps when it is shortened inside a line.
constexpr std::size_t kQuoteKept = 3;

// The text between the line's first "« " and the " »" after it, as a byte
// range; nothing when the line quotes nothing.
std::optional<std::pair<std::size_t, std::size_t>> quoted_words(std::string_view line) {
    constexpr std::string_view open = "« ", close = " »";
    const std::size_t start = line.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = line.find(close, start + open.size());
    if (end == std::string_view::npos || end == start + open.size()) return std::nullopt;
    return std::pair{start + open.size(), end};
}

// In a right-to-left language each address of the line is isolated: it
// reads left to right as a whole, its slashes and dots on their own side.
std::string with_isolated_addresses(std::string line) {
    if (!is_right_to_left_lang(current_lang())) return line;
    std::string out;
    std::size_t done = 0;
    for_each_word(line, [&](std::size_t start, std::size_t end) {
        const std::string_view word = std::string_view(line).substr(start, end - start);
        if (!is_address(word)) return;
        out.append(line, done, start - done);
        out += bidi_isolated(word);
        done = end;
    });
    out.append(line, done, std::string::npos);
    return out;
}

}  // namespace

std::string cut_log_line(std::string_view text) {
    const std::string line(text);
    const std::size_t chars = char_count(line);
    if (chars <= MAX_LINE_CHARS) return line;
    // An address inside the line gives up characters first, so that the
    // words after it (the engine a ping goes to, the keyword's engine) stay:
    // those before its last path segment, which names the page, or else its
    // end.
    if (const auto address = longest_address(line)) {
        const auto [start, end] = *address;
        const std::string_view word = std::string_view(line).substr(start, end - start);
        const std::size_t over = chars - MAX_LINE_CHARS;
        const std::size_t kept = char_count(word) >= over ? char_count(word) - over : 0;
        if (end < line.size() && kept >= kAddressKept) {
            // The last segment's slash, past the scheme's "//" and the host.
            const std::size_t scheme = word.find("://");
            const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
            const std::size_t slash = word.substr(0, word.find_last_not_of('/') + 1).find_last_of('/');
            const bool has_page = slash != std::string_view::npos && slash > host;
            const std::string_view page = has_page ? word.substr(slash) : std::string_view();
            const std::size_t head = kept > char_count(page) ? kept - char_count(page) : 0;
            const std::string shortened = has_page && head >= kAddressKept / 2
                                              ? append_ellipsis(std::string(first_n_chars(word, head))) + std::string(page)
                                              : append_ellipsis(std::string(first_n_chars(word, kept)));
            return line.substr(0, start) + shortened + line.substr(end);
        }
    }
    // A quoted keyword gives up its end the same way, so that the engine
    // named after it stays.
    if (const auto quote = quoted_words(line)) {
        const auto [start, end] = *quote;
        const std::string_view words = std::string_view(line).substr(start, end - start);
        const std::size_t over = chars - MAX_LINE_CHARS;
        if (char_count(words) >= over + kQuoteKept)
            return line.substr(0, start) + append_ellipsis(std::string(first_n_chars(words, char_count(words) - over))) +
                   line.substr(end);
    }
    return append_ellipsis(std::string(first_n_chars(line, MAX_LINE_CHARS)));
}

std::optional<std::string> shorten_log_line(std::string_view text) {
    const std::string line = bare_log_text(text);
    if (line.empty()) return std::nullopt;
    // The service's line is cut, then translated: a shortened address still
    // fills its place in the line's row, so a longer language keeps the
    // words after it. A cut that leaves the line matching no row cuts the
    // translated line instead.
    const std::string cut = cut_log_line(line);
    std::string shown = translate(cut);
    if (shown == cut && cut != line) {
        const std::string whole = translate(line);
        if (whole != line) shown = cut_log_line(whole);
    }
    return with_isolated_addresses(std::move(shown));
}

bool StepLines::add(std::string line) {
    if (std::find(lines_.begin(), lines_.end(), line) != lines_.end()) return false;
    lines_.push_back(std::move(line));
    while (lines_.size() > MAX_STEP_LINES) lines_.pop_front();
    return true;
}

int step_progress(int previous, std::optional<double> service_percent, std::int32_t step, std::int32_t total_steps,
                  bool finished) {
    int now;
    if (finished)
        now = 100;
    else if (service_percent && std::isfinite(*service_percent))
        now = static_cast<int>(std::clamp(*service_percent, 0.0, 99.0));
    else if (total_steps > 0)
        now = static_cast<int>(std::clamp<long long>(100LL * std::max(step, 0) / total_steps, 0, 99));
    else
        now = 0;
    return std::max(previous, now);
}

std::string time_left_text(bool paused, std::int32_t steps_left, int step_ms) {
    if (paused) return translate("En pause");
    if (steps_left <= 0) return translate("Finalisation…");
    const std::int64_t ms = static_cast<std::int64_t>(steps_left) * std::max(step_ms, 0);
    const std::int64_t seconds = std::max<std::int64_t>(1, (ms + 999) / 1000);
    std::string pattern = "≈ {} h";
    std::int64_t amount = (seconds + 3599) / 3600;
    if (seconds < 60) {
        pattern = "≈ {} s";
        amount = seconds;
    } else if (seconds < 3600) {
        pattern = "≈ {} min";
        amount = (seconds + 59) / 60;
    }
    std::string text = translate(pattern);
    if (const std::size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, std::to_string(amount));
    return text;
}

}  // namespace pm
