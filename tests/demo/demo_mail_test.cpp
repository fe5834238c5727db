// The demo mailbox: the search and the detail replies read back as
// MailItem records, and the sixteen bodies (two e-mails, eight languages):
// complete documents in their language that load nothing from the network.
#include <gtest/gtest.h>

#include <regex>

#include "api/records_mail.h"
#include "demo/demo_fixture.h"
#include "demo/demo_mail.h"
#include "text/i18n.h"
#include "test_support.h"
#include "text/text.h"

namespace pm::test {
namespace {

using Mail = DemoFixture;

const std::string ALERT_SUBJECT =
    "⚠️ Alerte Référencement : 45 jours sans mise à jour pour https://www.cabinet-lefevre-avocats.fr";
const std::string ADVICE_SUBJECT = "🚀 Elvane, votre référencement a besoin de vous maintenant !";

TEST_F(Mail, TheSearchLooksAtTheSubjectOnlyAndKeepsEachMailsPosition) {
    const struct {
        const char* query;
        std::vector<MailItem> items;
    } cases[] = {
        {"", {{1, "14/11/2026 à 09:10", ALERT_SUBJECT, "Mise à jour", true, "", ""},
              {2, "11/10/2026 à 09:11", ADVICE_SUBJECT, "Conseil", true, "", ""}}},
        {"?q=alerte", {{1, "14/11/2026 à 09:10", ALERT_SUBJECT, "Mise à jour", true, "", ""}}},
        {"?q=ELVANE", {{2, "11/10/2026 à 09:11", ADVICE_SUBJECT, "Conseil", true, "", ""}}},
        {"?q=conseil", {}},  // the type is not searched
        {"?q=Facture", {}},
        {"?page=2&q=", {{1, "14/11/2026 à 09:10", ALERT_SUBJECT, "Mise à jour", true, "", ""},
                        {2, "11/10/2026 à 09:11", ADVICE_SUBJECT, "Conseil", true, "", ""}}},
        // The client sends the search percent-encoded: an accented word finds its subject, in any case.
        {"?q=R%C3%89F%C3%89RENCEMENT&page=1", {{1, "14/11/2026 à 09:10", ALERT_SUBJECT, "Mise à jour", true, "", ""},
                                                {2, "11/10/2026 à 09:11", ADVICE_SUBJECT, "Conseil", true, "", ""}}},
        {"?q=besoin+de+vous", {{2, "11/10/2026 à 09:11", ADVICE_SUBJECT, "Conseil", true, "", ""}}},
        {"?q=reference", {}},  // accents count
    };
    for (const auto& c : cases) {
        const nlohmann::json reply = ok("GET", std::string("/emails") + c.query);
        EXPECT_EQ(read<std::vector<MailItem>>("GET", std::string("/emails") + c.query, "items"), c.items) << c.query;
        EXPECT_EQ(reply["total"], c.items.size());
        EXPECT_EQ(reply["page"], 1);
        EXPECT_EQ(reply["per_page"], 20);
        EXPECT_EQ(reply["pages"], 1);
    }
}

// The subjects are searched as they are shown, in the UI language.
TEST_F(Mail, TheSearchReadsTheSubjectsInTheUiLanguage) {
    ScopedLang german("de");
    auto ids = [&](const char* query) {
        std::vector<int32_t> found;
        for (const MailItem& item : read<std::vector<MailItem>>("GET", std::string("/emails?q=") + query, "items"))
            found.push_back(item.id);
        return found;
    };
    EXPECT_EQ(ids("warnung"), std::vector<int32_t>{1});
    EXPECT_EQ(ids("BRAUCHEN"), std::vector<int32_t>{2});
    EXPECT_TRUE(ids("alerte").empty()) << "the French word is not shown";
}

TEST_F(Mail, OneMailByItsNumberTheFirstForAnyOtherNumber) {
    const struct {
        const char* path;
        int32_t id;
        const char* date_label;
        const std::string& subject;
    } cases[] = {
        {"/emails/1", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
        {"/emails/2", 2, "11/10/2026 à 09:11", ADVICE_SUBJECT},
        {"/emails/+2", 2, "11/10/2026 à 09:11", ADVICE_SUBJECT},
        {"/emails//emails/2", 2, "11/10/2026 à 09:11", ADVICE_SUBJECT},
        {"/emails/emails/2", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
        {"/emails/2/body", 2, "11/10/2026 à 09:11", ADVICE_SUBJECT},
        {"/emails/3", 3, "14/11/2026 à 09:12", ALERT_SUBJECT},
        {"/emails/0", 0, "14/11/2026 à 09:09", ALERT_SUBJECT},
        {"/emails/abc", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
        {"/emails/", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
        {"/emails/+", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
        {"/emails/-2", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
        {"/emails/99999999999", 1, "14/11/2026 à 09:10", ALERT_SUBJECT},
    };
    for (const auto& c : cases) {
        const MailItem mail = read<MailItem>("GET", c.path, "email");
        EXPECT_EQ(mail.id, c.id) << c.path;
        EXPECT_EQ(mail.date_label, c.date_label) << c.path;
        EXPECT_EQ(mail.sujet, c.subject) << c.path;
        EXPECT_TRUE(mail.html.starts_with("<!DOCTYPE html>")) << c.path;
        EXPECT_EQ(mail.text, "");
    }
}

// A subject is stored in French and translated where it is shown; the site
// it names is the language's sample site, as on every other page.
TEST_F(Mail, BodiesFollowTheUiLanguageWhileSubjectsStayFrench) {
    ScopedLang lang("he");
    const MailItem mail = read<MailItem>("GET", "/emails/1", "email");
    EXPECT_EQ(mail.sujet, demo_domain_for_lang("he", ALERT_SUBJECT));
    EXPECT_NE(mail.html.find("<html lang=\"he\" dir=\"rtl\">"), std::string::npos);
    EXPECT_NE(mail.html.find("www." + std::string(DEMO_DOMAINS[2][7])), std::string::npos);
}

// The column of a language in DEMO_DOMAINS.
std::size_t domain_column(std::string_view lang) {
    for (std::size_t i = 0; i < DEMO_DOMAIN_LANGS.size(); ++i)
        if (DEMO_DOMAIN_LANGS[i] == lang) return i;
    return 0;
}

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(MailBodies, EachIsACompleteDocumentInItsLanguageNamingItsLawFirmSite) {
    std::vector<std::string> seen;
    for (std::string_view lang : SUPPORTED_LANGS) {
        const std::vector<DemoMail> box = demo_mailbox(lang);
        ASSERT_EQ(box.size(), 2u);
        for (const DemoMail& mail : box) {
            SCOPED_TRACE(std::string(lang) + " " + mail.type);
            const std::string& html = mail.html;
            EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"" + std::string(lang) + "\""));
            EXPECT_EQ(html.find("dir=\"rtl\"") != std::string::npos, lang == "he");
            for (const char* part : {"<meta charset=\"utf-8\">", "name=\"viewport\"",
                                     "<meta name=\"color-scheme\" content=\"light dark\">", "<title>", "<style>",
                                     "@media only screen and (max-width:600px)", "@media (prefers-color-scheme:dark)",
                                     "display:none;max-height:0", "class=\"shell\" width=\"600\"", "max-width:600px",
                                     "class=\"wordmark\"", "69002 Lyon"})
                EXPECT_NE(html.find(part), std::string::npos) << part;
            EXPECT_NE(html.find(DEMO_DOMAINS[2][domain_column(lang)]), std::string::npos);
            for (const char* tag : {"table", "tr", "td", "p", "div", "ol", "li", "h1", "h2", "strong", "a", "style",
                                    "head", "body", "title"})
                EXPECT_EQ(count_of(html, "<" + std::string(tag) + ">") + count_of(html, "<" + std::string(tag) + " "),
                          count_of(html, "</" + std::string(tag) + ">"))
                    << tag;
            if (lang != "fr") {
                for (const char* french : {"Bonjour", "Mentions légales", "mise à jour", "Vous recevez"})
                    EXPECT_EQ(html.find(french), std::string::npos) << french;
            }
            seen.push_back(html);
        }
        EXPECT_NE(box[0].html, box[1].html);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

// The head links the mailing's web-font style sheet; nothing else in a body
// is loaded from outside.
TEST(MailBodies, OnlyTheWebFontStyleSheetLoadsFromOutside) {
    const std::regex attribute(R"re(([a-zA-Z-]+)="([^"]*)")re");
    const std::string font_sheet =
        "<link rel=\"stylesheet\" href=\"https://fonts.googleapis.com/css2?family=Inter:wght@400;600;700;800&amp;display=swap\">";
    for (std::string_view lang : SUPPORTED_LANGS) {
        for (const DemoMail& mail : demo_mailbox(lang)) {
            SCOPED_TRACE(std::string(lang) + " " + mail.type);
            const std::string& html = mail.html;
            EXPECT_EQ(count_of(html, "<link"), 1u);
            const std::size_t sheet = html.find(font_sheet);
            ASSERT_NE(sheet, std::string::npos);
            EXPECT_LT(sheet, html.find("</head>"));
            for (const char* loader : {"<img", "<script", "<iframe", "<object", "<embed", "<video", "<audio",
                                       "<source", "<svg", "@import", "@font-face", "url(", "src=", "srcset",
                                       "background=", "<base"})
                EXPECT_EQ(html.find(loader), std::string::npos) << loader;
            // Addresses appear only as link targets (to the brand's site, with the mailing's campaign) and as text.
            std::string rest = html;
            rest.erase(sheet, font_sheet.size());
            std::size_t links = 0;
            for (auto it = std::sregex_iterator(rest.begin(), rest.end(), attribute); it != std::sregex_iterator();
                 ++it) {
                const std::string name = (*it)[1], value = (*it)[2];
                if (name != "href") {
                    EXPECT_EQ(value.find("//"), std::string::npos) << name << "=" << value;
                    continue;
                }
                EXPECT_TRUE(value.starts_with("https://www.pivomark.fr/") || value.starts_with("https://www.quillstone.com/"))
                    << value;
                EXPECT_NE(value.find("utm_source=email&amp;utm_medium=cron&amp;utm_campaign="), std::string::npos)
                    << value;
                ++links;
            }
            EXPECT_GE(links, 6u);
        }
    }
}

TEST(MailBodies, TheFrenchBodiesCarryTheServicesWording) {
    const std::vector<DemoMail> box = demo_mailbox("fr");
    EXPECT_EQ(box[0].type, "Mise à jour");
    EXPECT_EQ(box[0].days_ago, 1);
    EXPECT_EQ(box[1].type, "Conseil");
    EXPECT_EQ(box[1].days_ago, 35);
    for (const char* row : {"45 jours sans MAJ — une mise à jour (ou le mode auto) suffit.", "Bonjour Elvane,",
                            "https://www.cabinet-lefevre-avocats.fr", "n'a pas été mis à jour depuis", "45 jours",
                            "(déjà 1 mises à jour au total).", "Activer la mise à jour automatique", "En 3 minutes :",
                            "Ne plus recevoir les rappels pour ce site"})
        EXPECT_NE(box[0].html.find(row), std::string::npos) << row;
    for (const char* row : {"⚡ La clé du succès SEO que la plupart des clients oublient",
                            "L'erreur que font 80% des clients", "1 à 3 fois par semaine", "class=\"tile\"",
                            "🔄 Lancer ma Mise à Jour", "Ne plus recevoir les rappels pour ce site"})
        EXPECT_NE(box[1].html.find(row), std::string::npos) << row;
    EXPECT_EQ(count_of(box[1].html, "class=\"tile\""), 4u);
    // A code without bodies of its own gets the French ones.
    EXPECT_EQ(demo_mailbox("zh")[0].html, box[0].html);
}

}  // namespace
}  // namespace pm::test
