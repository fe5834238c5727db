// The client card's sites: each site once whatever form its address takes,
// the first twenty one per line, and a count of the others.
#include <gtest/gtest.h>

#include "admin/client_card.h"

using namespace pm;

namespace {

std::vector<std::string> numbered_sites(int n, const char* form) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(std::string(form) + "site" + std::to_string(i) + ".fr");
    return out;
}

std::string numbered_lines(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += (i > 1 ? "\n" : "") + std::string("site") + std::to_string(i) + ".fr";
    return out;
}

}  // namespace

TEST(ClientCardSites, EachSiteOnce) {
    const struct {
        const char* name;
        std::vector<std::string> urls;
        std::vector<std::string> kept;
    } cases[] = {
        {"scheme, www, case, blanks and slashes",
         {"http://boulangerie.fr", " HTTPS://WWW.Boulangerie.FR// ", "www.boulangerie.fr/", "garage.fr"},
         {" HTTPS://WWW.Boulangerie.FR// ", "garage.fr"}},
        {"the https form takes the first one's place",
         {"a.fr", "http://b.fr", "https://a.fr/"},
         {"https://a.fr/", "http://b.fr"}},
        {"a later http form does not", {"https://a.fr", "http://a.fr"}, {"https://a.fr"}},
        {"repeated schemes", {"https://https://a.fr", "a.fr"}, {"https://https://a.fr"}},
        {"a short name after www. keeps it", {"www.ab", "ab"}, {"www.ab", "ab"}},
        {"addresses that are nothing", {"", "  ", "https://", "///"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(dedupe_site_urls(c.urls), c.kept) << c.name;

    // 100,000 sites, each twice: in linear time (a quadratic pass takes 20 s).
    std::vector<std::string> many, kept;
    for (int i = 0; i < 100'000; ++i) many.push_back("http://site" + std::to_string(i) + ".fr");
    for (int i = 0; i < 100'000; ++i) many.push_back("https://site" + std::to_string(i) + ".fr");
    for (int i = 0; i < 100'000; ++i) kept.push_back("https://site" + std::to_string(i) + ".fr");
    EXPECT_EQ(dedupe_site_urls(many), kept);
}

TEST(ClientCardSites, ListedOnePerLineWithTheOthersCounted) {
    const struct {
        const char* name;
        std::vector<std::string> urls;
        std::int64_t sites_count;
        std::string text;
        std::int64_t count;
    } cases[] = {
        {"none", {}, 0, "", 0},
        {"shown without scheme and final slash; an upper-case scheme stays",
         {"https://Boulangerie.fr/", "http://garage.fr//", "HTTP://Yoga.fr"}, 3,
         "Boulangerie.fr\ngarage.fr\nHTTP://Yoga.fr", 3},
        {"23 distinct sites", numbered_sites(23, "https://"), 23, numbered_lines(20) + "\net 3 autres", 23},
        {"one more than sent", numbered_sites(20, ""), 21, numbered_lines(20) + "\net 1 autre", 21},
        {"a count below what was sent", numbered_sites(2, ""), 1, numbered_lines(2), 2},
        {"duplicates are not counted", {"a.fr", "https://a.fr", "b.fr"}, 3, "a.fr\nb.fr", 2},
        {"none sent, some counted: the count still on its own line", {}, 30, "\net 30 autres", 30},
        {"only addresses that are nothing, one more counted", {"", "https://"}, 3, "\net 1 autre", 1},
    };
    for (const auto& c : cases) {
        const ClientCardSites sites = client_card_sites(c.urls, c.sites_count);
        EXPECT_EQ(sites.text, c.text) << c.name;
        EXPECT_EQ(sites.count, c.count) << c.name;
    }
}

TEST(ClientCardTown, TownThenCountryInBrackets) {
    const struct {
        const char* town;
        const char* country;
        const char* shown;
    } cases[] = {
        {"Lyon ", "France", "Lyon (France)"},
        {"  Lyon", "", "Lyon"},
        {"", "Belgique", "(Belgique)"},
        {" ", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(client_card_town(c.town, c.country), c.shown) << c.town;
}
