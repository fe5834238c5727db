#include "text/translate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "text/brand.h"
#include "app/embedded.h"
#include "app/logger.h"
#include "text/i18n.h"
#include "text/sample_domains.h"
#include "text/text.h"
#include "text/ui_messages.h"
#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::string_view DOT = " \u00B7 ";
constexpr std::array<std::string_view, 5> MARKS = {"\u2022 ", "\u2713 ", "\u26A0 ", "\u2192 ", "\u2013 "};
constexpr std::array<std::string_view, 7> TABLE_LANGS = {"en", "de", "es", "it", "ja", "pt", "he"};
// A captured value this long is used as it stands.
constexpr size_t MAX_TRANSLATED_VALUE_CHARS = 200;
// A thread's cache is emptied when it holds more entries than this.
constexpr size_t MAX_CACHE_ENTRIES = 20000;

// The pieces of a text that were left as they came (no row matched them);
// collected only while untranslated texts are reported.
using Missed = std::vector<std::string>;

// A piece is worth reporting when it has words: more than three letters,
// or letters and no digit ("Ko", not "12,3 Ko": no row can hold a pattern
// of three letters or fewer).
bool has_words(std::string_view piece);

void note_missed(Missed* missed, std::string_view piece) {
    if (missed && has_words(piece)) missed->emplace_back(piece);
}

}  // namespace

std::string unescape_table_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out.push_back(s[i]);
            continue;
        }
        if (++i == s.size()) break;
        out.push_back(s[i] == 'n' ? '\n' : s[i] == 't' ? '\t' : s[i]);
    }
    return out;
}

namespace {

// The literal parts of a French text around its placeholders {0}, {1}, ...
// in that order, or "{}", each the next one.
std::vector<std::string> split_placeholders(std::string_view text) {
    std::vector<std::string> parts(1);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        auto number = inside.empty() ? std::optional<std::uint64_t>(parts.size() - 1) : parse_unsigned(inside);
        if (number && *number == parts.size() - 1) {
            parts.back().append(text.substr(i, open - i));
            parts.emplace_back();
            i = close + 1;
        } else {
            parts.back().append(text.substr(i, open + 1 - i));
            i = open + 1;
        }
    }
    parts.back().append(text.substr(std::min(i, text.size())));
    return parts;
}

size_t count_alphabetic(std::string_view s) {
    size_t n = 0;
    size_t i = 0;
    while (i < s.size())
        if (is_alphabetic(next_code_point(s, i))) ++n;
    return n;
}

// The bytes of the first three characters of s, or nothing when shorter.
std::optional<std::string_view> first_three_chars(std::string_view s) {
    size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        if (i >= s.size()) return std::nullopt;
        next_code_point(s, i);
    }
    return s.substr(0, i);
}

size_t char_count(std::string_view s) {
    size_t n = 0;
    size_t i = 0;
    for (; i < s.size(); ++n) next_code_point(s, i);
    return n;
}

bool has_ascii_digit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool has_words(std::string_view piece) {
    const size_t letters = count_alphabetic(piece);
    return letters > 3 || (letters > 0 && !has_ascii_digit(piece));
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Matches `text` against a pattern; the captured values go to `values`
// (cleared first, so one vector serves many attempts without allocating).
bool match_pattern(const TextPattern& p, std::string_view text, std::vector<std::string_view>& values) {
    const std::string& first = p.parts.front();
    const std::string& last = p.parts.back();
    if (text.size() < first.size() + last.size() || !starts_with(text, first) || !ends_with(text, last))
        return false;
    std::string_view middle = text.substr(first.size(), text.size() - first.size() - last.size());
    values.clear();
    for (size_t k = 1; k + 1 < p.parts.size(); ++k) {
        size_t at = middle.find(p.parts[k]);
        if (at == std::string_view::npos) return false;
        values.push_back(middle.substr(0, at));
        middle.remove_prefix(at + p.parts[k].size());
    }
    values.push_back(middle);
    return !(values.size() == 1 && first.empty() && !has_ascii_digit(values[0]));
}

// Splits at every `sep`; the separators are not kept.
std::vector<std::string_view> split_at(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, start)) {
        pieces.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

std::optional<std::string> lookup_noting_misses(const TranslationTable& table, std::string_view text, Missed* missed);

std::optional<std::string> translate_dot_parts(const TranslationTable& table, std::string_view text, Missed* missed) {
    if (text.find(DOT) == std::string_view::npos) return std::nullopt;
    std::string out;
    Missed parts_missed;
    bool found = false;
    bool first = true;
    for (std::string_view part : split_at(text, DOT)) {
        if (!first) out.append(DOT);
        first = false;
        if (auto t = lookup_noting_misses(table, part, missed ? &parts_missed : nullptr)) {
            out.append(*t);
            found = true;
        } else {
            out.append(part);
            note_missed(missed ? &parts_missed : nullptr, part);
        }
    }
    if (!found) return std::nullopt;
    if (missed) missed->insert(missed->end(), parts_missed.begin(), parts_missed.end());
    return out;
}

// The pattern's translation with each "{n}" replaced by the n-th value and
// each "{}" by the next value, in one pass: a value's own text is never
// searched for placeholders.
std::string fill_translation(const std::string& translation, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(translation.size() + 32);
    size_t i = 0;
    size_t next = 0;
    while (i < translation.size()) {
        size_t open = translation.find('{', i);
        size_t close = open == std::string::npos ? open : translation.find('}', open + 1);
        if (close == std::string::npos) break;
        out.append(translation, i, open - i);
        std::string_view inside(translation.data() + open + 1, close - open - 1);
        // Only the plain decimal form marks a value: "{0}", "{12}".
        bool plain = !inside.empty() && (inside.size() == 1 || inside[0] != '0') &&
                     std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; });
        auto number = plain ? parse_unsigned(inside) : inside.empty() ? std::optional<std::uint64_t>(next++) : std::nullopt;
        if (number && *number < values.size()) {
            out.append(values[*number]);
            i = close + 1;
        } else {
            out.push_back('{');
            i = open + 1;
        }
    }
    out.append(translation, std::min(i, translation.size()));
    return out;
}

std::optional<std::string> apply_pattern(const TranslationTable& table, const TextPattern& p,
                                         const std::vector<std::string_view>& captured, std::string_view text,
                                         Missed* missed) {
    if (text.find(DOT) != std::string_view::npos &&
        std::none_of(p.parts.begin(), p.parts.end(), [](const std::string& part) { return part.find(DOT) != std::string::npos; }))
        if (auto parts = translate_dot_parts(table, text, missed)) return parts;
    std::vector<std::string> values;
    values.reserve(captured.size());
    for (std::string_view v : captured) {
        std::optional<std::string> t;
        if (char_count(v) < MAX_TRANSLATED_VALUE_CHARS) t = lookup_in_table(table, v);
        values.push_back(t ? std::move(*t) : std::string(v));
    }
    return fill_translation(p.translation, values);
}

std::optional<std::string> translate_by_sentence(const TranslationTable& table, std::string_view text, Missed* missed) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(". "); at != std::string_view::npos; at = text.find(". ", start)) {
        pieces.push_back(text.substr(start, at + 2 - start));
        start = at + 2;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    if (pieces.size() < 2) return std::nullopt;
    std::string out;
    Missed pieces_missed;
    Missed* noted = missed ? &pieces_missed : nullptr;
    bool found = false;
    for (std::string_view piece : pieces) {
        std::string_view body = trim_end_white_space(piece);
        std::string_view blank = piece.substr(body.size());
        std::optional<std::string> t = lookup_noting_misses(table, body, noted);
        if (!t && ends_with(body, ".")) {
            if ((t = lookup_noting_misses(table, body.substr(0, body.size() - 1), noted))) t->push_back('.');
        }
        if (t) {
            out.append(*t).append(blank);
            found = true;
        } else {
            out.append(piece);
            note_missed(noted, body);
        }
    }
    if (!found) return std::nullopt;
    if (missed) missed->insert(missed->end(), pieces_missed.begin(), pieces_missed.end());
    return out;
}

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "12/03/2026", "12/03", "2026-03-12": a date as the program writes one.
bool is_date_token(std::string_view token) {
    std::vector<std::string_view> parts = split_at(token, "/");
    if (parts.size() == 2 || parts.size() == 3) {
        const bool day_month = all_digits(parts[0]) && parts[0].size() <= 2 && all_digits(parts[1]) && parts[1].size() <= 2;
        return day_month && (parts.size() == 2 || (all_digits(parts[2]) && (parts[2].size() == 2 || parts[2].size() == 4)));
    }
    parts = split_at(token, "-");
    return parts.size() == 3 && all_digits(parts[0]) && parts[0].size() == 4 && all_digits(parts[1]) &&
           parts[1].size() == 2 && all_digits(parts[2]) && parts[2].size() == 2;
}

// Whether `text` starts with a time: "14:32", "9h05", "14:32:10".
bool starts_with_time(std::string_view text) {
    size_t hours = 0;
    while (hours < text.size() && hours < 3 && text[hours] >= '0' && text[hours] <= '9') ++hours;
    if (hours == 0 || hours > 2 || hours + 3 > text.size() || (text[hours] != ':' && text[hours] != 'h')) return false;
    return all_digits(text.substr(hours + 1, 2));
}

// The French " à " between a date and a time: " at " in English, a blank
// elsewhere ("12/03/2026 à 14:32"). Any other " à " (a range "de 30 à 65",
// a place) stays.
std::string adapt_date_time_at(std::string_view text, std::string_view lang) {
    constexpr std::string_view AT = " \u00E0 ";
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    for (size_t at = text.find(AT); at != std::string_view::npos; at = text.find(AT, at + AT.size())) {
        const std::string_view head = text.substr(0, at);
        const size_t blank = head.find_last_of(' ');
        const std::string_view before = blank == std::string_view::npos ? head : head.substr(blank + 1);
        if (!is_date_token(before) || !starts_with_time(text.substr(at + AT.size()))) continue;
        out.append(text.substr(done, at - done)).append(lang == "en" ? " at " : " ");
        done = at + AT.size();
    }
    out.append(text.substr(done));
    return out;
}

struct LazyTable {
    std::once_flag once;
    const TranslationTable* table = nullptr;
};

// Set while the discovery mode runs (any thread reads it).
std::atomic<bool> sample_domains{false};

struct ThreadCache {
    std::uint64_t generation = ~std::uint64_t{0};
    bool sample_domains = false;
    std::string lang;
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> results;
};

}  // namespace

TranslationTable parse_translation_table(std::string_view catalogue, std::string_view lang) {
    TranslationTable table;
    const auto column = std::find(UI_MESSAGE_LANGS.begin() + 1, UI_MESSAGE_LANGS.end(), lang);
    if (column == UI_MESSAGE_LANGS.end()) return table;
    for (auto& [french, translation] :
         parse_ui_message_cells(catalogue, static_cast<size_t>(column - UI_MESSAGE_LANGS.begin()))) {
        if (translation.empty()) continue;
        const bool same = translation == french;
        std::vector<std::string> parts = split_placeholders(french);
        // A text with "{}" is also looked up as it is written, before its
        // values are filled in (as the UI does).
        if (parts.size() == 1 || french.find("{}") != std::string::npos) {
            if (same) {
                table.unchanged_exact.insert(french);
            } else {
                table.longest_exact = std::max(table.longest_exact, french.size());
                table.exact.insert_or_assign(french, translation);
            }
            if (parts.size() == 1) continue;
        }
        size_t letters = 0;
        for (const auto& part : parts) letters += count_alphabetic(part);
        if (letters <= 3) continue;
        (same ? table.unchanged_patterns : table.patterns).push_back({std::move(parts), std::move(translation)});
    }
    auto literal_bytes = [](const TextPattern& p) {
        size_t n = 0;
        for (const auto& part : p.parts) n += part.size();
        return n;
    };
    std::stable_sort(table.patterns.begin(), table.patterns.end(),
                     [&](const TextPattern& a, const TextPattern& b) { return literal_bytes(a) > literal_bytes(b); });
    for (uint32_t rank = 0; rank < table.patterns.size(); ++rank) {
        if (auto key = first_three_chars(table.patterns[rank].parts.front()))
            table.prefix_index[std::string(*key)].push_back(rank);
        else
            table.generic.push_back(rank);
    }
    return table;
}

const TranslationTable* translation_table(std::string_view lang) {
    static auto* lazy = new std::array<LazyTable, TABLE_LANGS.size()>;  // never destroyed: late workers read it
    for (size_t k = 0; k < TABLE_LANGS.size(); ++k) {
        if (TABLE_LANGS[k] != lang) continue;
        LazyTable& slot = (*lazy)[k];
        std::call_once(slot.once, [&] {
            slot.table = new TranslationTable(parse_translation_table(embedded_file("ui_messages.tsv"), lang));
        });
        return slot.table;
    }
    return nullptr;
}

namespace {

std::optional<std::string> lookup_noting_misses(const TranslationTable& table, std::string_view text, Missed* missed) {
    // A text that nothing matches loses its leading list mark ("• ", "✓ ",
    // ...) and its tail is looked up, mark after mark, in one loop. A pattern
    // that failed on a tail it starts fails on every shorter one (same end,
    // fewer characters to place its parts in), so it is tried no more: the
    // work stays linear in the number of marks.
    std::vector<bool> failed(table.patterns.size());
    std::vector<std::string_view> captured;
    std::vector<std::string_view> attempt;
    std::string_view rest = text;
    auto marked = [&](std::string_view translated) {
        return std::string(text.substr(0, text.size() - rest.size())).append(translated);
    };
    for (;;) {
        if (rest.size() <= table.longest_exact)
            if (auto it = table.exact.find(rest); it != table.exact.end()) return marked(it->second);

        uint32_t best = std::numeric_limits<uint32_t>::max();
        auto scan = [&](const std::vector<uint32_t>& ranks) {
            for (uint32_t rank : ranks) {
                if (rank >= best) return;
                if (failed[rank] || !starts_with(rest, table.patterns[rank].parts.front())) continue;
                if (match_pattern(table.patterns[rank], rest, attempt)) {
                    best = rank;
                    captured.swap(attempt);
                    return;
                }
                failed[rank] = true;
            }
        };
        if (auto key = first_three_chars(rest))
            if (auto it = table.prefix_index.find(*key); it != table.prefix_index.end()) scan(it->second);
        scan(table.generic);
        if (best != std::numeric_limits<uint32_t>::max())
            return marked(*apply_pattern(table, table.patterns[best], captured, rest, missed));

        auto mark = std::find_if(MARKS.begin(), MARKS.end(), [&](std::string_view m) { return starts_with(rest, m); });
        if (rest.size() < 4 || mark == MARKS.end()) break;
        rest.remove_prefix(mark->size());
    }
    auto parts = translate_dot_parts(table, rest, missed);
    if (!parts) return std::nullopt;
    return marked(*parts);
}

}  // namespace

std::optional<std::string> lookup_in_table(const TranslationTable& table, std::string_view text) {
    return lookup_noting_misses(table, text, nullptr);
}

bool stays_unchanged(const TranslationTable& table, std::string_view text) {
    if (table.unchanged_exact.find(text) != table.unchanged_exact.end()) return true;
    if (text.find(DOT) != std::string_view::npos) {
        const std::vector<std::string_view> parts = split_at(text, DOT);
        return std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
            return !has_words(part) || stays_unchanged(table, part);
        });
    }
    std::vector<std::string_view> values;
    return std::any_of(table.unchanged_patterns.begin(), table.unchanged_patterns.end(),
                       [&](const TextPattern& p) { return match_pattern(p, text, values); });
}

std::string rebrand_text(std::string_view text, std::string_view lang) {
    if (lang == "fr") return std::string(text);
    BrandEntry french = builtin_brand("fr");
    BrandEntry brand = brand_for_lang(lang);
    // One pass over the text, the display name tried before the short name,
    // so that a brand name that itself holds the French name is left alone.
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (starts_with(text.substr(i), french.name)) {
            out.append(brand.name);
            i += french.name.size();
        } else if (starts_with(text.substr(i), french.short_name)) {
            out.append(brand.short_name);
            i += french.short_name.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    if (out.find(" \u00E0 ") != std::string::npos) return adapt_date_time_at(out, lang);
    return out;
}

namespace {

std::string translate_noting_misses(std::string_view text, std::string_view lang, Missed* missed) {
    const TranslationTable* table = translation_table(lang);
    if (!table) return rebrand_text(text, lang);
    if (auto t = lookup_noting_misses(*table, text, missed)) return *t;
    if (text.find('\n') != std::string_view::npos) {
        std::string out;
        bool first = true;
        for (std::string_view line : split_at(text, "\n")) {
            if (!first) out.push_back('\n');
            first = false;
            if (auto t = lookup_noting_misses(*table, line, missed)) {
                out.append(*t);
            } else if (auto s = translate_by_sentence(*table, line, missed)) {
                out.append(*s);
            } else {
                out.append(rebrand_text(line, lang));
                note_missed(missed, line);
            }
        }
        return out;
    }
    if (auto s = translate_by_sentence(*table, text, missed)) return *s;
    note_missed(missed, text);
    return rebrand_text(text, lang);
}

// What of a missed piece the report names: the piece, or, when it is made
// of " · " parts none of which a row matched, each worded part that does
// not stay as it is (a part kept unchanged is no fault of the line).
std::vector<std::string_view> unmatched_parts(const TranslationTable& table, std::string_view piece) {
    std::vector<std::string_view> parts;
    if (piece.find(DOT) == std::string_view::npos) {
        if (!stays_unchanged(table, piece)) parts.push_back(piece);
        return parts;
    }
    for (std::string_view part : split_at(piece, DOT))
        if (has_words(part) && !stays_unchanged(table, part)) parts.push_back(part);
    return parts;
}

}  // namespace

void set_sample_domains_translated(bool on) { sample_domains.store(on); }

std::string site_own_words(std::string_view text) {
    return sample_domains.load() ? translate(text) : std::string(text);
}

bool untranslated_texts_reported() {
    const char* value = std::getenv(REPORT_UNTRANSLATED_ENV);
    return value && *value && std::string_view(value) != "0";
}

std::string untranslated_report_line(std::string_view lang, std::string_view piece) {
    return std::string(UNTRANSLATED_REPORT_PREFIX).append(lang).append(") : ").append(piece);
}

std::string translate_for_language(std::string_view text, std::string_view lang) {
    return translate_noting_misses(text, lang, nullptr);
}

std::optional<std::string> french_text_of(std::string_view text, std::string_view lang) {
    const TranslationTable* table = translation_table(lang);
    if (!table || text.empty()) return std::nullopt;
    // Two rows may share a translation: the first French text in byte
    // order is the one read back, whatever the order of the table.
    const std::string* found = nullptr;
    for (const auto& [french, translated] : table->exact)
        if (translated == text && (!found || french < *found)) found = &french;
    if (!found) return std::nullopt;
    return *found;
}

std::string translate(std::string_view text) {
    thread_local ThreadCache cache;
    // The language is read again only after it changed, and a text already
    // translated is found before any other test of it.
    if (const std::uint64_t generation = lang_generation();
        cache.generation != generation || cache.sample_domains != sample_domains.load() ||
        cache.results.size() > MAX_CACHE_ENTRIES) {
        cache.results.clear();
        cache.lang = current_lang();
        cache.generation = generation;
        cache.sample_domains = sample_domains.load();
    }
    if (cache.lang == "fr" || text.size() < 2) return std::string(text);
    if (auto it = cache.results.find(text); it != cache.results.end()) return it->second;
    if (!has_alphabetic(text)) return std::string(text);
    Missed missed;
    const bool report = untranslated_texts_reported();
    std::string result = translate_noting_misses(text, cache.lang, report ? &missed : nullptr);
    if (cache.sample_domains) result = demo_domain_for_lang(cache.lang, result);
    if (const TranslationTable* table = missed.empty() ? nullptr : translation_table(cache.lang))
        for (const std::string& piece : missed)
            for (std::string_view part : unmatched_parts(*table, piece))
                log_line("WARN", untranslated_report_line(cache.lang, part));
    cache.results.emplace(std::string(text), result);
    return result;
}

std::string translate_whole(std::string_view text) {
    const std::string lang = current_lang();
    const TranslationTable* table = lang == "fr" ? nullptr : translation_table(lang);
    if (!table) return std::string(text);
    if (auto it = table->exact.find(text); it != table->exact.end()) return it->second;
    return std::string(text);
}

}  // namespace pm
