// The catalogue against the code: every French literal handed to translate,
// and every key of a Tr call in the UI files, must have its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/embedded.h"
#include "help/help.h"
#include "test_support.h"
#include "text/brand.h"
#include "ui/help/release_notes.h"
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
// Literals are skipped whole, so their commas and brackets do not count.
std::optional<size_t> skip_expression(const std::string& s, size_t i) {
    int depth = 0;
    while (i < s.size()) {
        if (s[i] == '"' || s[i] == '\'') {
            if (!read_literal(s, i)) return std::nullopt;
            continue;
        }
        if (s[i] == '(' || s[i] == '[') ++depth;
        if (s[i] == ')' || s[i] == ']') --depth;
        if (depth < 0) return std::nullopt;
        if (s[i] == ',' && depth == 0) return i + 1;
        ++i;
    }
    return std::nullopt;
}

bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Found {
    std::string text;
    std::string where;
};

// A function that shows one of its texts to the user: the text is its
// argument number `arg` (0 for the first).
struct UserTextCall {
    std::string name;
    size_t arg = 0;
    auto operator<=>(const UserTextCall&) const = default;
};

// The start of argument `arg` of the call whose opening bracket ends at i.
std::optional<size_t> argument_start(const std::string& s, size_t i, size_t arg) {
    for (size_t k = 0; k < arg; ++k) {
        auto next = skip_expression(s, i);
        if (!next) return std::nullopt;
        i = *next;
    }
    return i;
}

// The offsets of each "name(" call of `source` (not part of a longer name,
// except after "_"), just past the opening bracket.
std::vector<size_t> calls_of(const std::string& source, const std::string& name) {
    std::vector<size_t> out;
    for (size_t at = source.find(name + "("); at != std::string::npos; at = source.find(name + "(", at + 1))
        if (at == 0 || !identifier_char(source[at - 1]) || source[at - 1] == '_') out.push_back(at + name.size() + 1);
    return out;
}

// Each call of `call` in `source` whose text argument is wholly a literal.
void find_calls(const std::string& source, const UserTextCall& call, const std::string& where,
                std::vector<Found>& out) {
    for (size_t open : calls_of(source, call.name)) {
        auto start = argument_start(source, open, call.arg);
        if (!start) continue;
        for (char close : {')', ','}) {
            size_t i = *start;
            if (auto text = read_whole_argument(source, i, close)) {
                if (!text->empty()) out.push_back({*text, where});
                break;
            }
        }
    }
}

// `source` with its comments blanked out (literals kept), so that braces and
// quotes in comments do not mislead the scans below.
std::string without_comments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '"') {
            size_t j = i;
            if (read_literal(s, j)) {
                i = j;
                continue;
            }
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i) out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            for (; i < end; ++i) out[i] = s[i] == '\n' ? '\n' : ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The names of the parameters of a parameter list ("const T& a, int b = 2").
std::vector<std::string> parameter_names(const std::string& list) {
    std::vector<std::string> names;
    int depth = 0;
    std::string piece;
    auto take = [&] {
        std::string declaration = piece.substr(0, piece.find('='));
        size_t end = declaration.size();
        while (end > 0 && !identifier_char(declaration[end - 1])) --end;
        size_t begin = end;
        while (begin > 0 && identifier_char(declaration[begin - 1])) --begin;
        names.push_back(declaration.substr(begin, end - begin));
        piece.clear();
    };
    for (char c : list) {
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (c == ',' && depth == 0)
            take();
        else
            piece.push_back(c);
    }
    if (list.find_first_not_of(" \t\n") != std::string::npos) take();
    return names;
}

// The functions defined in `source` that hand one of their parameters, as
// it is, to a call already known to show it; added to `known`. True when
// any was new.
bool learn_user_text_calls(const std::string& source, std::set<UserTextCall>& known) {
    static const std::set<std::string> not_functions = {"if", "for", "while", "switch", "catch", "return"};
    const size_t before = known.size();
    for (size_t open = source.find('('); open != std::string::npos; open = source.find('(', open + 1)) {
        size_t begin = open;
        while (begin > 0 && identifier_char(source[begin - 1])) --begin;
        const std::string name = source.substr(begin, open - begin);
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || not_functions.count(name)) continue;
        const size_t close = source.find_first_of("()", open + 1);
        if (close == std::string::npos || source[close] != ')') continue;
        size_t body = skip_blanks(source, close + 1);
        if (source.compare(body, 5, "const") == 0) body = skip_blanks(source, body + 5);
        if (body >= source.size() || source[body] != '{') continue;
        // The body, up to its closing brace (literals skipped).
        size_t end = body + 1;
        for (int depth = 1; end < source.size() && depth > 0;) {
            if (source[end] == '"') {
                if (!read_literal(source, end)) ++end;
                continue;
            }
            depth += source[end] == '{' ? 1 : source[end] == '}' ? -1 : 0;
            ++end;
        }
        const std::string text = source.substr(body, end - body);
        const std::vector<std::string> params = parameter_names(source.substr(open + 1, close - open - 1));
        for (const UserTextCall& call : std::set<UserTextCall>(known))
            for (size_t call_open : calls_of(text, call.name)) {
                auto start = argument_start(text, call_open, call.arg);
                if (!start) continue;
                const size_t arg_begin = skip_blanks(text, *start);
                size_t arg_end = arg_begin;
                while (arg_end < text.size() && identifier_char(text[arg_end])) ++arg_end;
                const size_t after = skip_blanks(text, arg_end);
                if (after >= text.size() || (text[after] != ')' && text[after] != ',')) continue;
                const std::string arg = text.substr(arg_begin, arg_end - arg_begin);
                for (size_t k = 0; k < params.size(); ++k)
                    if (!arg.empty() && params[k] == arg && name != call.name) known.insert({name, k});
            }
    }
    return known.size() != before;
}

// Every call that shows a text: translate and its family, and every function
// of the program that hands a parameter on to one of them, found anew from
// the sources (a wrapper of a wrapper too).
std::set<UserTextCall> user_text_calls(const std::vector<std::string>& sources) {
    std::set<UserTextCall> known = {{"translate", 0}, {"translate_ui", 0}, {"translate_for_language", 0}};
    for (bool grew = true; grew;) {
        grew = false;
        for (const std::string& source : sources) grew = learn_user_text_calls(source, known) || grew;
    }
    return known;
}

std::vector<Found> literals_passed_to_translate() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& file : files_under("src", {".cpp", ".h"}))
        files.emplace_back(without_comments(read_all(file)), fs::relative(file, PM_SOURCE_DIR).string());
    std::vector<std::string> sources;
    for (const auto& [source, where] : files) sources.push_back(source);
    const std::set<UserTextCall> calls = user_text_calls(sources);
    std::vector<Found> found;
    for (const auto& [source, where] : files)
        for (const UserTextCall& call : calls) find_calls(source, call, where, found);
    return found;
}

// The keys of the Tr.t and Tr.plural calls of one UI file.
void find_tr_keys(const std::string& source, const std::string& where, std::vector<Found>& out) {
    find_calls(source, {"Tr.t", 0}, where, out);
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

// Literals with words that a UI file gives straight to a shown property
// ("text: \"Bonjour\"", "title: \"Bienvenue \" + name"): each would show in
// French in every language. Names, and the few texts that read the same in
// every language (the breadcrumb's "Revenir à ", the chart's default unit,
// the date fields' placeholder), are allowed.
void find_bare_shown_literals(const std::string& source, const std::string& where, std::vector<Found>& out) {
    static const std::set<std::string> names = {"Tavrin", ".com",     "CSV",       "PDF",
                                                "IP",     "Revenir à ", "visites", "JJ/MM/AAAA"};
    static const char* const properties[] = {"text", "title", "subtitle", "label", "placeholder", "message", "unit"};
    for (const char* property : properties) {
        const std::string key = std::string(property) + ":";
        for (size_t at = source.find(key); at != std::string::npos; at = source.find(key, at + 1)) {
            if (at > 0 && (identifier_char(source[at - 1]) || source[at - 1] == '.')) continue;
            size_t i = skip_blanks(source, at + key.size());
            if (source.compare(i, 7, "string ") == 0) i = skip_blanks(source, i + 7);  // "property string unit: ..."
            if (i >= source.size() || source[i] != '"') continue;
            auto text = read_literal(source, i);
            if (!text || names.count(*text)) continue;
            int letters = 0;
            for (size_t k = 0; k < text->size();) {
                const char32_t c = next_code_point(*text, k);
                letters += (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 &&
                           c != 0xF7) || (c >= 0x590 && c <= 0x5FF) || (c >= 0x3040 && c <= 0x9FFF);
            }
            if (letters >= 2) out.push_back({*text, where});
        }
    }
}

std::vector<Found> keys_of_tr_calls() {
    std::vector<Found> found;
    for (const auto& file : files_under("ui", {".qml", ".js"}))
        find_tr_keys(read_all(file), fs::relative(file, PM_SOURCE_DIR).string(), found);
    return found;
}

// A French text as a catalogue cell holds it (the escapes unescape_table_text reads).
std::string escaped_cell(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '\n' || c == '\t') out.push_back('\\');
        out.push_back(c == '\n' ? 'n' : c == '\t' ? 't' : c);
    }
    return out;
}

// The table of one row: `french` with a stand-in English text.
TranslationTable table_of_one(std::string_view french) {
    return parse_translation_table("fr\tde\ten\n" + escaped_cell(french) + "\t\t\x01", "en");
}

// The French texts of the rows with a text in one language, and the
// literal parts of those that hold placeholders. A row whose text equals the
// French one counts: it says that the text stays as it is in that language.
struct TableRows {
    std::set<std::string> french;
    std::set<std::vector<std::string>> pattern_parts;
    const TranslationTable* table = nullptr;
};

TableRows rows_of(std::string_view lang) {
    TableRows rows;
    rows.table = translation_table(lang);
    const size_t column = static_cast<size_t>(
        std::find(UI_MESSAGE_LANGS.begin(), UI_MESSAGE_LANGS.end(), lang) - UI_MESSAGE_LANGS.begin());
    for (auto& [french, text] : parse_ui_message_cells(embedded_file("ui_messages.tsv"), column)) {
        if (text.empty()) continue;
        TranslationTable alone = table_of_one(french);
        if (!alone.patterns.empty()) rows.pattern_parts.insert(alone.patterns.front().parts);
        rows.french.insert(std::move(french));
    }
    return rows;
}

// A text is covered by its own row, by a row with the same placeholders, or
// by a row with placeholders that it fills ("Balises H1" by "Balises H{0}").
bool rows_cover(const TableRows& rows, const std::string& text) {
    if (rows.french.count(text)) return true;
    if (rows.table && lookup_in_table(*rows.table, text)) return true;
    TranslationTable alone = table_of_one(text);
    return !alone.patterns.empty() && rows.pattern_parts.count(alone.patterns.front().parts);
}

std::vector<std::string> texts_of(const std::vector<Found>& found) {
    std::vector<std::string> texts;
    for (const Found& f : found) texts.push_back(f.text);
    return texts;
}

TEST(Catalogues, ScannerReadsCallsAsTheCodeWritesThem) {
    std::vector<Found> found;
    find_calls("x = translate(\"Un \" \"deux\\u00A0!\"); pdf_translate( 'Trois' ) ; my_translate(v); "
               "translate(\"Pas \" + v); retranslate(\"Non\")",
               {"translate", 0}, "here", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "Un deux\u00A0!");
    EXPECT_EQ(found[1].text, "Trois");
}

// The texts that reach the user through the program's own helpers are
// found too: a helper that hands a parameter to translate, or to such a
// helper, shows that parameter; one that only logs it does not.
TEST(Catalogues, ScannerFollowsTheHelpersThatShowTheirTexts) {
    const std::string source = without_comments(
        "void show_toast(AppWindow& window, const std::string& text, const std::string& kind) {\n"
        "    ui.set_toast_text(qs(translate(text)));  // a brace { in a comment\n"
        "}\n"
        "QString tr_qs(const std::string& text) { return qs(translate(text)); }\n"
        "void warn(const std::map<std::string, int>& counts, const std::string& what) {\n"
        "    show_toast(w, what, \"error\");\n"
        "}\n"
        "void log_only(const std::string& line) { log_line(\"INFO\", line); }\n"
        "void f() {\n"
        "    if (x) { translate(x); }\n"
        "    show_toast(w, \"Copié, enfin.\", \"success\");\n"
        "    warn(counts(a, b), \"Attention\");\n"
        "    tr_qs(\"Texte\");\n"
        "    log_only(\"pas montré\");\n"
        "}\n");
    const std::set<UserTextCall> calls = user_text_calls({source});
    EXPECT_EQ(calls, (std::set<UserTextCall>{{"translate", 0}, {"translate_ui", 0}, {"translate_for_language", 0},
                                             {"show_toast", 1}, {"tr_qs", 0}, {"warn", 1}}));
    std::vector<Found> found;
    for (const UserTextCall& call : calls) find_calls(source, call, "here", found);
    const std::vector<std::string> texts = texts_of(found);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()),
              (std::set<std::string>{"Copié, enfin.", "Attention", "Texte"}));
}

TEST(Catalogues, ScannerReadsTrCalls) {
    std::vector<Found> found;
    find_tr_keys("text: Tr.t(\"Connexion\")\n"
                 "text: Tr.t('Version {}', UiState.app_version)\n"
                 "text: Tr.plural(Math.max(a, b), \"{} site\", \"{} sites\")\n"
                 "text: Tr.t(UiState.title)\n",
                 "here", found);
    EXPECT_EQ(texts_of(found), (std::vector<std::string>{"Connexion", "Version {}", "{} site", "{} sites"}));
}

// Both sides read the one catalogue: a key of a Tr call is looked up as it
// is written (its row must exist, and the well-formed test sees to its
// cells); a literal handed to translate may also be covered by a pattern.
TEST(Catalogues, EveryLiteralOfBothSidesHasItsRow) {
    const std::vector<Found> literals = literals_passed_to_translate();
    const std::vector<Found> keys = keys_of_tr_calls();
    ASSERT_GT(literals.size(), 100u);
    ASSERT_GT(keys.size(), 500u);
    const UiMessages messages = load_ui_messages();
    for (const auto& [key, where] : keys)
        EXPECT_TRUE(messages.count(key)) << "ui_messages.tsv lacks \"" << key << "\" (" << where << ")";
    for (const char* lang : TABLE_LANGS) {
        TableRows rows = rows_of(lang);
        for (const auto& [text, where] : literals)
            EXPECT_TRUE(rows_cover(rows, text))
                << "ui_messages.tsv lacks \"" << text << "\" in " << lang << " (" << where << ")";
    }
}

// The texts of the built-in tables the program shows through translate:
// the release notes and the help centre (icon names are not texts).
std::vector<Found> texts_of_shown_tables() {
    std::vector<Found> found;
    auto add = [&](const std::string& text, const std::string& where) {
        if (!text.empty()) found.push_back({text, where});
    };
    for (const ReleaseSection& section : release_sections()) {
        add(section.title, "release notes");
        add(section.summary, "release notes: " + section.title);
        for (const ReleaseItem& item : section.items)
            for (const std::string* text : {&item.title, &item.body, &item.tag, &item.tag2})
                add(*text, "release notes: " + section.title);
    }
    for (const HelpSection& section : help_sections()) {
        add(section.title, "help centre");
        add(section.description, "help centre: " + section.title);
        for (const HelpArticle& article : section.articles) {
            const std::string where = "help centre: " + article.question;
            add(article.tag, where);
            add(article.question, "help centre: " + section.title);
            for (const HelpBlock& block : article.blocks)
                for (const HelpBlockRow& row : help_block_rows(block)) {
                    // A step's position is a key the UI draws its box by.
                    const std::string no_position;
                    const std::string& position = row.kind == "step" ? no_position : row.title2;
                    for (const std::string* text : {&row.title, &row.text, &position, &row.text2}) add(*text, where);
                }
        }
    }
    return found;
}

TEST(Catalogues, EveryTextOfTheShownTablesHasItsRows) {
    const test::ScopedLang french("fr");  // the rows of the blocks in their French words
    const std::vector<Found> texts = texts_of_shown_tables();
    ASSERT_GT(texts.size(), 200u);
    for (const char* lang : TABLE_LANGS) {
        TableRows rows = rows_of(lang);
        for (const auto& [text, where] : texts)
            EXPECT_TRUE(rows_cover(rows, text))
                << "ui_messages.tsv lacks \"" << text << "\" in " << lang << " (" << where << ")";
    }
}

// A help article that names a menu entry, a button or a card («  ») names
// it, in every language, by the label that the screen shows.
TEST(Catalogues, HelpNamesWhatItPointsToByItsShownLabel) {
    const test::ScopedLang french("fr");
    const std::pair<const char*, const char*> named[] = {
        {"Ping URL", "Ping URL"},         {"Nouveau site", "Nouveau Site"},
        {"MAJ Auto", "MAJ Automatique"},  {"Factures", "Mes Factures"},
        {"Support", "Support"},           {"Dev Arur", "Dev Arur"},
        {"Envoyer", "Envoyer"},           {"Enregistrer mes informations", "Enregistrer mes informations"},
        {"Visites (IP)", "Visites (IP)"}, {"Intelligences artificielles", "Intelligences artificielles"},
    };
    const UiMessages labels = load_ui_messages();
    size_t checked = 0;
    for (const auto& [text, where] : texts_of_shown_tables())
        for (const auto& [name, key] : named) {
            if (text.find(std::string("\u00AB ") + name + " \u00BB") == std::string::npos) continue;
            ASSERT_TRUE(labels.count(key)) << key;
            ++checked;
            for (size_t k = 1; k < UI_MESSAGE_LANGS.size(); ++k) {
                const std::string shown = translate_for_language(text, UI_MESSAGE_LANGS[k]);
                EXPECT_NE(shown.find(labels.at(key)[k]), std::string::npos)
                    << UI_MESSAGE_LANGS[k] << ": \"" << shown << "\" should name \"" << labels.at(key)[k] << "\"";
            }
        }
    EXPECT_GT(checked, 5u);
}

// An article's tag names what the article is about: the menu entry, page or
// tab it points to is named by the words its label shows (a shortened tag by
// some of them: "Gardien" for the tab "Gardien du site"); the other tags name
// a subject no screen shows.
TEST(Catalogues, HelpTagsUseTheWordsOfWhatTheyPointTo) {
    const std::map<std::string, std::string> points_to = {
        {"Nouveau Site", "Nouveau Site"},      {"MAJ Auto", "MAJ Automatique"}, {"Ping URL", "Ping URL"},
        {"Sitemap", "Sitemaps"},               {"Zeza Vevivozar", "Zeza Vevivozar"}, {"DIR Uviro", "DIR Uviro"},
        {"Dev Arur", "Dev Arur"},              {"Factures", "Mes Factures"},   {"Support", "Support"},
        {"Visites (IP)", "Visites (IP)"},      {"Croisements", "Croisements"}, {"Alertes", "Alertes"},
        {"Gardien", "Gardien du site"},        {"Thème", "Thème"},
    };
    const std::set<std::string> subjects = {"ChatGPT", "IndexNow", "WordPress", "Mises à jour", "Langues",
                                            "Mise à Jour"};
    const UiMessages labels = load_ui_messages();
    const auto& sections = help_sections();
    for (const HelpSection& section : sections)
        for (const HelpArticle& article : section.articles)
            if (!points_to.count(article.tag))
                EXPECT_TRUE(subjects.count(article.tag)) << "the tag \"" << article.tag << "\" points to nothing known";
    size_t checked = 0;
    for (size_t k = 1; k < UI_MESSAGE_LANGS.size(); ++k) {
        const test::ScopedLang lang{std::string(UI_MESSAGE_LANGS[k])};
        for (const HelpSectionRow& section_row : build_help_rows(HelpState{}).sections)
            for (const HelpArticleRow& row : section_row.articles) {
                const HelpArticle& article = sections[static_cast<size_t>(row.section)].articles[static_cast<size_t>(row.article)];
                const auto label = points_to.find(article.tag);
                if (label == points_to.end()) continue;
                ASSERT_TRUE(labels.count(label->second)) << label->second;
                const std::string& words = labels.at(label->second)[k];
                ++checked;
                EXPECT_TRUE(!row.tag.empty() && to_upper_full(words).find(row.tag) != std::string::npos)
                    << UI_MESSAGE_LANGS[k] << ": the tag \"" << row.tag << "\" of \"" << article.question
                    << "\" should read as \"" << words << "\"";
            }
    }
    EXPECT_GT(checked, 7 * 10u);
}

size_t count_of(const std::string& s, std::string_view what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

// The statistics' tab ids (a scene's or a link's tab passes through
// `translate`) and the script modes the page compares after `translate` are
// then compared word for word: none may have a row.
TEST(Catalogues, TheStatisticsTabsAndModesReadBackUnchangedInEveryLanguage) {
    const char* const ids[] = {"ensemble", "sources", "pages",   "visiteurs", "ip",     "carte",  "parcours",
                               "croisements", "gardien", "alertes", "aucun",  "ancien", "mixte"};
    for (std::string_view lang : UI_MESSAGE_LANGS) {
        const test::ScopedLang in{std::string(lang)};
        for (const char* id : ids) EXPECT_EQ(translate(id), id) << lang;
    }
}

TEST(Catalogues, UiMessagesFileIsWellFormed) {
    std::string_view text = embedded_file("ui_messages.tsv");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(is_valid_utf8(text));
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
        // A translation may only use the numbered placeholders its French
        // text has. (A row dropped for having too few letters is never used.)
        const TranslationTable alone = table_of_one(key);
        const bool used = !alone.exact.empty() || !alone.patterns.empty();
        const size_t placeholders = alone.patterns.empty() ? 0 : alone.patterns.front().parts.size() - 1;
        // An empty cell would show the French text in that language.
        for (size_t k = 1; k < cells.size(); ++k) {
            EXPECT_FALSE(cells[k].empty()) << at << ": no " << UI_MESSAGE_LANGS[k] << " text";
            EXPECT_EQ(count_of(cells[k], "{}"), count_of(key, "{}")) << at;
            for (size_t n = placeholders; used && n < placeholders + 10; ++n)
                EXPECT_EQ(cells[k].find("{" + std::to_string(n) + "}"), std::string::npos) << at;
        }
    }
}

// A text that the screens put right after a figure (" URLs", " ligne
// invalide") starts with a blank: a translation without it would glue the
// figure to the word ("12URLs").
TEST(Catalogues, TextsThatFollowAFigureKeepTheirLeadingBlank) {
    for (const auto& [key, cells] : load_ui_messages()) {
        if (key.empty() || key.front() != ' ') continue;
        for (size_t k = 1; k < cells.size(); ++k)
            EXPECT_TRUE(cells[k].empty() || cells[k].front() == ' ')
                << UI_MESSAGE_LANGS[k] << " of \"" << key << "\": \"" << cells[k] << "\"";
    }
}

// A row that names the product does so by each language's brand: once one
// translation of a French text holding "Pivomark" names its own brand, every
// translation does, and none keeps the French name. (The other rows name
// the downloads' "Pivomark" folder, the same in every language.)
TEST(Catalogues, ARowNamingTheProductNamesEachLanguagesBrand) {
    for (const auto& [key, cells] : load_ui_messages()) {
        if (key.find("Pivomark") == std::string::npos) continue;
        bool brand_named = false;
        for (size_t k = 1; k < cells.size(); ++k)
            brand_named = brand_named || cells[k].find(brand_for_lang(UI_MESSAGE_LANGS[k]).name) != std::string::npos;
        if (!brand_named) continue;
        for (size_t k = 1; k < cells.size(); ++k) {
            const std::string brand = brand_for_lang(UI_MESSAGE_LANGS[k]).name;
            EXPECT_NE(cells[k].find(brand), std::string::npos) << UI_MESSAGE_LANGS[k] << " of \"" << key << "\"";
            EXPECT_EQ(cells[k].find("Pivomark"), std::string::npos) << UI_MESSAGE_LANGS[k] << " of \"" << key << "\"";
        }
    }
}

TEST(Catalogues, ScannerFindsBareShownLiteralsInUiFiles) {
    std::vector<Found> found;
    find_bare_shown_literals("text: \"Bienvenue \" + crumb.page_title\n"
                             "property string unit: \"pages vues\"\n"
                             "text: \"Revenir à \" + crumb.page_title\n"
                             "placeholder: \"JJ/MM/AAAA\"\n"
                             "text: Tr.t(\"Connexion\")\n"
                             "text: \"Tavrin\"\n"
                             "text: \"›\"\n"
                             "kind: \"outline\"\n"
                             "objectName: \"breadcrumb_text\"\n",
                             "here", found);
    EXPECT_EQ(texts_of(found), (std::vector<std::string>{"Bienvenue ", "pages vues"}));
}

TEST(Catalogues, UiFilesShowNoBareLiteral) {
    std::vector<Found> found;
    for (const auto& file : files_under("ui", {".qml"}))
        find_bare_shown_literals(without_comments(read_all(file)), fs::relative(file, PM_SOURCE_DIR).string(), found);
    for (const auto& [text, where] : found)
        ADD_FAILURE() << where << " shows \"" << text << "\" without Tr.t: it stays French in every language";
}

// The start-up benchmark's full anchor draws the login screen with Qt Quick
// alone: each text it draws is one the login shows in French, a catalogue
// row, or one the login builds ("© " and the brand's name, "Version {}" with
// a version). Its other literals are colours, its font, icon names and the
// pieces of an icon's path.
TEST(Catalogues, TheFullLoginAnchorDrawsTheLoginsTexts) {
    static const std::set<std::string> built = {"© Pivomark", "Version 1.0.0"};
    static const std::set<std::string> not_texts = {"white", "Inter", "file://", "/", ".svg"};
    const std::string source = without_comments(read_all(fs::path(PM_SOURCE_DIR) / "bench/full_login/FullLogin.qml"));
    const UiMessages messages = load_ui_messages();
    int texts = 0;
    for (size_t i = source.find('"'); i != std::string::npos; i = source.find('"', i)) {
        const std::optional<std::string> literal = read_literal(source, i);
        if (!literal) break;
        const bool icon = fs::exists(fs::path(PM_SOURCE_DIR) / "assets/icons" / (*literal + ".svg"));
        if (literal->empty() || literal->front() == '#' || not_texts.count(*literal) || icon) continue;
        ++texts;
        EXPECT_TRUE(messages.count(*literal) || built.count(*literal))
            << "the anchor draws \"" << *literal << "\", which the login does not show";
    }
    EXPECT_GT(texts, 20);
}

// Each fault `find` reports in a Hebrew text of the catalogue.
void report_in_hebrew_catalogue(std::vector<std::string> (*find)(const std::string&)) {
    for (const auto& [key, cells] : load_ui_messages())
        for (const std::string& fault : find(cells[4])) ADD_FAILURE() << "ui_messages.tsv he: " << fault << " in " << cells[4];
}

// In a right-to-left sentence a piece of code ("</body>", "<img>") or a web
// address is isolated (U+2066 ... U+2069), so that it reads as written
// instead of "<body/>" or "…//:https" once elided. Markup the text is
// rendered with (<strong>, <br>) is not code.
std::vector<std::string> unisolated_code(const std::string& text) {
    static const std::set<std::string> markup = {"strong", "br", "b", "i", "em", "p", "span", "u"};
    std::vector<std::string> out;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        const std::string tag = text.substr(open, close + 1 - open);
        std::string name = tag.substr(tag[1] == '/' ? 2 : 1, tag.size() - (tag[1] == '/' ? 3 : 2));
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return std::islower(c); }) ||
            markup.count(name))
            continue;
        const bool isolated =
            open >= 3 && text.compare(open - 3, 3, "\u2066") == 0 && text.compare(close + 1, 3, "\u2069") == 0;
        if (!isolated) out.push_back(tag);
    }
    for (size_t at = text.find("http"); at != std::string::npos; at = text.find("http", at + 1)) {
        if (text.compare(at, 7, "http://") != 0 && text.compare(at, 8, "https://") != 0) continue;
        const size_t end = text.find_first_of(" \t", at);
        const std::string address = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const bool isolated = at >= 3 && text.compare(at - 3, 3, "\u2066") == 0 &&
                              address.find("\u2069") != std::string::npos;
        if (!isolated) out.push_back(address);
    }
    return out;
}

// A Latin run a right-to-left sentence does not isolate (U+2066 ... U+2069)
// where the reading order breaks: the first letter of the text (the whole
// line would then read left to right, "Enter לפתיחה · …" in the wrong
// order), a dotted abbreviation ("G.E.O." shown as ".G.E.O"), and a scheme
// with its "://" ("http(s)://" shown as "//:http(s)").
std::vector<std::string> unisolated_latin(const std::string& text) {
    std::string bare;  // the text without its isolated runs and placeholders
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "\xE2\x81") == 0 && i + 2 < text.size() &&
            (text[i + 2] == '\xA6' || text[i + 2] == '\xA7' || text[i + 2] == '\xA8')) {
            const size_t end = text.find("\u2069", i);
            bare += ' ';
            i = end == std::string::npos ? text.size() : end + 3;
        } else if (text[i] == '{' && text.find('}', i) != std::string::npos) {
            bare += ' ';
            i = text.find('}', i) + 1;
        } else {
            bare += text[i++];
        }
    }
    const auto hebrew_at = [&](size_t i) { return (bare[i] == '\xD6' || bare[i] == '\xD7'); };
    const auto latin_at = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(bare[i])) != 0; };
    std::vector<std::string> out;
    bool has_hebrew = false;
    for (size_t i = 0; i < bare.size(); ++i) has_hebrew = has_hebrew || hebrew_at(i);
    if (!has_hebrew) return out;
    for (size_t i = 0; i < bare.size(); ++i) {
        if (hebrew_at(i)) break;
        if (latin_at(i)) {
            out.push_back(bare.substr(i, bare.find(' ', i) - i));
            break;
        }
    }
    for (size_t i = 0; i + 3 < bare.size(); ++i)
        if (latin_at(i) && bare[i + 1] == '.' && latin_at(i + 2) && bare[i + 3] == '.' &&
            (i == 0 || !latin_at(i - 1))) {
            out.push_back(bare.substr(i, bare.find(' ', i) - i));
            i += 3;
        }
    for (size_t at = bare.find("://"); at != std::string::npos; at = bare.find("://", at + 3)) {
        if (at == 0 || !(latin_at(at - 1) || bare[at - 1] == ')')) continue;
        size_t start = at;
        while (start > 0 && (latin_at(start - 1) || bare[start - 1] == '(' || bare[start - 1] == ')')) --start;
        out.push_back(bare.substr(start, at + 3 - start));
    }
    return out;
}

TEST(Catalogues, HebrewIsolatesItsLatinRuns) {
    const struct {
        const char* text;
        std::vector<std::string> faults;
    } cases[] = {
        {"Enter לפתיחה · ↑ ↓ לבחירה · Esc לסגירה", {"Enter"}},
        {"\u2066Enter\u2069 לפתיחה · Esc לסגירה", {}},
        {"{0} ביקורים ב-Google", {}},
        {"Total visits", {}},
        {"מודול G.E.O. (Generative Engine Optimization)", {"G.E.O."}},
        {"מודול \u2066G.E.O.\u2069 (Generative Engine Optimization)", {}},
        {"אם תשמיטו את http(s):// הוא יתווסף", {"http(s)://"}},
        {"קישורי \u2066pivomark://\u2069 פותחים", {}},
        {"סוגריים (URL) באמצע", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(unisolated_latin(c.text), c.faults) << c.text;
    report_in_hebrew_catalogue(unisolated_latin);
}

TEST(Catalogues, HebrewIsolatesTheCodeItQuotes) {
    EXPECT_EQ(unisolated_code("avant </body> et \u2066<img>\u2069, en <strong>gras</strong>"),
              std::vector<std::string>{"</body>"});
    EXPECT_EQ(unisolated_code("(ex \u2066https://a.fr/b\u2069) ou https://c.fr."),
              std::vector<std::string>{"https://c.fr."});
    report_in_hebrew_catalogue(unisolated_code);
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

// What the UI reads: one language's column, without its empty cells (those
// fall back to French), the last row of a key given twice winning.
TEST(UiMessages, OneColumnHoldsThatLanguagesTexts) {
    const std::string text =
        "fr\tde\ten\tes\the\tit\tja\tpt\n"
        "Connexion\tAnmelden\tSign in\n"
        "Deux\\nlignes\t\tTwo\\nlines\n"
        "Fermer\tSchließen\tClose\n"
        "Fermer\t\tShut\n"
        "sans tabulation\n";
    EXPECT_EQ(parse_ui_message_column(text, 1), (UiMessageColumn{{"Connexion", "Anmelden"}}));
    EXPECT_EQ(parse_ui_message_column(text, 2),
              (UiMessageColumn{{"Connexion", "Sign in"}, {"Deux\nlignes", "Two\nlines"}, {"Fermer", "Shut"}}));
    EXPECT_TRUE(parse_ui_message_column(text, 7).empty());
    EXPECT_TRUE(parse_ui_message_column(text, 8).empty());
    // The embedded column agrees with the whole catalogue.
    const UiMessages all = load_ui_messages();
    for (const auto& [key, value] : load_ui_message_column(6)) EXPECT_EQ(all.at(key)[6], value) << key;
    EXPECT_EQ(load_ui_message_column(6).size(), all.size());
}

}  // namespace
}  // namespace pm
