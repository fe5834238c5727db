#include "chat/chat_teaser.h"

#include <algorithm>
#include <iterator>

namespace pm {
namespace {

struct PageTeaser {
    std::string_view word;
    std::string_view text;
};

// The page words with a text of their own.
constexpr PageTeaser PAGE_TEASERS[] = {
    {"faq", "💡 Pas trouvé dans la FAQ ? Je connais TOUTES les réponses !"},
    {"seostats", "📊 Score SEO < 80 ? Je vous dis comment l'exploser !"},
    {"vosreferencements", "📊 Vos référencements actifs ? Je les analyse avec vous !"},
    {"majauto", "🤖 MAJ auto = visibilité sans effort. Je vous explique !"},
    {"pingurl", "⚡ PING URL = indexation rapide. J'optimise votre envoi !"},
    {"generateurdesitemap", "🗺️ Sitemap bien configuré = Google indexe tout !"},
    {"faireappelaunexpertseo", "👨💻 Un expert SEO optimise votre site — je vous explique !"},
    {"analytics", "📈 Script bien installé ? Vérifions ensemble !"},
    {"changelog", "🆕 Nouvelle fonctionnalité ? Je vous explique tout !"},
    {"vosfactures", "🧾 Facture, CB, coordonnées — je vous aide !"},
};

constexpr std::string_view DEFAULT_TEASER = "🎯 Prêt pour votre prochaine action SEO ?";

constexpr std::string_view BUSY_PAGES[] = {"add", "update", "emails", "admin", "support", "progress"};

}  // namespace

std::string_view chat_teaser_text(std::string_view page_word) {
    for (const PageTeaser& t : PAGE_TEASERS)
        if (t.word == page_word) return t.text;
    return DEFAULT_TEASER;
}

bool chat_teaser_page_busy(std::string_view page) {
    return std::find(std::begin(BUSY_PAGES), std::end(BUSY_PAGES), page) != std::end(BUSY_PAGES);
}

}  // namespace pm
