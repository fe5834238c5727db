// The demo support conversation (its seed, its notes, read back as the
// program's SupportMessageDto records) and the assistant's built-in answers.
#include <gtest/gtest.h>

#include "api/records_mail.h"
#include "demo/demo_fixture.h"
#include "chat/chat_actions.h"
#include "demo/demo_support.h"
#include "text/translate.h"
#include "test_support.h"

namespace pm::test {
namespace {

using Support = DemoFixture;

TEST_F(Support, TheFirstLoadSeedsSixMessagesOnce) {
    const nlohmann::json reply = ok("GET", "/support");
    EXPECT_EQ(reply["pieces_acceptees"], true);
    EXPECT_EQ(reply["notes"], (nlohmann::json{{"2", 5}}));
    const std::vector<SupportMessageDto> messages = read<std::vector<SupportMessageDto>>("GET", "/support", "messages");
    ASSERT_EQ(messages.size(), 6u);
    const struct {
        bool from_support;
        const char* author;
        const char* date;
    } expected[] = {
        {false, "Moi", "06/11/2026 à 09:03"},
        {true, "Support Technique", "06/11/2026 à 09:03"},
        {false, "Moi", "07/11/2026 à 09:56"},
        {false, "Moi", "13/11/2026 à 09:14"},
        {true, "Support Technique", "13/11/2026 à 09:14"},
        {true, "Support Technique", "14/11/2026 à 09:07"},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(messages[i].id, static_cast<int64_t>(i) + 1);
        EXPECT_EQ(messages[i].from_support, expected[i].from_support);
        EXPECT_EQ(messages[i].author, expected[i].author);
        EXPECT_EQ(messages[i].date_label, expected[i].date);
        EXPECT_EQ(messages[i].html, expected[i].from_support ? messages[i].text : "");
    }
    EXPECT_NE(messages[0].text.find("studio-yoga-lumiere.fr"), std::string::npos);
    EXPECT_NE(messages[0].text.find("ChatGPT"), std::string::npos);
    EXPECT_EQ(messages[2].text, "Merci pour la réponse rapide !");
    EXPECT_EQ(messages[3].text, "Où en est le référencement de cabinet-lefevre-avocats.fr ?");
    EXPECT_EQ(messages[5].text,
              "Avec plaisir 🙂 Votre mise à jour automatique de cabinet-lefevre-avocats.fr a bien été relancée cette "
              "nuit.");
    EXPECT_EQ(state.support_messages.size(), 6u);
}

TEST_F(Support, TheProgressReportUsesTheRichMessageMarkersOnLinesOfTheirOwn) {
    const std::string report = ok("GET", "/support")["messages"][4]["html"];
    EXPECT_TRUE(report.starts_with("<p>Bonjour Elvane,</p>"));
    EXPECT_NE(report.find("<strong>cabinet-lefevre-avocats.fr</strong>"), std::string::npos);
    const char* markers[] = {"[BAR:Google:100:green]", "[BAR:Bing:80]", "[BAR:Perplexity:45:orange]",
                             "[ACTION:link:Voir ma progression:https://", "[CHART:bar:Moteurs:Google,Bing:100,80]"};
    std::size_t last = 0;
    for (const char* marker : markers) {
        const std::size_t at = report.find(std::string("\n") + marker);
        ASSERT_NE(at, std::string::npos) << marker;
        EXPECT_GT(at, last) << marker;
        EXPECT_EQ(report[report.find(']', at) + 1], '\n') << marker;
        last = at;
    }
    EXPECT_TRUE(report.ends_with("<p>Belle journée,<br><strong>Tavrin</strong></p>"));
}

TEST_F(Support, LaterMessagesAreNumberedAfterTheSeed) {
    seed_support_conversation(state, now);
    state.support_messages.push_back({"Bonjour", "à l'instant", false});
    seed_support_conversation(state, now);  // an existing conversation is kept
    const nlohmann::json messages = ok("GET", "/support")["messages"];
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[6], (nlohmann::json{{"id", 7},
                                           {"from_support", false},
                                           {"author", "Moi"},
                                           {"text", "Bonjour"},
                                           {"html", ""},
                                           {"date_label", "à l'instant"}}));
    EXPECT_EQ(demo_support_messages(state.support_messages, 10)[0]["id"], 11);
}

// The user's sample lines are written in the language each request asks
// for, their sites named as in that language; support's answers stay in
// French (the screens translate them) and what the user sent stays as
// written, even a text the catalogue holds.
TEST_F(Support, TheUsersSampleLinesComeInTheLanguageAskedAndTheirOwnAsWritten) {
    const struct {
        const char* lang;
        const char* thanks;
        const char* site;
    } cases[] = {
        {"fr", "Merci pour la réponse rapide !", "cabinet-lefevre-avocats.fr"},
        {"en", "Thanks for the quick reply!", "lefevre-law.co.uk"},
        {"de", "Danke für die schnelle Antwort!", "kanzlei-lefevre.de"},
    };
    ok("POST", "/support", {{"message", "Belle journée,"}});
    for (const auto& c : cases) {
        ScopedLang lang(c.lang);
        const std::vector<SupportMessageDto> messages =
            read<std::vector<SupportMessageDto>>("GET", "/support", "messages");
        ASSERT_EQ(messages.size(), 7u) << c.lang;
        EXPECT_EQ(messages[2].text, c.thanks) << c.lang;
        EXPECT_NE(messages[3].text.find(c.site), std::string::npos) << messages[3].text;
        EXPECT_TRUE(messages[4].html.starts_with("<p>Bonjour Elvane,</p>")) << c.lang;
        EXPECT_EQ(messages[6].text, "Belle journée,") << c.lang;
    }
}

TEST(AssistantAnswer, TheFirstMatchingRuleChoosesTheAnswer) {
    const std::string form = "[PREFILL:sites_titre:Boulangerie Corvel Lyon 6 — pain au levain & viennoiseries artisanales]";
    const std::string score = "<strong>78/100</strong>";
    const std::string majauto = "[ACTION:majauto:Voir mes MAJ automatiques:";
    const std::string script = "[ACTION:analytics:Ouvrir Analytics:";
    const std::string welcome = "👋 Ici, vous explorez le logiciel avec des <strong>données d'exemple</strong>.";
    const struct {
        const char* question;
        const char* page;
        const std::string& answer;
    } cases[] = {
        {"Optimise mon site", "", form},
        {"Un meilleur TITRE ?", "", form},
        {"quels mots-clés choisir", "", form},
        {"Ma DESCRIPTION", "", form},
        {"comment avoir 100 ?", "https://app.example/referencerunnouveausite", form},
        {"Mon score ?", "https://app.example/majupdate", form},
        {"Mon score ?", "", score},
        {"viser 100", "", score},
        {"bonjour", "https://app.example/seostats", score},
        {"la majuscule", "", majauto},
        {"mise à jour automatique ?", "", majauto},
        {"installer le script", "", script},
        {"combien de visiteurs", "", script},
        {"Analytics ?", "", script},
        {"bonjour", "", welcome},
        {"", "https://app.example/SEOSTATS", welcome},  // the page address is compared as it is
    };
    for (const auto& c : cases)
        EXPECT_NE(demo_assistant_answer(c.question, c.page, "fr").find(c.answer), std::string::npos)
            << c.question << " / " << c.page;
}

// Asked from a French screen, a question is looked at in its French words
// only, whatever language it is typed in: with none of them it gets the
// welcome answer.
TEST(AssistantAnswer, OnlyTheFrenchWordsAreLookedFor) {
    const std::string welcome = demo_assistant_answer("bonjour", "", "fr");
    const struct {
        const char* question;
        bool welcomed;
    } cases[] = {
        {"Which keywords should I choose for my site?", true},
        {"Welche Schlüsselwörter soll ich wählen?", true},
        {"How do I get to 100/100?", false},  // "100"
        {"Optimise my whole form", false},    // "optimise"
        {"Quels mots-clés choisir pour mon site de yoga ?", false},
    };
    for (const auto& c : cases) EXPECT_EQ(demo_assistant_answer(c.question, "", "fr") == welcome, c.welcomed) << c.question;
}

// Every question the assistant suggests, picked on a screen in another
// language, gets the answer the French question gets; so does a question
// typed in that language with the words of an answer.
TEST(AssistantAnswer, AQuestionInTheRequestsLanguageGetsTheFrenchAnswer) {
    const char* const page_words[] = {"faq", "support", "vosfactures", "referencement_progression", "seostats",
                                      "pingurl", "majauto", "changelog", "analytics", "mettreajourunreferencement",
                                      "referencerunnouveausite", "vosreferencements", "generateurdesitemap",
                                      "faireappelaunexpertseo", "menu"};
    for (const char* lang : {"de", "en", "es", "he", "it", "ja", "pt"})
        for (const char* word : page_words)
            for (const std::string& french : chat_suggested_questions(word, 3, "")) {
                const std::string shown = translate_for_language(french, lang);
                ASSERT_NE(shown, french) << lang;
                EXPECT_EQ(demo_assistant_answer(shown, "", lang), demo_assistant_answer(french, "", "fr"))
                    << lang << ": " << shown << " (" << french << ")";
            }

    const struct {
        const char* lang;
        const char* question;
        const char* french;
    } typed[] = {
        {"en", "Can you write a better title for my bakery?", "titre"},
        {"de", "Welche Schlüsselwörter soll ich wählen?", "mots-clés"},
        {"es", "¿Por qué mi puntuación es tan baja?", "score"},
        {"it", "Come funziona l'aggiornamento automatico?", "automatique"},
        {"he", "איפה אני רואה את המבקרים באתר?", "visiteur"},
        {"ja", "スクリプトはどこに貼りますか？", "script"},
        {"pt", "Preciso de uma nova descrição", "description"},
        {"en", "Hello there", "bonjour"},
    };
    for (const auto& c : typed)
        EXPECT_EQ(demo_assistant_answer(c.question, "", c.lang), demo_assistant_answer(c.french, "", "fr"))
            << c.lang << ": " << c.question;
}

TEST(AssistantAnswer, TheFormProposalPrefillsTheThreeFieldsAndOffersToApplyAll) {
    const std::string answer = demo_assistant_answer("titre", "", "fr");
    EXPECT_TRUE(answer.starts_with("<p>🚀 Voici ce que je propose pour <strong>boulangerie-martin.fr</strong>"));
    EXPECT_NE(answer.find("prêt à appliquer dans le formulaire :</p>"), std::string::npos);
    EXPECT_NE(answer.find("\n[PREFILL:sites_description:Boulangerie artisanale à Lyon 6 : pains au levain naturel, "
                          "viennoiseries pur beurre et gâteaux sur commande, préparés chaque matin. Click & collect.]\n"),
              std::string::npos);
    EXPECT_NE(answer.find("\n[PREFILL_ADD:sites_keywords:boulangerie lyon 6, pain au levain lyon, viennoiseries pur "
                          "beurre, gâteau sur commande lyon, boulangerie artisanale lyon]\n"),
              std::string::npos);
    EXPECT_TRUE(answer.ends_with("\n[ACTION:applyall:✅ Tout appliquer:#applyall]"));
    // Whatever site the question names, the proposal is the bakery's.
    EXPECT_EQ(demo_assistant_answer("Quels mots-clés choisir pour mon site de yoga ?", "", "fr"), answer);
}

std::size_t occurrences(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The score answer: the home page's score, three actions, the three bars and
// the advice to update the referencing, nothing more.
TEST(AssistantAnswer, TheScoreAnswerGivesThreeActionsAndThreeBars) {
    const std::string seo = demo_assistant_answer("score", "", "fr");
    EXPECT_NE(seo.find("<strong>78/100</strong>"), std::string::npos);
    EXPECT_EQ(occurrences(seo, "<li>"), 3u);
    // The first action shortens the title; the other two fix an image and the text.
    EXPECT_NE(seo.find("<ul>\n<li>raccourcir le titre à 60 caractères maximum ;</li>\n"), std::string::npos) << seo;
    for (const char* bar : {"[BAR:Balises & structure:92:success]", "[BAR:Images:70:warning]", "[BAR:Contenu:64:warning]"})
        EXPECT_NE(seo.find(std::string("\n") + bar + "\n"), std::string::npos) << bar;
    EXPECT_EQ(occurrences(seo, "[BAR:"), 3u);
    for (const char* extra : {"<table", "<pre", "<h3"}) EXPECT_EQ(seo.find(extra), std::string::npos) << extra;
    EXPECT_TRUE(seo.ends_with("lancez une mise à jour du référencement pour que les moteurs en tiennent compte.</p>"));
}

}  // namespace
}  // namespace pm::test
