// The search palette's search: how well a text matches a query, and the
// best matches among the app's pages, the account's sites and the help
// entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

// 0 (no match), 1 (inside a word), 2 (at the start of a word) or 3 (at the
// start of the text), from the first occurrence of `folded_query` (already
// folded with fold_search_text) in the folded `text`.
uint8_t search_match_score(std::string_view text, std::string_view folded_query);

// Groups in the order they rank at equal score.
enum class SearchGroup { Pages, Sites, Help };

// One searchable thing, texts as the palette shows them.
struct SearchCandidate {
    SearchGroup group = SearchGroup::Pages;
    std::string title;
    std::string subtitle;  // scored too; empty for pages
    std::string target;    // "page:<id>", "site:<text>", "faq:<i>:<j>"
};

// The best candidates for `query` (folded here), best score first; at equal
// score pages before sites before help entries, else in the given order.
// Help entries count only for queries longer than two characters; at most
// 10 matches, 8 for an empty query.
std::vector<SearchCandidate> palette_search(std::string_view query, const std::vector<SearchCandidate>& candidates);

// The app's pages the palette offers, French titles, in menu order.
struct PalettePage {
    const char* id;
    const char* title;
};
const std::vector<PalettePage>& palette_pages();

}  // namespace pm
