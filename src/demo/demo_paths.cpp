#include "demo/demo_paths.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "demo/demo_visits.h"

namespace pm {
namespace {

struct DemoSuite {
    std::array<std::string_view, 4> pages;  // empty pages end the path
    int64_t per_thousand;                   // visits of 2 pages or more following it, per thousand visits
};

constexpr std::array<DemoSuite, 5> SUITES = {{
    {{"/", "/services.html", "/tarifs.html", ""}, 46},
    {{"/", "/contact.html", "", ""}, 38},
    {{"/blog/referencement-local.html", "/services.html", "", ""}, 27},
    {{"/", "/a-propos.html", "/contact.html", ""}, 19},
    {{"/tarifs.html", "/contact.html", "", ""}, 14},
}};

struct DemoRecent {
    int64_t minutes_ago;
    int64_t seconds;
    std::string_view source, device, town;
    std::array<std::string_view, 3> pages;
    int plus;
    bool ia, contact;
};

constexpr std::array<DemoRecent, 5> RECENTS = {{
    {4, 185, "Google", "Mobile", "Lyon", {"/", "/services.html", "/contact.html"}, 1, false, true},
    {11, 62, "ChatGPT", "Ordinateur", "Paris", {"/blog/guide-seo-2026.html", "/tarifs.html", ""}, 0, true, false},
    {26, 34, "Accès direct", "Mobile", "Bordeaux", {"/", "", ""}, 0, false, false},
    {41, 240, "Bing", "Ordinateur", "Bruxelles", {"/tarifs.html", "/contact.html", ""}, 0, false, true},
    {58, 95, "Facebook", "Tablette", "Genève", {"/blog/referencement-local.html", "/services.html", "/a-propos.html"}, 2,
     false, false},
}};

nlohmann::json page_list(std::span<const std::string_view> pages) {
    nlohmann::json list = nlohmann::json::array();
    for (std::string_view page : pages)
        if (!page.empty()) list.push_back(page);
    return list;
}

}  // namespace

nlohmann::json demo_paths(int64_t visits, int64_t days, Instant now) {
    visits = std::max<int64_t>(visits, 0);
    const int64_t single = visits * 2 / 5;
    const int64_t several = visits - single;
    nlohmann::json suites = nlohmann::json::array();
    // As soon as one visit saw two pages or more, the first sequence was
    // followed. A path that no visit of the period followed is not listed.
    for (std::size_t i = 0; i < SUITES.size(); ++i) {
        int64_t count = visits * SUITES[i].per_thousand / 1000;
        if (i == 0 && several > 0) count = std::max<int64_t>(count, 1);
        if (count <= 0) continue;
        suites.push_back({{"etapes", page_list(SUITES[i].pages)},
                          {"visites", count},
                          {"part", static_cast<double>(count * 1000 / several) / 10}});
    }
    const int64_t reached = visits * 6 / 100;
    nlohmann::json goal = {{"mode", "pages"},
                           {"visites", reached},
                           {"taux", static_cast<double>(reached * 1000 / std::max<int64_t>(visits, 1)) / 10},
                           {"suites", nlohmann::json::array()}};
    // The paths to the contact page: the first as soon as a visit reached
    // it, none of them more than the visits that did.
    int64_t unshared = reached;
    for (std::size_t i : {std::size_t{1}, std::size_t{3}, std::size_t{4}}) {
        int64_t count = visits * SUITES[i].per_thousand / 3000;
        if (i == 1 && reached > 0) count = std::max<int64_t>(count, 1);
        count = std::min(count, unshared);
        if (count <= 0) continue;
        unshared -= count;
        goal["suites"].push_back({{"etapes", page_list(SUITES[i].pages)}, {"visites", count}, {"part", 0.0}});
    }
    // The latest visits are visits of the period: no more of one page, of
    // several pages or that reached the contact page than the figures
    // above count.
    int64_t one_page_left = single, several_left = several, contact_left = reached;
    nlohmann::json recents = nlohmann::json::array();
    for (const DemoRecent& r : RECENTS) {
        const bool one_page = r.pages[1].empty();
        int64_t& room = one_page ? one_page_left : several_left;
        if (room <= 0 || (r.contact && contact_left <= 0)) continue;
        --room;
        if (r.contact) --contact_left;
        recents.push_back({{"quand", demo_local_time_text(now - r.minutes_ago * 60, false).substr(11, 5)},
                           {"duree", r.seconds},
                           {"source", r.source},
                           {"ia", r.ia},
                           {"appareil", r.device},
                           {"ville", r.town},
                           {"etapes", page_list(r.pages)},
                           {"plus", r.plus},
                           {"contact", r.contact}});
    }
    return {{"ia", true},
            {"jours", days},
            {"limite", days > 30},
            {"visites", visits},
            {"une_page", single},
            {"suites", std::move(suites)},
            {"objectif", std::move(goal)},
            {"recents", std::move(recents)},
            {"note", ""}};
}

}  // namespace pm
