#include "demo/demo_support.h"

#include <optional>

#include "text/brand.h"
#include "text/translate.h"
#include "demo/demo_dates.h"
#include "demo/demo_sites.h"
#include "text/unicode.h"

namespace pm {
namespace {

// The service's pages that the sample messages link to.
std::string service_page(std::string_view path) { return std::string(PIVOMARK_SITE) + std::string(path); }

std::string support_reply_to_yoga_question() {
    return "<p>Bonjour Elvane,</p>\n"
           "<p>Oui, bien sûr ! Ouvrez <strong>Mettre à jour un référencement</strong>, choisissez <strong>" +
           demo_site_domain(DemoTrade::yoga, "fr") +
           "</strong>, cochez <strong>ChatGPT</strong> (et pourquoi pas Gemini et Perplexity) dans la liste des "
           "moteurs, puis lancez la mise à jour.</p>\n"
           "<p>Les moteurs IA intègrent votre site en quelques jours : vous suivrez leur progression moteur par "
           "moteur pendant le traitement.</p>\n"
           "<p>Belle journée,<br><strong>Tavrin</strong></p>";
}

std::string support_progress_report() {
    return "<p>Bonjour Elvane,</p>\n"
           "<p>Le référencement de <strong>" +
           demo_site_domain(DemoTrade::law_firm, "fr") +
           "</strong> avance bien : Google est terminé, Bing presque, et Perplexity est en cours.</p>\n"
           "[BAR:Google:100:green]\n"
           "[BAR:Bing:80]\n"
           "[BAR:Perplexity:45:orange]\n"
           "<p>Vous pouvez suivre le détail moteur par moteur depuis votre espace.</p>\n"
           "[ACTION:link:Voir ma progression:" +
           service_page("/menu") +
           "]\n"
           "[CHART:bar:Moteurs:Google,Bing:100,80]\n"
           "<p>Belle journée,<br><strong>Tavrin</strong></p>";
}

// The user's lines of the sample conversation in `lang`, as a user of that
// language writes them: shown as written, they are never translated on
// screen.
std::string user_question_about_chatgpt(std::string_view lang) {
    return translate_for_language("Bonjour, est-il possible d'ajouter ChatGPT comme moteur pour mon site " +
                                      demo_site_domain(DemoTrade::yoga, lang) +
                                      " ? Beaucoup de mes élèves posent leurs questions à une IA plutôt qu'à Google.",
                                  lang);
}

std::string user_thanks(std::string_view lang) { return translate_for_language("Merci pour la réponse rapide !", lang); }

std::string user_question_about_progress(std::string_view lang) {
    return translate_for_language("Où en est le référencement de " + demo_site_domain(DemoTrade::law_firm, lang) + " ?",
                                  lang);
}

bool contains_any(std::string_view text, const std::vector<std::string_view>& words) {
    for (std::string_view w : words)
        if (text.find(w) != std::string_view::npos) return true;
    return false;
}

// What the assistant proposes for the bakery's form.
constexpr std::string_view PROPOSED_TITLE = "Boulangerie Corvel Lyon 6 — pain au levain & viennoiseries artisanales";
constexpr std::string_view PROPOSED_DESCRIPTION =
    "Boulangerie artisanale à Lyon 6 : pains au levain naturel, viennoiseries pur beurre et gâteaux sur commande, "
    "préparés chaque matin. Click & collect.";
constexpr std::string_view PROPOSED_KEYWORDS =
    "boulangerie lyon 6, pain au levain lyon, viennoiseries pur beurre, gâteau sur commande lyon, boulangerie "
    "artisanale lyon";

std::string form_proposal() {
    return "<p>🚀 Voici ce que je propose pour <strong>" + demo_site_domain(DemoTrade::bakery, "fr") +
           "</strong>.</p>\n"
           "<p>Titre, description et mots-clés : tout est prêt à appliquer dans le formulaire :</p>\n"
           "[PREFILL:sites_titre:" + std::string(PROPOSED_TITLE) + "]\n"
           "[PREFILL:sites_description:" + std::string(PROPOSED_DESCRIPTION) + "]\n"
           "[PREFILL_ADD:sites_keywords:" + std::string(PROPOSED_KEYWORDS) + "]\n"
           "<p>💡 Un titre de 30 à 65 caractères qui cite la ville et le produit phare augmente le taux de clic.</p>\n"
           "[ACTION:applyall:✅ Tout appliquer:#applyall]";
}

std::string seo_score_explanation() {
    return "<p>📊 Votre page d'accueil obtient <strong>78/100</strong>. Trois actions suffisent pour viser 100 :</p>\n"
           "<ul>\n"
           "<li>raccourcir le titre à 60 caractères maximum ;</li>\n"
           "<li>ajouter un attribut <code>alt</code> sur l'image qui n'en a pas ;</li>\n"
           "<li>enrichir le texte visible pour dépasser 15 % de texte par rapport au code.</li>\n"
           "</ul>\n"
           "[BAR:Balises & structure:92:success]\n"
           "[BAR:Images:70:warning]\n"
           "[BAR:Contenu:64:warning]\n"
           "<p>Une fois ces corrections faites, lancez une mise à jour du référencement pour que les moteurs en "
           "tiennent compte.</p>";
}

std::string automatic_update_explanation() {
    return "<p>🤖 La <strong>MAJ automatique</strong> relance le référencement de votre site <strong>tous les 3 "
           "jours</strong> : titre, description et mots-clés sont renvoyés aux moteurs classiques et aux IA, sans "
           "rien faire de votre côté.</p>\n"
           "<p>Vous choisissez les moteurs et vous pouvez suspendre l'abonnement à tout moment.</p>\n"
           "[ACTION:majauto:Voir mes MAJ automatiques:" +
           service_page("/majauto") + "]";
}

std::string tracking_script_explanation() {
    return "<p>📈 Pour suivre vos visiteurs en temps réel, collez le script Zeza Vevivozar (sans cookie) juste avant "
           "la balise <code>&lt;/body&gt;</code> de vos pages. Sur WordPress, l'extension Zeza Vevivozar l'installe "
           "pour vous en un clic.</p>\n"
           "<p>Vous verrez alors :</p>\n"
           "<ul>\n"
           "<li>les visites et les visiteurs, jour par jour ;</li>\n"
           "<li>leur provenance : Google, réseaux sociaux, ChatGPT et les autres IA ;</li>\n"
           "<li>les pages les plus lues et les conversions ;</li>\n"
           "<li>les appareils, les villes et la vitesse de vos pages.</li>\n"
           "</ul>\n"
           "[ACTION:analytics:Ouvrir Analytics:" +
           service_page("/analytics") + "]";
}

std::string welcome_answer() {
    return "<p>👋 Ici, vous explorez le logiciel avec des <strong>données d'exemple</strong>.</p>\n"
           "<p>Une fois connecté à votre compte, je réponds avec vos propres sites et mots-clés, et je remplis les "
           "formulaires pour vous.</p>\n"
           "<p>Quelques exemples de ce que je sais faire :</p>\n"
           "<ul>\n"
           "<li>rédiger un titre et une description qui donnent envie de cliquer ;</li>\n"
           "<li>générer des mots-clés stratégiques pour votre activité ;</li>\n"
           "<li>expliquer votre score SEO et comment le faire monter à 100.</li>\n"
           "</ul>";
}

}  // namespace

nlohmann::json demo_support_messages(const std::vector<SupportMessage>& messages, int64_t first_position,
                                     std::string_view lang) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const SupportMessage& m = messages[i];
        const std::string text = m.sample_text ? m.sample_text(lang) : m.text;
        list.push_back({{"id", first_position + static_cast<int64_t>(i) + 1},
                        {"from_support", m.from_support},
                        {"author", m.from_support ? "Support Technique" : "Moi"},
                        {"text", text},
                        {"html", m.from_support ? text : ""},
                        {"date_label", m.date}});
    }
    return list;
}

void seed_support_conversation(DemoState& state, Instant now) {
    if (!state.support_messages.empty()) return;
    const std::string law_firm = demo_site_domain(DemoTrade::law_firm, "fr");
    auto dated = [now](int64_t days) { return demo_date_label(now, days, true); };
    auto user_line = [&](std::string (*text)(std::string_view), int64_t days) {
        return SupportMessage{text("fr"), dated(days), false, text};
    };
    state.support_messages = {
        user_line(user_question_about_chatgpt, 9),
        {support_reply_to_yoga_question(), dated(9), true},
        user_line(user_thanks, 8),
        user_line(user_question_about_progress, 2),
        {support_progress_report(), dated(2), true},
        {"Avec plaisir 🙂 Votre mise à jour automatique de " + law_firm + " a bien été relancée cette nuit.", dated(1),
         true},
    };
}

DemoAnswer reply_support(DemoCall& call) {
    seed_support_conversation(call.state, call.now);
    return demo_ok({{"messages", demo_support_messages(call.state.support_messages, 0, call.lang)},
                    {"pieces_acceptees", true},
                    {"notes", {{"2", 5}}}});
}

DemoAnswer reply_chatbot_history(DemoCall&) {
    std::string sid;
    for (int i = 0; i < 16; ++i) sid += "d0";
    return demo_ok({{"sid", sid}, {"messages", nlohmann::json::array()}});
}

namespace {

// The words that lead to each answer, lower-cased, in one language.
struct AnswerWords {
    std::string_view lang;
    std::vector<std::string_view> form, score, update, tracking;
};

const AnswerWords FRENCH_WORDS{
    "fr", {"optimise", "titre", "mots-clés", "description"}, {"100", "score"}, {"maj", "automatique"},
    {"analytics", "script", "visiteur"}};

// A question typed in another language is also looked at in its words.
const AnswerWords TYPED_WORDS[] = {
    {"de", {"optimier", "titel", "keyword", "schlüsselw", "beschreibung"}, {"punktzahl"}, {"automatisch"},
     {"skript", "besucher"}},
    {"en", {"optimi", "title", "keyword", "description"}, {}, {"automatic"}, {"visitor"}},
    {"es", {"optimiz", "título", "palabras clave", "descripción"}, {"puntuación"}, {"automátic"}, {"visitante"}},
    {"he", {"אופטימיזציה", "כותרת", "מילות מפתח", "תיאור"}, {"ציון"}, {"אוטומטי"}, {"סקריפט", "מבקרים"}},
    {"it", {"ottimizz", "titolo", "parole chiave", "descrizione"}, {"punteggio"}, {"automatic"}, {"visitator"}},
    {"ja", {"最適化", "タイトル", "キーワード", "説明文"}, {"スコア"}, {"自動更新"}, {"スクリプト", "訪問者"}},
    {"pt", {"otimiz", "título", "palavras-chave", "descrição"}, {"pontuação"}, {"automátic"}, {"visitante"}},
};

}  // namespace

std::string demo_assistant_answer(std::string_view question, std::string_view page_url, std::string_view lang) {
    // A question the program offered in the request's language (a suggested
    // one) is read in its French words, so that it gets the French answer.
    const std::optional<std::string> offered = lang == "fr" ? std::nullopt : french_text_of(question, lang);
    const std::string q = to_lower_full(offered ? *offered : question);
    const AnswerWords* typed = nullptr;
    if (!offered)
        for (const AnswerWords& words : TYPED_WORDS)
            if (words.lang == lang) typed = &words;
    const auto mentions = [&](std::vector<std::string_view> AnswerWords::*list) {
        return contains_any(q, FRENCH_WORDS.*list) || (typed && contains_any(q, typed->*list));
    };
    if (contains_any(page_url, {"referencerunnouveausite", "mettreajourunreferencement", "majupdate"}) ||
        mentions(&AnswerWords::form))
        return form_proposal();
    if (mentions(&AnswerWords::score) || page_url.find("seostats") != std::string_view::npos)
        return seo_score_explanation();
    if (mentions(&AnswerWords::update)) return automatic_update_explanation();
    if (mentions(&AnswerWords::tracking)) return tracking_script_explanation();
    return welcome_answer();
}

}  // namespace pm
