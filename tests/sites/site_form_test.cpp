#include "sites/site_form.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pm
