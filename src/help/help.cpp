#include "help/help.h"

#include <algorithm>
#include <charconv>

#include "text/translate.h"
#include "text/unicode.h"

namespace pm {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The words of an article as the help centre shows them (in the UI
// language), in small letters; accents stay as written. Each block's words
// end with a blank; within a block the pieces are joined by single blanks,
// an empty piece included.
std::string search_text(const HelpArticle& article) {
    std::string s;
    auto put = [&](const std::string& text) {
        if (!text.empty()) s.append(translate(text));
    };
    put(article.tag);
    s += ' ';
    put(article.question);
    s += ' ';
    for (const HelpBlock& block : article.blocks) {
        std::visit(Overloaded{
                       [&](const HelpParagraph& b) { put(b.text); },
                       [&](const HelpHeading& b) { put(b.text); },
                       [&](const HelpSteps& b) {
                           put(b.title);
                           for (const auto& item : b.items) {
                               s += ' ';
                               put(item);
                           }
                       },
                       [&](const HelpBullets& b) {
                           for (const auto& item : b.items) {
                               s += ' ';
                               put(item);
                           }
                       },
                       [&](const HelpTip& b) {
                           put(b.title);
                           s += ' ';
                           put(b.text);
                       },
                       [&](const HelpInfoTip& b) {
                           put(b.title);
                           s += ' ';
                           put(b.text);
                       },
                       [&](const HelpComparison& b) {
                           put(b.first_title);
                           s += ' ';
                           put(b.first_text);
                           s += ' ';
                           put(b.second_title);
                           s += ' ';
                           put(b.second_text);
                       },
                   },
                   block);
        s += ' ';
    }
    return to_lower_full(s);
}

std::string upper_full(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) out += to_upper_full(next_code_point(s, i));
    return out;
}

void add_steps(std::vector<HelpBlockRow>& rows, const HelpSteps& steps) {
    const bool titled = !steps.title.empty();
    if (titled) rows.push_back(make_help_block("box-title", "", steps.title, "", "", 0));
    for (size_t i = 0; i < steps.items.size(); ++i) {
        const bool last = i + 1 == steps.items.size();
        HelpBlockRow row = make_help_block("step", "", steps.items[i], "", "", static_cast<int32_t>(i + 1));
        // The mark is a key the UI draws the box by: never translated.
        if (i == 0 && !titled)
            row.title2 = last ? "only" : "first";
        else if (last)
            row.title2 = "last";
        rows.push_back(std::move(row));
    }
    rows.push_back(make_help_block("p", "", "", "", "", 0));
}

// An unsigned decimal number with an optional leading "+".
std::optional<size_t> read_index(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    size_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

HelpBlockRow make_help_block(std::string_view kind, std::string_view title, std::string_view text,
                             std::string_view title2, std::string_view text2, int32_t number) {
    return HelpBlockRow{.kind = std::string(kind),
                        .number = number,
                        .text = translate(text),
                        .text2 = translate(text2),
                        .title = translate(title),
                        .title2 = translate(title2)};
}

std::vector<HelpBlockRow> help_block_rows(const HelpBlock& block) {
    std::vector<HelpBlockRow> rows;
    std::visit(Overloaded{
                   [&](const HelpParagraph& b) { rows.push_back(make_help_block("p", "", b.text, "", "", 0)); },
                   [&](const HelpHeading& b) { rows.push_back(make_help_block("h", "", b.text, "", "", 0)); },
                   [&](const HelpSteps& b) { add_steps(rows, b); },
                   [&](const HelpBullets& b) {
                       for (const auto& item : b.items) rows.push_back(make_help_block("bullet", "", item, "", "", 0));
                   },
                   [&](const HelpTip& b) { rows.push_back(make_help_block("tip", b.title, b.text, "", "", 0)); },
                   [&](const HelpInfoTip& b) {
                       rows.push_back(make_help_block("tip-info", b.title, b.text, "", "", 0));
                   },
                   [&](const HelpComparison& b) {
                       rows.push_back(make_help_block("compare", b.first_title, b.first_text, b.second_title,
                                                      b.second_text, 0));
                   },
               },
               block);
    return rows;
}

HelpState& help_state() {
    thread_local HelpState state;
    return state;
}

HelpRows build_help_rows(const HelpState& state) {
    const std::string query = to_lower_full(trim_white_space(state.query));
    HelpRows rows;
    const auto& sections = help_sections();
    for (size_t s = 0; s < sections.size(); ++s) {
        const HelpSection& section = sections[s];
        HelpSectionRow section_row{translate(section.title), translate(section.description), section.icon,
                                   section.number, {}};
        for (size_t a = 0; a < section.articles.size(); ++a) {
            const HelpArticle& article = section.articles[a];
            if (!query.empty() && search_text(article).find(query) == std::string::npos) continue;
            HelpArticleRow row;
            row.tag = upper_full(translate(article.tag));
            row.question = translate(article.question);
            row.section = static_cast<int32_t>(s);
            row.article = static_cast<int32_t>(a);
            row.open = state.open && state.section == s && state.article == a;
            if (row.open)
                for (const HelpBlock& block : article.blocks)
                    for (auto& block_row : help_block_rows(block)) row.blocks.push_back(std::move(block_row));
            section_row.articles.push_back(std::move(row));
        }
        if (section_row.articles.empty()) continue;
        rows.count += static_cast<int32_t>(section_row.articles.size());
        rows.sections.push_back(std::move(section_row));
    }
    return rows;
}

void set_help_query(HelpState& state, std::string_view query) { state.query = std::string(query); }

void open_help_article(HelpState& state, size_t section, size_t article) {
    state.open = true;
    state.section = section;
    state.article = article;
}

std::string help_article_id(size_t section, size_t article) {
    return std::to_string(section) + ":" + std::to_string(article);
}

std::optional<std::pair<int32_t, int32_t>> read_help_article_id(std::string_view id) {
    const size_t colon = id.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int32_t> {
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return value;
    };
    const auto section = number(id.substr(0, colon));
    const auto article = number(id.substr(colon + 1));
    if (!section || !article) return std::nullopt;
    return std::pair{*section, *article};
}

void toggle_help_article(HelpState& state, int32_t section, int32_t article) {
    const size_t s = section < 0 ? 0 : static_cast<size_t>(section);
    const size_t a = article < 0 ? 0 : static_cast<size_t>(article);
    if (state.open && state.section == s && state.article == a)
        state.open = false;
    else
        open_help_article(state, s, a);
}

std::vector<HelpSearchEntry> help_search_entries() {
    std::vector<HelpSearchEntry> entries;
    const auto& sections = help_sections();
    for (size_t s = 0; s < sections.size(); ++s)
        for (size_t a = 0; a < sections[s].articles.size(); ++a)
            entries.push_back({sections[s].title, sections[s].articles[a].question, s, a});
    return entries;
}

SearchRoute parse_search_route(std::string_view route) {
    if (route.starts_with("page:")) return OpenPageRoute{std::string(route.substr(5))};
    if (route.starts_with("site:")) return SitesSearchRoute{"all", std::string(route.substr(5))};
    if (!route.starts_with("faq:")) return std::monostate{};
    std::string_view rest = route.substr(4);
    std::vector<size_t> numbers;
    while (numbers.size() < 2) {
        const size_t colon = rest.find(':');
        if (auto n = read_index(rest.substr(0, colon))) numbers.push_back(*n);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    HelpCentreRoute faq;
    if (numbers.size() == 2) faq.article = std::pair{numbers[0], numbers[1]};
    return faq;
}

}  // namespace pm
