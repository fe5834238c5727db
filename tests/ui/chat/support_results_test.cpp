// The support conversation's messages in the UI language: every block of
// a support reply whose text has a row shows its translation.
#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/chat/support_results.h"

using namespace pm;

namespace {

std::vector<std::string> block_texts(const MarkupMessage& message) {
    std::vector<std::string> texts;
    for (const MarkupBlock& block : message.blocks)
        if (!block.plain_text.empty()) texts.push_back(block.plain_text);
    return texts;
}

TEST(SupportMessages, BlocksInTheUiLanguage) {
    SupportMessageDto reply;
    reply.from_support = true;
    reply.author = "Tavrin";
    reply.html = "<p>Vous pouvez suivre le détail moteur par moteur depuis votre espace.</p>\n"
                 "[CHART:bar:Moteurs:Google,Bing:100,80]\n"
                 "<p>Belle journée,<br><strong>Tavrin</strong></p>";
    const struct {
        const char* lang;
        std::vector<std::string> texts;
    } cases[] = {
        {"fr",
         {"Vous pouvez suivre le détail moteur par moteur depuis votre espace.", "Moteurs", "Belle journée,\nTavrin"}},
        {"de",
         {"Die Details können Sie in Ihrem Konto Suchmaschine für Suchmaschine verfolgen.", "Suchmaschinen",
          "Einen schönen Tag,\nTavrin"}},
    };
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        const MarkupMessage message = support_message_markup(reply);
        EXPECT_EQ(block_texts(message), c.texts) << c.lang;
        for (const MarkupBlock& block : message.blocks)
            if (!block.plain_text.empty() && std::string_view(c.lang) != "fr")
                EXPECT_EQ(block.styled_text.find("Vous"), std::string::npos) << block.styled_text;
    }
}

// Support's answer comes from its HTML, else from its text with each line
// feed a line break; the user's own message is always read as plain text.
TEST(SupportMessages, EachAuthorsBodyReadInItsOwnWay) {
    const struct {
        bool from_support;
        const char* html;
        const char* text;
        std::vector<std::string> texts;
    } cases[] = {
        {true, "<p>Votre site est en ligne.</p>", "autre texte", {"Votre site est en ligne."}},
        {true, " \n ", "Bonjour,\nÀ bientôt", {"Bonjour,\nÀ bientôt"}},
        {false, "<p>Autre chose</p>", "Ma <b>question</b>", {"Ma <b>question</b>"}},
    };
    for (const auto& c : cases) {
        SupportMessageDto message;
        message.from_support = c.from_support;
        message.html = c.html;
        message.text = c.text;
        EXPECT_EQ(block_texts(support_message_markup(message)), c.texts) << c.text;
    }
}

}  // namespace
