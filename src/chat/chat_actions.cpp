#include "chat/chat_actions.h"

#include <algorithm>
#include <unordered_set>

#include "sites/site_form.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

namespace {

struct PageWord {
    std::string_view page;
    std::string_view word;
};

constexpr PageWord PAGE_WORDS[] = {
    {"add", "referencerunnouveausite"},
    {"sites", "vosreferencements"},
    {"ping", "pingurl"},
    {"expert", "faireappelaunexpertseo"},
    {"sitemap", "generateurdesitemap"},
    {"progress", "referencement_progression"},
    {"invoices", "vosfactures"},
    {"account", "votrepackdereferencement"},
    {"faq", "faq"},
    {"support", "support"},
    {"majauto", "majauto"},
    {"seostats", "seostats"},
    {"analytics", "analytics"},
    {"changelog", "changelog"},
};

struct PageQuestions {
    std::string_view word;
    std::vector<std::string_view> questions;
};

const std::vector<PageQuestions>& page_questions() {
    static const std::vector<PageQuestions> table = {
        {"faq", {"Ma question n'est pas dans la FAQ", "Problème technique urgent", "Contacter le support"}},
        {"support", {"Problème technique urgent", "Délai de réponse du support ?"}},
        {"vosfactures", {"Télécharger une facture", "Problème de facturation", "Modifier mes coordonnées"}},
        {"referencement_progression",
         {"Combien de temps reste-t-il ?", "Est-ce une MAJ ou un nouveau site ?", "Que faire une fois terminé ?"}},
        {"seostats", {"Comment passer à 100/100 ?", "Que signifie ce score ?", "Analyser une autre URL"}},
        {"pingurl",
         {"À quoi sert le PING URL ?", "Combien de crédits PING me reste-t-il ?", "Quelles URLs envoyer en priorité ?"}},
        {"majauto", {"C'est quoi la MAJ automatique ?", "Comment activer la MAJ auto ?", "Combien ça coûte ?"}},
        {"changelog", {"Quelle nouveauté m'intéresse ?", "Comment utiliser cette feature ?", "Signaler un bug"}},
        {"analytics",
         {"Comment installer le script ?", "Je ne vois pas mes visiteurs", "Filtrer par pays ou appareil"}},
        {"mettreajourunreferencement",
         {"🚀 Optimise tout mon référencement", "Améliore mes mots-clés", "Optimise mon titre",
          "Réécris ma description"}},
        {"majupdate",
         {"🚀 Optimise tout mon référencement", "Améliore mes mots-clés", "Optimise mon titre",
          "Réécris ma description"}},
        {"referencerunnouveausite",
         {"🚀 Optimise tout mon formulaire", "Propose-moi un titre SEO", "Rédige-moi une description"}},
        {"vosreferencements",
         {"Analyser mes référencements", "Ajouter un nouveau site", "Mettre à jour un référencement"}},
        {"generateurdesitemap",
         {"À quoi sert le sitemap ?", "Comment installer le sitemap ?", "Combien de pages sont crawlées ?"}},
        {"faireappelaunexpertseo",
         {"Que fait l'expert SEO exactement ?", "Combien ça coûte ?", "Délai de réalisation ?"}},
    };
    return table;
}

constexpr std::string_view DEFAULT_QUESTIONS[] = {"Ajouter un nouveau site", "Voir mon score SEO",
                                                  "Mettre à jour mon référencement"};

}  // namespace

std::string_view chat_page_word(std::string_view page, std::string_view subpage) {
    if (page == "update") return subpage == "config" ? "majupdate" : "mettreajourunreferencement";
    for (const PageWord& p : PAGE_WORDS)
        if (p.page == page) return p.word;
    return "menu";
}

std::vector<std::string> chat_suggested_questions(std::string_view page_word, int keyword_minimum,
                                                  std::string_view support_phone) {
    std::vector<std::string> out;
    const auto& table = page_questions();
    const auto row = std::find_if(table.begin(), table.end(), [&](const PageQuestions& p) { return p.word == page_word; });
    if (row == table.end()) return {std::begin(DEFAULT_QUESTIONS), std::end(DEFAULT_QUESTIONS)};
    out.assign(row->questions.begin(), row->questions.end());
    if (page_word == "support" && !support_phone.empty()) out.push_back("Appeler le " + std::string(support_phone));
    if (page_word == "referencerunnouveausite")
        out.push_back("Génère " + std::to_string(std::max(keyword_minimum, 1)) + " mots-clés");
    return out;
}

ChatAction read_chat_action(std::string_view target, std::string_view lang) {
    const std::string_view text = trim_white_space(target);
    if (text == "#applyall" || (text.size() == 8 && ascii_lowercase_copy(text) == "applyall"))
        return {ChatActionKind::apply_all, {}};
    if (text.starts_with("tel:")) {
        if (lang != "fr") return {ChatActionKind::support_page, {}};
        // Every "+33" becomes "0" in one pass: a "0" never starts a new one.
        const std::string_view rest = text.substr(4);
        std::string number;
        number.reserve(rest.size());
        for (size_t at = 0; at < rest.size();) {
            if (rest.substr(at, 3) == "+33") {
                number += '0';
                at += 3;
            } else {
                number += rest[at++];
            }
        }
        return {ChatActionKind::call_support, std::move(number)};
    }
    const std::string lower = to_lower_full(text);
    if (lower.find("logiciel.html") != std::string::npos || lower.find("logiciel.php") != std::string::npos) {
        const size_t action = text.find("action=");
        return {ChatActionKind::app_page, action == std::string_view::npos ? "menu" : std::string(text.substr(action + 7))};
    }
    if (text.starts_with("https://")) return {ChatActionKind::web_link, std::string(text)};
    return {};
}

std::optional<ProposalField> proposal_field(std::string_view key) {
    if (key == "url" || key == "sites_url") return ProposalField::url;
    if (key == "titre" || key == "sites_titre") return ProposalField::title;
    if (key == "description" || key == "sites_description") return ProposalField::description;
    if (key == "keywords" || key == "sites_keywords") return ProposalField::keywords;
    return std::nullopt;
}

std::string merge_keyword_lists(std::string_view current, std::string_view additions) {
    std::vector<std::string> merged = split_trimmed_on_text(current, ",");
    std::unordered_set<std::string> lowered;
    for (const std::string& k : merged) lowered.insert(to_lower_full(k));
    for (std::string& k : split_trimmed_on_text(additions, ","))
        if (lowered.insert(to_lower_full(k)).second) merged.push_back(std::move(k));
    std::string out;
    for (const std::string& k : merged) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

ProposedKeywords keywords_within_limit(std::string_view current, std::string_view proposal, bool add, int max) {
    std::string list = add ? merge_keyword_lists(current, proposal) : std::string(proposal);
    const int limit = std::max(max, add ? count_keywords(current) : 0);
    const int count = count_keywords(list);
    if (count <= limit) return {std::move(list), 0};
    // The list's keywords joined with ", ", none of them holding a comma:
    // the first `limit` end before the limit-th separator.
    std::string joined = split_keywords(list);
    std::size_t end = 0;
    for (int kept = 0; kept < limit; ++kept) end = joined.find(", ", end + (kept > 0 ? 2 : 0));
    joined.resize(limit > 0 ? end : 0);
    return {std::move(joined), count - limit};
}

}  // namespace pm
