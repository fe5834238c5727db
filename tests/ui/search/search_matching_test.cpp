// The palette's matching: the score of one text, and the ranking, grouping
// and limits of the matches.
#include <gtest/gtest.h>
#include <set>

#include "search/search.h"

using namespace pm;

TEST(SearchMatchScore, FirstOccurrenceDecides) {
    struct Case {
        const char* text;
        const char* query;
        int want;
    } cases[] = {
        {"Générateur de Sitemap", "sitemap", 2},
        {"Sitemaps", "site", 3},
        {"Mes E-mails", "mail", 2},
        {"Préférences", "ference", 1},
        {"Vos Factures", "devis", 0},
        {"Generateur", "generateur", 3},
        {"ÉTÉ chaud", "ete", 3},
        {"lasite site", "site", 1},  // a later word start does not count
        {"abc", "", 3},
        {"", "", 3},
        {"", "a", 0},
        {"page2site", "site", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(search_match_score(c.text, c.query), c.want) << c.text << " / " << c.query;
}

namespace {

SearchCandidate page(const char* title) { return {SearchGroup::Pages, title, "", std::string("page:") + title}; }
SearchCandidate site(const char* title) { return {SearchGroup::Sites, title, "", std::string("site:") + title}; }
SearchCandidate help(const char* title) { return {SearchGroup::Help, title, "Section", std::string("faq:0:") + title}; }

std::vector<std::string> titles(const std::vector<SearchCandidate>& v) {
    std::vector<std::string> out;
    for (const auto& c : v) out.push_back(c.title);
    return out;
}

}  // namespace

TEST(PaletteSearch, RanksByScoreThenGroupThenOrder) {
    const std::vector<SearchCandidate> all = {
        help("site aide"),  page("Un site"), site("site.fr"), page("Parasite"), page("Sites"), site("mon-site.fr"),
    };
    EXPECT_EQ(titles(palette_search("SITE", all)),
              (std::vector<std::string>{"Sites", "site.fr", "site aide", "Un site", "mon-site.fr", "Parasite"}));
}

TEST(PaletteSearch, HelpOnlyForQueriesLongerThanTwoCharacters) {
    const std::vector<SearchCandidate> all = {help("Éclairage"), page("Écrans")};
    EXPECT_EQ(titles(palette_search("éc", all)), (std::vector<std::string>{"Écrans"})) << "two characters, one accented";
    EXPECT_EQ(titles(palette_search("écl", all)), (std::vector<std::string>{"Éclairage"}));
}

TEST(PaletteSearch, SubtitlesMatchToo) {
    SearchCandidate s = site("Boutique");
    s.subtitle = "exemple.fr";
    EXPECT_EQ(titles(palette_search("exemple", {s})), (std::vector<std::string>{"Boutique"}));
}

TEST(PaletteSearch, LimitsTenOrEightForTheEmptyQuery) {
    std::vector<SearchCandidate> many;
    for (int i = 0; i < 12; ++i) many.push_back(page("page"));
    for (int i = 0; i < 12; ++i) many.push_back(help("page aide"));
    EXPECT_EQ(palette_search("page", many).size(), 10u);
    auto first = palette_search("", many);
    ASSERT_EQ(first.size(), 8u);
    for (const auto& c : first) EXPECT_EQ(c.group, SearchGroup::Pages);
    EXPECT_TRUE(palette_search("zzz", many).empty());
}

TEST(PaletteSearch, PageListHasUniqueIds) {
    std::set<std::string> ids;
    for (const auto& p : palette_pages()) EXPECT_TRUE(ids.insert(p.id).second) << p.id;
    EXPECT_FALSE(ids.count("admin")) << "the administrator's page is not offered";
}
