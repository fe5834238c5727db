// The body the e-mail viewer shows: small e-mails whole, large ones cut to
// what lays out at once with a line saying where the rest is (their copy
// whole), and the pictures the viewer may fetch.
#include <gtest/gtest.h>

#include <string>

#include "mail/mail_body.h"
#include "test_support.h"

namespace pm {
namespace {

TEST(MailViewerBody, ALargeEmailShowsItsStartSaysWhereTheRestIsAndCopiesWhole) {
    const test::ScopedLang french{"fr"};
    std::string paragraphs;
    while (paragraphs.size() < 5'000'000) paragraphs += "<p>Votre site <b>progresse</b> cette semaine.</p>";
    const std::string one_line = "<p>" + std::string(3'000'000, 'a') + "</p>";
    std::string text;
    while (text.size() < 3'000'000) text += "Une ligne du rapport.\n";
    const std::string html_notice = "La suite de cet e-mail est dans son affichage d'origine.";
    const std::string text_notice = "La suite de cet e-mail est trop longue pour être affichée ici.";
    const struct {
        const char* what;
        std::string html;
        std::string text;
        bool cut;
        std::string notice;
        std::size_t shown_at_least;  // bytes of its start
    } cases[] = {
        {"a short e-mail", "<p>Bonjour <b>Anne</b></p>", "", false, "", 0},
        {"5 MB of paragraphs", paragraphs, "", true, html_notice, MAIL_BODY_SHOWN_LIMIT / 2},
        {"one line of 3 MB", one_line, "", true, html_notice, MAIL_BODY_SHOWN_LIMIT / 2},
        {"3 MB of text only", "", text, true, text_notice, MAIL_BODY_SHOWN_LIMIT / 2},
        // Each of these characters is written out in several bytes.
        {"a text of quotes within the limit", "", std::string(MAIL_BODY_SHOWN_LIMIT, '"'), true, text_notice, 10'000},
        {"a text of ampersands past it", "", std::string(3 * MAIL_BODY_SHOWN_LIMIT, '&'), true, text_notice, 10'000},
        {"one line of quotes in HTML", "<p>" + std::string(33'000, '"') + "</p>", "", true, html_notice, 10'000},
        {"one line of brackets in HTML", "<p>" + std::string(60'000, '>') + "</p>", "", true, html_notice, 10'000},
    };
    for (const auto& c : cases) {
        const MailViewerBody body = mail_viewer_body(c.html, c.text);
        EXPECT_EQ(body.cut, c.cut) << c.what;
        EXPECT_LE(body.styled_text.size(), 2 * MAIL_BODY_SHOWN_LIMIT) << c.what;
        EXPECT_LE(body.plain_text.size(), MAIL_BODY_SHOWN_LIMIT + 200) << c.what;
        if (!c.cut) {
            EXPECT_EQ(body.plain_text, "Bonjour Anne");
            EXPECT_EQ(body.whole_text, "Bonjour Anne");
            continue;
        }
        // The copy is the whole e-mail, without the line the view ends with.
        if (!c.text.empty()) {
            EXPECT_EQ(body.whole_text, c.text) << c.what;
        }
        EXPECT_GE(body.whole_text.size(), (c.html.size() + c.text.size()) * 7 / 10) << c.what;
        EXPECT_EQ(body.whole_text.find(c.notice), std::string::npos) << c.what;
        EXPECT_GT(body.plain_text.size(), c.shown_at_least) << c.what << ": the start is shown";
        EXPECT_TRUE(body.plain_text.ends_with("\n\n" + c.notice)) << c.what;
        EXPECT_TRUE(body.styled_text.ends_with("</i>")) << c.what;
        EXPECT_NE(body.styled_text.find(c.notice.substr(0, 20)), std::string::npos) << c.what;
    }
}

// The pictures the viewer fetches: the conversion's list, never a tracking
// address, nothing hidden in comments, scripts or noscript, six at most.
TEST(MailViewerBody, PicturesAreTheConversionsAndNoTrackers) {
    std::string html = "<img src=\"https://service.example/track_email.php?id=42\">"
                       "<img src=\"https://service.example/s.php?m=1\">"
                       "<!-- <img src=\"https://pics.example/comment.png\"> -->"
                       "<script><img src=\"https://pics.example/script.png\"></script>"
                       "<noscript><img src=\"https://pics.example/noscript.png\"></noscript>";
    for (int i = 0; i < 8; ++i) html += "<img src=\"https://pics.example/" + std::to_string(i) + ".png\">";
    const MailViewerBody body = mail_viewer_body(html, "");
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) expected.push_back("https://pics.example/" + std::to_string(i) + ".png");
    EXPECT_EQ(body.image_urls, expected);
}

}  // namespace
}  // namespace pm
