// What the assistant's answers ask of the program: the page words sent
// with a question, the questions offered per page, the targets of the
// answers' buttons and links, the teaser of each page, and the proposals'
// fields and keyword merge.
#include <gtest/gtest.h>

#include "chat/chat_actions.h"
#include "chat/chat_teaser.h"

using namespace pm;

TEST(ChatPageWords, EachPageByTheSiteName) {
    const struct {
        const char* page;
        const char* subpage;
        const char* word;
    } cases[] = {
        {"add", "", "referencerunnouveausite"},
        {"sites", "", "vosreferencements"},
        {"update", "config", "majupdate"},
        {"update", "", "mettreajourunreferencement"},
        {"update", "Config", "mettreajourunreferencement"},
        {"ping", "", "pingurl"},
        {"expert", "", "faireappelaunexpertseo"},
        {"sitemap", "", "generateurdesitemap"},
        {"progress", "", "referencement_progression"},
        {"invoices", "", "vosfactures"},
        {"account", "", "votrepackdereferencement"},
        {"seostats", "", "seostats"},
        {"changelog", "", "changelog"},
        {"support", "", "support"},
        {"dashboard", "", "menu"},
        {"", "", "menu"},
        {"Add", "", "menu"},
        {"emails", "", "menu"},
        {"admin", "", "menu"},
    };
    for (const auto& c : cases) EXPECT_EQ(chat_page_word(c.page, c.subpage), c.word) << c.page << "/" << c.subpage;
}

TEST(ChatTeaser, TextOfThePageWord) {
    const struct {
        const char* page;
        const char* text;
    } cases[] = {
        {"seostats", "📊 Score SEO < 80 ? Je vous dis comment l'exploser !"},
        {"sites", "📊 Vos référencements actifs ? Je les analyse avec vous !"},
        {"invoices", "🧾 Facture, CB, coordonnées — je vous aide !"},
        {"ping", "⚡ PING URL = indexation rapide. J'optimise votre envoi !"},
        {"dashboard", "🎯 Prêt pour votre prochaine action SEO ?"},
        {"account", "🎯 Prêt pour votre prochaine action SEO ?"},
    };
    for (const auto& c : cases) EXPECT_EQ(chat_teaser_text(chat_page_word(c.page, "")), c.text) << c.page;
}

TEST(ChatSuggestions, QuestionsOfThePage) {
    using Q = std::vector<std::string>;
    EXPECT_EQ(chat_suggested_questions("menu", 10, ""),
              (Q{"Ajouter un nouveau site", "Voir mon score SEO", "Mettre à jour mon référencement"}));
    EXPECT_EQ(chat_suggested_questions("unknown", 10, ""), chat_suggested_questions("menu", 10, ""));
    EXPECT_EQ(chat_suggested_questions("majupdate", 10, ""), chat_suggested_questions("mettreajourunreferencement", 10, ""));
    EXPECT_EQ(chat_suggested_questions("mettreajourunreferencement", 10, "").size(), 4u);
    // The new-site form asks for its own number of keywords, at least one.
    const struct {
        int minimum;
        const char* last;
    } counts[] = {{5, "Génère 5 mots-clés"}, {0, "Génère 1 mots-clés"}, {-3, "Génère 1 mots-clés"}};
    for (const auto& c : counts) {
        const Q got = chat_suggested_questions("referencerunnouveausite", c.minimum, "");
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(got.back(), c.last);
    }
    // The support page offers a call only when there is a number to call.
    EXPECT_EQ(chat_suggested_questions("support", 10, "").size(), 2u);
    EXPECT_EQ(chat_suggested_questions("support", 10, "01 23 45 67 89").back(), "Appeler le 01 23 45 67 89");
}

TEST(ChatActions, TargetsOfButtonsAndLinks) {
    using K = ChatActionKind;
    const struct {
        const char* target;
        const char* lang;
        ChatAction want;
    } cases[] = {
        {"#applyall", "fr", {K::apply_all, ""}},
        {"  ApplyAll \n", "fr", {K::apply_all, ""}},
        {"#APPLYALL", "fr", {K::none, ""}},
        {"applyall!", "fr", {K::none, ""}},
        {"tel:+33123456789", "fr", {K::call_support, "0123456789"}},
        {"tel:+33123456789", "de", {K::support_page, ""}},
        {"https://pivomark.fr/logiciel.html?action=ping", "fr", {K::app_page, "ping"}},
        {"https://pivomark.fr/logiciel.php?action=seostats&id=4", "fr", {K::app_page, "seostats&id=4"}},
        {"HTTPS://PIVOMARK.FR/LOGICIEL.HTML?ACTION=PING", "fr", {K::app_page, "menu"}},
        {"https://pivomark.fr/logiciel.html", "fr", {K::app_page, "menu"}},
        {" https://example.org/guide ", "fr", {K::web_link, "https://example.org/guide"}},
        {"http://example.org/guide", "fr", {K::none, ""}},
        {"menu", "fr", {K::none, ""}},
        {"", "fr", {K::none, ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_chat_action(c.target, c.lang), c.want) << c.target << " " << c.lang;
}

TEST(ChatProposals, FieldsByKey) {
    const struct {
        const char* key;
        std::optional<ProposalField> field;
    } cases[] = {
        {"url", ProposalField::url},
        {"sites_url", ProposalField::url},
        {"titre", ProposalField::title},
        {"sites_titre", ProposalField::title},
        {"description", ProposalField::description},
        {"sites_keywords", ProposalField::keywords},
        {"title", std::nullopt},
        {"Titre", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(proposal_field(c.key), c.field) << c.key;
}

TEST(ChatProposals, KeywordsMergedWithoutRepeats) {
    const struct {
        const char* current;
        const char* additions;
        const char* merged;
    } cases[] = {
        {"a, b", "B, c", "a, b, c"},
        {"", "x ,, y", "x, y"},
        {"A, a", "a", "A, a"},
        {"", "", ""},
        {"pain, Éclair", "éclair, pain au levain, pain au levain", "pain, Éclair, pain au levain"},
        {" boulangerie ,", "", "boulangerie"},
    };
    for (const auto& c : cases) EXPECT_EQ(merge_keyword_lists(c.current, c.additions), c.merged) << c.current;
}

// A proposal never takes the list past the pack's limit: the proposed
// keywords beyond it stay out and are counted; those already typed stay.
TEST(ChatProposals, KeywordsStopAtThePacksLimit) {
    const struct {
        const char* current;
        const char* proposal;
        bool add;
        int max;
        ProposedKeywords expected;
    } cases[] = {
        {"a, b", "c, d", true, 4, {"a, b, c, d", 0}},
        {"a, b", "c, d, e, f", true, 3, {"a, b, c", 3}},
        {"a, b", "B, c, d", true, 3, {"a, b, c", 1}},       // a repeat is not counted as left out
        {"a, b, c, d", "e", true, 3, {"a, b, c, d", 1}},   // over the limit already: only the typed stay
        {"a; b", "c", true, 2, {"a, b", 1}},                // the form's own separators count
        {"a, b", "x, y, z", false, 2, {"x, y", 1}},          // in place of the typed list
        {"a", "x ,y", false, 2, {"x ,y", 0}},                // within the limit: as written
        {"", "x, y", false, 0, {"", 2}},
        {"a", "", true, 1, {"a", 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keywords_within_limit(c.current, c.proposal, c.add, c.max), c.expected)
            << c.current << " / " << c.proposal << " / " << c.max;
}
