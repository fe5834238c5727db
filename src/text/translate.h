// Translation of the program's hand-written French texts into the current
// UI language through the embedded catalogue translations/ui_messages.tsv,
// one language's column at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pm {

// A French text with placeholders ("{0}", "{1}", ... in that order, or "{}",
// each the next one): its literal parts (one more than it has placeholders;
// the first and last may be empty) and the translation, where "{0}", "{1}",
// ... mark where the captured values go, and each "{}" the next one.
struct TextPattern {
    std::vector<std::string> parts;
    std::string translation;
};

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// One parsed table: exact entries, the patterns ranked longest literal text
// first, and the index that narrows a lookup to a few patterns.
struct TranslationTable {
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> exact;
    // Bytes of the longest French text in `exact`.
    size_t longest_exact = 0;
    std::vector<TextPattern> patterns;
    // First three characters of a pattern's first part -> its ranks, ascending.
    std::unordered_map<std::string, std::vector<uint32_t>, TextHash, std::equal_to<>> prefix_index;
    // Ranks of the patterns whose first part is shorter than three characters.
    std::vector<uint32_t> generic;
    // The rows whose translation is the French text itself: texts that stay
    // as they are in this language. Never used to translate; they tell such
    // a text from one that has no row.
    std::unordered_set<std::string, TextHash, std::equal_to<>> unchanged_exact;
    std::vector<TextPattern> unchanged_patterns;
};

// A catalogue cell unescaped: \n is a line feed, \t a tab, a backslash
// before any other character stands for that character, a final backslash
// is dropped.
std::string unescape_table_text(std::string_view s);

// The table of one language (de, en, es, he, it, ja, pt) from catalogue
// text (see ui_messages.h): each row's French text and that language's
// cell, an empty cell skipped. A text with placeholders is a pattern; one
// with "{}" is an exact entry too, looked up before its values are filled
// in. Empty for another language code.
TranslationTable parse_translation_table(std::string_view catalogue, std::string_view lang);

// The table of a language from the embedded catalogue, parsed on first use
// and kept for the life of the process; nothing for another code.
const TranslationTable* translation_table(std::string_view lang);

// The table lookup: exact entry, best pattern, marked text, " · " parts.
std::optional<std::string> lookup_in_table(const TranslationTable& table, std::string_view text);

// Whether a row of the table says that `text` stays as it is.
bool stays_unchanged(const TranslationTable& table, std::string_view text);

// The brand names of the French brand replaced by those of `lang`'s brand,
// and the French " à " between a date and a time adapted.
std::string rebrand_text(std::string_view text, std::string_view lang);

// `text` translated into `lang`, without the per-thread cache.
std::string translate_for_language(std::string_view text, std::string_view lang);

// The French text of the catalogue row whose `lang` cell is exactly
// `text`, when there is one (the first in byte order when several are): a
// text the program offers in that language read back in its own words.
std::optional<std::string> french_text_of(std::string_view text, std::string_view lang);

// `text` in the current UI language, or unchanged when nothing applies.
// Cached per thread; safe from any thread. While untranslated texts are
// reported, each piece of `text` that no row matched (the whole text, a
// line, a sentence, a " · " part) is logged once per thread and language
// as a WARN line `untranslated_report_line` builds; French is never
// reported, a text without letters neither.
std::string translate(std::string_view text);

// `text` as one whole entry of the current UI language's catalogue, else
// unchanged: none of its lines, sentences or names is rewritten. For texts
// that hold someone's own words, such as a copied e-mail.
std::string translate_whole(std::string_view text);

// Set to anything but "" or "0", this variable turns the report on: a test
// switch that finds the texts shown in French in another language.
inline constexpr const char* REPORT_UNTRANSLATED_ENV = "PM_REPORT_UNTRANSLATED";
bool untranslated_texts_reported();

// The logged message of one reported piece: "texte sans traduction (de) : " + piece.
inline constexpr std::string_view UNTRANSLATED_REPORT_PREFIX = "texte sans traduction (";
std::string untranslated_report_line(std::string_view lang, std::string_view piece);

}  // namespace pm
