#include "search/search.h"

#include <algorithm>

#include "text/text.h"
#include "text/unicode_count.h"

namespace pm {

namespace {

bool ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

uint8_t candidate_score(const SearchCandidate& c, std::string_view folded_query) {
    uint8_t title = search_match_score(c.title, folded_query);
    if (c.subtitle.empty()) return title;
    return std::max(title, search_match_score(c.subtitle, folded_query));
}

}  // namespace

uint8_t search_match_score(std::string_view text, std::string_view folded_query) {
    const std::string folded = fold_search_text(text);
    const size_t at = folded.find(folded_query);
    if (at == std::string::npos) return 0;
    if (at == 0) return 3;
    return ascii_alnum(folded[at - 1]) ? 1 : 2;
}

std::vector<SearchCandidate> palette_search(std::string_view query, const std::vector<SearchCandidate>& candidates) {
    const std::string folded = fold_search_text(query);
    const bool with_help = code_point_count(folded) > 2;
    struct Scored {
        uint8_t score;
        const SearchCandidate* candidate;
    };
    std::vector<Scored> scored;
    for (const SearchCandidate& c : candidates) {
        if (c.group == SearchGroup::Help && !with_help) continue;
        if (uint8_t s = candidate_score(c, folded)) scored.push_back({s, &c});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.candidate->group < b.candidate->group;
    });
    const size_t limit = folded.empty() ? 8 : 10;
    std::vector<SearchCandidate> out;
    for (size_t i = 0; i < scored.size() && i < limit; ++i) out.push_back(*scored[i].candidate);
    return out;
}

const std::vector<PalettePage>& palette_pages() {
    static const std::vector<PalettePage> pages = {
        {"dashboard", "Tableau de Bord"},
        {"sites", "Vos Sites"},
        {"add", "Ajouter un nouveau site"},
        {"update", "Mettre à jour un référencement"},
        {"majauto", "Mises à Jour Automatiques"},
        {"progress", "Suivi de Progression"},
        {"history", "Historique des traitements"},
        {"ping", "PING URL"},
        {"sitemap", "Générateur de Sitemap"},
        {"analytics", "Zeza Vevivozar"},
        {"seostats", "Analyse de Page"},
        {"emails", "Mes E-mails"},
        {"invoices", "Vos Factures"},
        {"support", "Support Technique"},
        {"account", "Mon Compte"},
        {"prefs", "Préférences"},
        {"faq", "Foire Aux Questions"},
        {"changelog", "Nouveautés (Changelog)"},
        {"expert", "Expert SEO Dédié"},
    };
    return pages;
}

}  // namespace pm
