#include "sites/site_form.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "text/sample_domains.h"

namespace pm {
namespace {

TEST(SiteForm, CountsKeywordsBetweenSeparators) {
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"", 0},
        {"  \n ,; ", 0},
        {"plombier", 1},
        {"plombier, chauffagiste;dépannage\nurgence\r\nnuit", 5},
        {"a,,b", 2},
        {"a, a, a", 3},
        {"\u00a0pain\u00a0, brioche ", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(count_keywords(c.text), c.count) << c.text;
}

TEST(SiteForm, KeywordCountOutsideTheLimits) {
    EXPECT_EQ(keyword_count_error(3, 10, 50), "Ajoutez au moins 10 mots-clés (3 pour l'instant).");
    EXPECT_EQ(keyword_count_error(51, 10, 50), "Votre pack autorise 50 mots-clés maximum (51 saisis).");
    EXPECT_EQ(keyword_count_error(10, 10, 50), "");
    EXPECT_EQ(keyword_count_error(50, 10, 50), "");
}

TEST(SiteForm, RecognisesSiteAddresses) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"https://www.monsite.fr", true},
        {"HTTP://monsite.fr/page?x=1#top", true},
        {"monsite.fr", true},
        {"https://boulangerie-élvane.fr", true},
        {"https://monsite.fr:8080/a", true},
        {"monsite", false},
        {"https://", false},
        {"https://.fr", false},
        {"https://mon..site.fr", false},
        {"https://-monsite.fr", false},
        {"https://mon site.fr", false},
        {"https://monsite.fr/a b", false},
        {"https://monsite.fr:/a", false},
        {"https://monsite.fr:80a", false},
        {"ftp://monsite.fr", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_site_address(c.text), c.ok) << c.text;
}

TEST(SiteForm, ChecksEveryField) {
    const std::string long_title(201, 'T');
    const std::string title_200 = std::string(199, 'T') + "é";  // 200 characters, 201 bytes
    const struct {
        SiteFormInput input;
        bool check_url;
        SiteFormErrors expected;
    } cases[] = {
        {{"", "", "", ""},
         true,
         {"Indiquez l'adresse de votre site.", "Indiquez le titre de votre site.",
          "Décrivez votre site en quelques phrases (20 caractères minimum).",
          "Ajoutez au moins 2 mots-clés (0 pour l'instant)."}},
        {{"pas une adresse", "  Titre  ", "Une boulangerie de quartier.", "pain, brioche"},
         true,
         {"Cette adresse ne semble pas valide (exemple : https://www.monsite.fr).", "", "", ""}},
        {{"", "Titre", "Une boulangerie de quartier.", "pain, brioche"}, false, {}},
        {{" https://monsite.fr ", long_title, "   courte description     ", "a,b,c,d"},
         true,
         {"", "Le titre est trop long (200 caractères maximum).",
          "Décrivez votre site en quelques phrases (20 caractères minimum).",
          "Votre pack autorise 3 mots-clés maximum (4 saisis)."}},
        {{"monsite.fr", title_200, "Une boulangerie de quartier.", "a;b"}, true, {}},
        // The title is sent as typed: the blanks around it count.
        {{"monsite.fr", " " + title_200, "Une boulangerie de quartier.", "a;b"},
         true,
         {"", "Le titre est trop long (200 caractères maximum).", "", ""}},
        {{"monsite.fr", " \t ", "Une boulangerie de quartier.", "a;b"}, true, {"", "Indiquez le titre de votre site.", "", ""}},
    };
    for (const auto& c : cases) {
        const SiteFormErrors got = check_site_form(c.input, 2, 3, c.check_url);
        EXPECT_EQ(got.url, c.expected.url) << c.input.url;
        EXPECT_EQ(got.title, c.expected.title) << c.input.title;
        EXPECT_EQ(got.description, c.expected.description) << c.input.description;
        EXPECT_EQ(got.keywords, c.expected.keywords) << c.input.keywords;
        EXPECT_EQ(got.ok(), c.expected.ok());
    }
}

TEST(SiteForm, StepChecksOnlyItsOwnFields) {
    const SiteFormInput empty;
    EXPECT_FALSE(check_site_form_step(empty, 1, 1, 5).url.empty());
    EXPECT_TRUE(check_site_form_step(empty, 1, 1, 5).title.empty());
    const SiteFormErrors second = check_site_form_step(empty, 2, 1, 5);
    EXPECT_TRUE(second.url.empty());
    EXPECT_FALSE(second.title.empty());
    EXPECT_FALSE(second.description.empty());
    EXPECT_TRUE(second.keywords.empty());
    const SiteFormErrors third = check_site_form_step(empty, 3, 1, 5);
    EXPECT_TRUE(third.url.empty() && third.title.empty());
    EXPECT_FALSE(third.keywords.empty());
}

TEST(SiteForm, TogglesOnlyAvailableEngines) {
    const std::vector<std::string> available{"google", "bing"};
    std::vector<std::string> selection;
    toggle_engine_choice(selection, "google", available);
    toggle_engine_choice(selection, "yandex", available);
    EXPECT_EQ(selection, (std::vector<std::string>{"google"}));
    toggle_engine_choice(selection, "BING", available);
    toggle_engine_choice(selection, "Google", available);
    EXPECT_EQ(selection, (std::vector<std::string>{"BING"}));
    toggle_engine_choice(selection, "bing", available);
    EXPECT_TRUE(selection.empty());
}

TEST(SiteForm, TheExampleIsTheLawFirmInTheCurrentLanguage) {
    const struct {
        const char* lang;
        SiteFormInput expected;
    } cases[] = {
        {"fr",
         {"https://www.cabinet-lefevre-avocats.fr", "Cabinet Lesgard — avocats en droit des affaires",
          "Cabinet d'avocats à Paris : droit des affaires, droit du travail et droit de la famille. Premier "
          "rendez-vous rapide.",
          "avocat paris, avocat droit des affaires, avocat droit du travail, avocat divorce, cabinet avocat, "
          "conseil juridique entreprise, avocat prud'hommes, avocat famille paris, rupture conventionnelle avocat, "
          "avocat contrat commercial"}},
        {"en", {"https://www.lefevre-law.co.uk", "Lesgard Law Firm — business lawyers", "", ""}},
    };
    set_sample_domains_translated(true);  // the example is shown in the discovery mode
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        const SiteFormInput example = site_form_example();
        EXPECT_EQ(example.url, c.expected.url) << c.lang;
        EXPECT_EQ(example.title, c.expected.title) << c.lang;
        if (!c.expected.description.empty()) EXPECT_EQ(example.description, c.expected.description);
        if (!c.expected.keywords.empty()) EXPECT_EQ(example.keywords, c.expected.keywords);
        EXPECT_EQ(count_keywords(example.keywords), 10) << c.lang;
        EXPECT_TRUE(check_site_form(example, 10, 100, true).ok()) << c.lang;
    }
    set_sample_domains_translated(false);
}

// The discovery mode fills the form when the typed address is the law firm's,
// in the UI's language or any other one.
TEST(SiteForm, TheFirmsAddressInAnyLanguageIsTheExample) {
    const struct {
        const char* lang;
        const char* typed;
        bool example;
    } cases[] = {
        {"fr", "https://www.cabinet-lefevre-avocats.fr", true},
        {"fr", "cabinet-lefevre-avocats.fr/", true},
        {"en", "https://www.lefevre-law.co.uk", true},
        {"en", "cabinet-lefevre-avocats.fr", true},
        {"en", "  HTTP://WWW.Kanzlei-Lefevre.DE/ ", true},
        {"fr", "lefevre-law.co.uk", true},
        {"he", "lefevre-law.jp", true},
        {"en", "https://www.boulangerie-martin.fr", false},
        {"en", "lefevre-law.co.uk.example.com", false},
        {"fr", "mon-cabinet-lefevre-avocats.fr", false},
        {"fr", "", false},
        {"fr", "https://", false},
    };
    set_sample_domains_translated(true);
    for (const auto& c : cases) {
        test::ScopedLang lang(c.lang);
        EXPECT_EQ(is_example_site_address(c.typed), c.example) << c.lang << " " << c.typed;
    }
    set_sample_domains_translated(false);
}

TEST(SiteForm, AutomaticUpdateSettingsProblemsInOrder) {
    const std::string ten = "a, b, c, d, e, f, g, h, i, j";
    const std::string nine = "a, b, c, d, e, f, g, h, i";
    const std::string title = "Titre";
    const std::string text = "Une description";
    const std::string no_title = "Le titre du site est obligatoire.";
    const std::string no_text = "La description du site est obligatoire.";
    const std::string few = "Vous devez fournir au moins 10 mots-clés.";
    const std::string no_engine = "Vous devez sélectionner au moins un moteur de recherche.";
    const struct {
        SiteFormInput input;
        bool engine;
        std::vector<std::string> problems;
    } cases[] = {
        {{"", title, text, ten}, true, {}},
        {{"", "", "", ""}, false, {no_title, no_text, few, no_engine}},
        {{"", " \t\n", "\u00a0 ", ten}, true, {no_title, no_text}},
        {{"", title, text, nine}, true, {few}},
        {{"", title, text, nine + ", , ;\n"}, true, {few}},  // empty pieces are not keywords
        {{"", title, text, "a\nb\rc;d,e,f,g,h,i,j"}, true, {}},
        {{"", title, text, ten}, false, {no_engine}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_majauto_config(c.input, c.engine), c.problems) << c.input.title << "|" << c.input.keywords;
}

TEST(SiteForm, SiteUpdateProblemsInOrder) {
    const std::string title = "Titre";
    const std::string text = "Une description";
    const std::string no_title = "Le titre est obligatoire.";
    const std::string no_text = "La description est obligatoire.";
    const std::string no_engine = "Sélectionnez au moins un moteur de recherche.";
    const std::string running = "Un référencement est déjà en cours. Attendez sa fin ou annulez-le.";
    const struct {
        SiteFormInput input;
        bool engine;
        bool job_running;
        std::vector<std::string> problems;
    } cases[] = {
        {{"", title, text, ""}, true, false, {}},  // an update asks for no keyword count
        {{"", "", "", ""}, false, true, {no_title, no_text, no_engine, running}},
        {{"", " \t\n", "\u00a0 ", "a, b"}, true, false, {no_title, no_text}},
        {{"", std::string(300, 'x'), text, ""}, true, false, {}},  // the service judges the length
        {{"", title, text, ""}, false, false, {no_engine}},
        {{"", title, text, ""}, true, true, {running}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_site_update(c.input, c.engine, c.job_running), c.problems)
            << c.input.title << "|" << c.engine << c.job_running;
}

}  // namespace
}  // namespace pm
