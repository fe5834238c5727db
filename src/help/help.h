// The help centre (page "faq"): the built-in knowledge base of sections and
// articles, its search over the French texts, the rows the help centre shows
// and the routes of the search palette's results. The window side hands the
// rows to the UI; everything here is plain data and functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pm {

// The blocks an answer is made of; every text is French.
struct HelpParagraph {
    std::string text;
};
struct HelpHeading {
    std::string text;
};
struct HelpSteps {
    std::string title;  // may be empty
    std::vector<std::string> items;
};
struct HelpBullets {
    std::vector<std::string> items;
};
struct HelpTip {
    std::string title, text;
};
struct HelpInfoTip {
    std::string title, text;
};
struct HelpComparison {
    std::string first_title, first_text, second_title, second_text;
};
using HelpBlock = std::variant<HelpParagraph, HelpHeading, HelpSteps, HelpBullets, HelpTip, HelpInfoTip, HelpComparison>;

struct HelpArticle {
    std::string tag;  // short label
    std::string question;
    std::vector<HelpBlock> blocks;
};

struct HelpSection {
    std::string title;
    std::string description;
    std::string icon;  // a name of the UI's icon table
    int32_t number = 0;
    std::vector<HelpArticle> articles;
};

// The built-in content, in display order; built once, never changed.
const std::vector<HelpSection>& help_sections();

// One block as the UI shows it, texts translated. `kind` is "p", "h",
// "box-title", "step", "bullet", "tip", "tip-info" or "compare"; a step
// carries its number and its mark ("first", "only", "last" or "") in
// `title2`; a comparison's second column is in `title2` and `text2`.
struct HelpBlockRow {
    std::string kind;
    int32_t number = 0;
    std::string text, text2, title, title2;
};

// A block row from French texts: each text translated, the kind word (a key
// the UI switches on) kept as it is.
HelpBlockRow make_help_block(std::string_view kind, std::string_view title, std::string_view text,
                             std::string_view title2, std::string_view text2, int32_t number);

// The rows of one block, in order (a steps block gives its box title, its
// steps and a spacer).
std::vector<HelpBlockRow> help_block_rows(const HelpBlock& block);

struct HelpArticleRow {
    std::string tag;       // translated, then upper-cased
    std::string question;  // translated
    std::string extra;     // always empty
    std::vector<HelpBlockRow> blocks;  // only while the article is open
    int32_t section = 0;
    int32_t article = 0;
    bool open = false;
};

struct HelpSectionRow {
    std::string title, description;  // translated
    std::string icon;                // an icon name, as it is
    int32_t number = 0;
    std::vector<HelpArticleRow> articles;
};

// What the help centre remembers while the user moves around: the query and
// the open article. One per UI thread.
struct HelpState {
    bool open = false;
    size_t section = 0;
    size_t article = 0;
    std::string query;
};

// The UI thread's help state, created on first use.
HelpState& help_state();

struct HelpRows {
    std::vector<HelpSectionRow> sections;  // sections with at least one listed article
    int32_t count = 0;                     // listed articles over all sections
};

// The rows for the state: articles whose French search text holds the
// trimmed, lower-cased query (all of them for an empty query), the open one
// with its blocks.
HelpRows build_help_rows(const HelpState& state);

// Stores the query the user typed.
void set_help_query(HelpState& state, std::string_view query);

// Marks an article open.
void open_help_article(HelpState& state, size_t section, size_t article);

// A click on a question: closes it when it is the open one, else opens it.
// Negative indices count as 0.
void toggle_help_article(HelpState& state, int32_t section, int32_t article);

// An article's id in the help centre's rows: "<section>:<article>", the
// indices in decimal.
std::string help_article_id(size_t section, size_t article);

// A clicked question's id read back: two signed decimal numbers around one
// ":" (negative ones are taken as 0 by toggle_help_article); nothing for
// any other text.
std::optional<std::pair<int32_t, int32_t>> read_help_article_id(std::string_view id);

// One entry per article for the search palette, in content order, texts in
// French.
struct HelpSearchEntry {
    std::string section_title;
    std::string question;
    size_t section = 0;
    size_t article = 0;
};
std::vector<HelpSearchEntry> help_search_entries();

// What a search palette result asks for. Whatever the route, the palette
// closes first.
struct OpenPageRoute {
    std::string page;  // "page:<id>"
};
struct SitesSearchRoute {
    std::string filter;  // "all"
    std::string search;  // "site:<text>", the text as it is
};
struct HelpCentreRoute {
    // "faq:<section>:<article>"; nothing when the route lacks two numbers,
    // which only opens the help centre. With an article, the query is
    // emptied and the article opened.
    std::optional<std::pair<size_t, size_t>> article;
};
using SearchRoute = std::variant<std::monostate, OpenPageRoute, SitesSearchRoute, HelpCentreRoute>;

SearchRoute parse_search_route(std::string_view route);

}  // namespace pm
