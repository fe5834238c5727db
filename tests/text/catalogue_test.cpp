// The two catalogues against the code: every French literal handed to
// translate, and every key of a Tr call in the UI files, must have its rows.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/embedded.h"
#include "text/translate.h"
#include "text/ui_messages.h"
#include "text/unicode.h"

namespace pm {
namespace {

namespace fs = std::filesystem;

const char* const TABLE_LANGS[] = {"en", "de", "es", "it", "ja", "pt", "he"};

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> files_under(const std::string& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    fs::path root = fs::path(PM_SOURCE_DIR) / folder;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) files.push_back(entry.path());
    return files;
}

size_t skip_blanks(const std::string& s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    return i;
}

// Reads one string literal (quote " or ') at s[i]; `i` moves past it.
std::optional<std::string> read_literal(const std::string& s, size_t& i) {
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
    char quote = s[i++];
    std::string out;
    while (i < s.size() && s[i] != quote) {
        if (s[i] == '\n') return std::nullopt;
        if (s[i] != '\\') {
            out.push_back(s[i++]);
            continue;
        }
        char e = i + 1 < s.size() ? s[i + 1] : '\\';
        i += 2;
        if (e == 'n') {
            out.push_back('\n');
        } else if (e == 't') {
            out.push_back('\t');
        } else if (e == 'u' || e == 'U') {
            size_t digits = e == 'u' ? 4 : 8;
            append_utf8(out, static_cast<char32_t>(std::stoul(s.substr(i, digits), nullptr, 16)));
            i += digits;
        } else {
            out.push_back(e);
        }
    }
    if (i >= s.size()) return std::nullopt;
    ++i;
    return out;
}

// One literal, or adjacent literals ("a" "b"), ending right before `close`.
std::optional<std::string> read_whole_argument(const std::string& s, size_t& i, char close) {
    std::string text;
    bool any = false;
    for (i = skip_blanks(s, i); i < s.size() && (s[i] == '"' || s[i] == '\'');) {
        auto piece = read_literal(s, i);
        if (!piece) return std::nullopt;
        text += *piece;
        any = true;
        i = skip_blanks(s, i);
    }
    if (!any || i >= s.size() || s[i] != close) return std::nullopt;
    return text;
}

// The index just past the argument that starts at i, at its top-level comma.
std::optional<size_t> skip_expression(const std::string& s, size_t i) {
    int depth = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '(' || s[i] == '[') ++depth;
        if (s[i] == ')' || s[i] == ']') --depth;
        if (depth < 0) return std::nullopt;
        if (s[i] == ',' && depth == 0) return i + 1;
    }
    return std::nullopt;
}

bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Found {
    std::string text;
    std::string where;
};

// Each "name(" call of `source` (not part of a longer name, except after
// "_") whose first argument is wholly a literal.
void find_calls(const std::string& source, const std::string& name, const std::string& where,
                const std::vector<char>& closes, std::vector<Found>& out) {
    for (size_t at = source.find(name + "("); at != std::string::npos; at = source.find(name + "(", at + 1)) {
        if (at > 0 && identifier_char(source[at - 1]) && source[at - 1] != '_') continue;
        for (char close : closes) {
            size_t i = at + name.size() + 1;
            if (auto text = read_whole_argument(source, i, close)) {
                out.push_back({*text, where});
                break;
            }
        }
    }
}

std::vector<Found> literals_passed_to_translate() {
    std::vector<Found> found;
    for (const auto& file : files_under("src", {".cpp", ".h"})) {
        std::string source = read_all(file);
        std::string where = fs::relative(file, PM_SOURCE_DIR).string();
        find_calls(source, "translate", where, {')'}, found);
        find_calls(source, "translate_ui", where, {')'}, found);
        find_calls(source, "translate_for_language", where, {','}, found);
    }
    return found;
}

// The keys of the Tr.t and Tr.plural calls of one UI file.
void find_tr_keys(const std::string& source, const std::string& where, std::vector<Found>& out) {
    find_calls(source, "Tr.t", where, {')', ','}, out);
    for (size_t at = source.find("Tr.plural("); at != std::string::npos; at = source.find("Tr.plural(", at + 1)) {
        auto i = skip_expression(source, at + 10);
        if (!i) continue;
        auto one = read_whole_argument(source, *i, ',');
        if (!one) continue;
        ++*i;
        auto other = read_whole_argument(source, *i, ')');
        if (!other) other = read_whole_argument(source, *i, ',');
        out.push_back({*one, where});
        if (other) out.push_back({*other, where});
    }
}

std::vector<Found> keys_of_tr_calls() {
    std::vector<Found> found;
    for (const auto& file : files_under("ui", {".qml", ".js"}))
        find_tr_keys(read_all(file), fs::relative(file, PM_SOURCE_DIR).string(), found);
    return found;
}

// The French texts of a table's rows, and the literal parts of those that
// hold placeholders. A row whose translation equals the French text counts:
// it says that the text stays as it is in that language.
struct TableRows {
    std::set<std::string> french;
    std::set<std::vector<std::string>> pattern_parts;
};

TableRows rows_of(std::string_view lang) {
    TableRows rows;
    std::istringstream lines{std::string(embedded_file(std::string(lang) + ".tsv"))};
    std::string line;
    while (std::getline(lines, line)) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string french = unescape_table_text(line.substr(0, tab));
        TranslationTable alone = parse_translation_table(line.substr(0, tab) + "\t\x01");
        if (!alone.patterns.empty()) rows.pattern_parts.insert(alone.patterns.front().parts);
        rows.french.insert(std::move(french));
    }
    return rows;
}

bool rows_cover(const TableRows& rows, const std::string& text) {
    if (rows.french.count(text)) return true;
    TranslationTable alone = parse_translation_table(text + "\t\x01");
    return !alone.patterns.empty() && rows.pattern_parts.count(alone.patterns.front().parts);
}

TEST(Catalogues, ScannerReadsCallsAsTheCodeWritesThem) {
    std::vector<Found> found;
    find_calls("x = translate(\"Un \" \"deux\\u00A0!\"); pdf_translate( 'Trois' ) ; my_translate(v); "
               "translate(\"Pas \" + v); retranslate(\"Non\")",
               "translate", "here", {')'}, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "Un deux\u00A0!");
    EXPECT_EQ(found[1].text, "Trois");
}

TEST(Catalogues, ScannerReadsTrCalls) {
    std::vector<Found> found;
    find_tr_keys("text: Tr.t(\"Connexion\")\n"
                 "text: Tr.t('Version {}', UiState.version_label)\n"
                 "text: Tr.plural(Math.max(a, b), \"{} site\", \"{} sites\")\n"
                 "text: Tr.t(UiState.title)\n",
                 "here", found);
    std::vector<std::string> keys;
    for (const auto& f : found) keys.push_back(f.text);
    EXPECT_EQ(keys, (std::vector<std::string>{"Connexion", "Version {}", "{} site", "{} sites"}));
}

TEST(Catalogues, EveryTranslatedLiteralHasItsRows) {
    std::vector<Found> literals = literals_passed_to_translate();
    for (const char* lang : TABLE_LANGS) {
        TableRows rows = rows_of(lang);
        for (const auto& [text, where] : literals)
            EXPECT_TRUE(rows_cover(rows, text)) << lang << ".tsv lacks \"" << text << "\" (" << where << ")";
    }
}

TEST(Catalogues, TablesAreWellFormed) {
    for (const char* lang : TABLE_LANGS) {
        std::string name = std::string(lang) + ".tsv";
        std::string_view text = embedded_file(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_TRUE(is_valid_utf8(text)) << name;
        std::istringstream lines{std::string(text)};
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(line.rfind("#", 0) == 0 && line.find('\t') == std::string::npos) << name << ": first line";
        for (int number = 2; std::getline(lines, line); ++number) {
            std::string at = name + ":" + std::to_string(number) + ": " + line;
            size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos) << at;
            std::string translation = unescape_table_text(line.substr(tab + 1));
            EXPECT_FALSE(translation.empty()) << at;  // such a row would be silently ignored
            // A translation may only use the placeholders its French text has.
            // (A row dropped for having too few letters is never used.)
            TranslationTable alone = parse_translation_table(line.substr(0, tab) + "\t\x01");
            if (alone.exact.empty() && alone.patterns.empty()) continue;
            size_t placeholders = alone.patterns.empty() ? 0 : alone.patterns.front().parts.size() - 1;
            for (size_t k = placeholders; k < placeholders + 10; ++k)
                EXPECT_EQ(translation.find("{" + std::to_string(k) + "}"), std::string::npos) << at;
        }
    }
}

size_t count_of(const std::string& s, std::string_view what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

TEST(Catalogues, UiMessagesFileIsWellFormed) {
    std::string_view text = embedded_file("ui_messages.tsv");
    std::istringstream lines{std::string(text)};
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "fr\tde\ten\tes\the\tit\tja\tpt");
    std::set<std::string> keys;
    for (int number = 2; std::getline(lines, line); ++number) {
        std::string at = "ui_messages.tsv:" + std::to_string(number) + ": " + line;
        EXPECT_EQ(count_of(line, "\t"), 7u) << at;
        UiMessages row = parse_ui_messages("header\n" + line);
        ASSERT_EQ(row.size(), 1u) << at;
        const auto& [key, cells] = *row.begin();
        EXPECT_FALSE(key.empty()) << at;
        EXPECT_TRUE(keys.insert(key).second) << at << ": key given twice";
        for (const auto& cell : cells)
            if (!cell.empty()) {
                EXPECT_EQ(count_of(cell, "{}"), count_of(key, "{}")) << at;
            }
    }
}

TEST(Catalogues, EveryUiKeyHasItsRow) {
    UiMessages messages = load_ui_messages();
    for (const auto& [key, where] : keys_of_tr_calls())
        EXPECT_TRUE(messages.count(key)) << "ui_messages.tsv lacks \"" << key << "\" (" << where << ")";
}

TEST(UiMessages, ParsesRowsInFileColumnOrder) {
    UiMessages m = parse_ui_messages(
        "fr\tde\ten\tes\the\tit\tja\tpt\r\n"
        "Connexion\tAnmelden\tSign in\tIniciar sesión\tהתחברות\tAccedi\tログイン\tEntrar\r\n"
        "Deux\\nlignes\t\tTwo\\nlines\n"
        "sans tabulation\n"
        "\n");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at("Connexion"), (std::array<std::string, 8>{"Connexion", "Anmelden", "Sign in", "Iniciar sesión",
                                                             "התחברות", "Accedi", "ログイン", "Entrar"}));
    EXPECT_EQ(m.at("Deux\nlignes"), (std::array<std::string, 8>{"Deux\nlignes", "", "Two\nlines"}));
    EXPECT_EQ(UI_MESSAGE_LANGS[4], "he");
    EXPECT_EQ(load_ui_messages().at("Connexion")[2], "Sign in");
}

}  // namespace
}  // namespace pm
