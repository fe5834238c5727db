#include "help/help.h"

#include <gtest/gtest.h>

#include <set>

#include "test_support.h"
#include "text/translate.h"

namespace pm {
namespace {

std::vector<std::string> listed_questions(const HelpRows& rows) {
    std::vector<std::string> out;
    for (const auto& section : rows.sections)
        for (const auto& article : section.articles) out.push_back(article.question);
    return out;
}

const HelpArticleRow* open_article(const HelpRows& rows) {
    for (const auto& section : rows.sections)
        for (const auto& article : section.articles)
            if (article.open) return &article;
    return nullptr;
}

TEST(HelpContent, HasTheFiveSectionsInOrder) {
    const auto& sections = help_sections();
    ASSERT_EQ(sections.size(), 5u);
    const struct {
        const char* title;
        const char* icon;
        size_t articles;
    } expected[] = {
        {"Nouveautés de la version 14", "star", 12}, {"Le Référencement", "rocket", 3},
        {"Outils Techniques", "toolbox", 2},         {"Analyse & Données", "chart-pie", 2},
        {"Gestion de Compte", "user-cog", 2},
    };
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].title, expected[i].title);
        EXPECT_EQ(sections[i].icon, expected[i].icon);
        EXPECT_EQ(sections[i].number, static_cast<int32_t>(i));
        EXPECT_EQ(sections[i].articles.size(), expected[i].articles);
        EXPECT_FALSE(sections[i].description.empty());
        for (const auto& article : sections[i].articles) EXPECT_FALSE(article.blocks.empty()) << article.question;
    }
    EXPECT_EQ(sections[1].articles[2].question, "Qu'est-ce que le \"Pilote Automatique\" ?");
    const auto entries = help_search_entries();
    ASSERT_EQ(entries.size(), 21u);
    EXPECT_EQ(entries[14].section_title, "Le Référencement");
    EXPECT_EQ(entries[14].question, sections[1].articles[2].question);
    EXPECT_EQ(entries[14].section, 1u);
    EXPECT_EQ(entries[14].article, 2u);
}

TEST(HelpSearch, FiltersOnTheTextsShown) {
    HelpState state;
    HelpRows all = build_help_rows(state);
    EXPECT_EQ(all.count, 21);
    EXPECT_EQ(all.sections.size(), 5u);

    for (const char* query : {"sombre", "  SOMBRE  ", "Mode Sombre"}) {
        set_help_query(state, query);
        const HelpRows rows = build_help_rows(state);
        EXPECT_EQ(rows.count, 1) << query;
        ASSERT_EQ(rows.sections.size(), 1u);
        EXPECT_EQ(rows.sections[0].number, 0);
        EXPECT_EQ(listed_questions(rows), std::vector<std::string>{"Comment passer en mode sombre ?"});
    }
    // The search also reads the answers: the worked example's step text.
    set_help_query(state, "indicatif");
    EXPECT_EQ(listed_questions(build_help_rows(state)),
              std::vector<std::string>{"Comment modifier mon pays et mon numéro de téléphone ?"});
    set_help_query(state, "RÈGLE D'OR");
    EXPECT_EQ(build_help_rows(state).count, 1);
    set_help_query(state, "introuvable");
    const HelpRows none = build_help_rows(state);
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.sections.empty());

    // Case is ignored, accented capitals included; accents are not: the
    // query is looked for as written, in small letters.
    const auto count_of = [](const char* query) {
        HelpState s;
        set_help_query(s, query);
        return build_help_rows(s).count;
    };
    const int32_t accented = count_of("Référencement");
    EXPECT_GT(accented, 0);
    EXPECT_EQ(count_of("RÉFÉRENCEMENT"), accented);
    EXPECT_EQ(count_of("Mode sombre"), 1);
    EXPECT_EQ(count_of("thème"), count_of("THÈME"));
    EXPECT_GT(count_of("thème"), count_of("theme"));

    // The search reads what the user reads: the texts in the UI language.
    {
        test::ScopedLang de("de");
        set_help_query(state, "Rechnung");
        EXPECT_GT(build_help_rows(state).count, 0);
    }
    test::ScopedLang en("en");
    set_help_query(state, "sombre");
    EXPECT_EQ(build_help_rows(state).count, 0);
    set_help_query(state, "dark");
    const HelpRows translated = build_help_rows(state);
    ASSERT_EQ(translated.count, 1);
    EXPECT_EQ(translated.sections[0].title, "What's new in version 14");
    EXPECT_EQ(translated.sections[0].icon, "star");
    EXPECT_EQ(translated.sections[0].articles[0].question, "How do I switch to dark mode?");
    EXPECT_EQ(translated.sections[0].articles[0].tag, "THEME");
}

// Each block's words end with a blank and a list's items each start with
// one, so a list that follows a paragraph is two blanks away from it.
TEST(HelpSearch, BlocksAreJoinedAsTheArticleIsRead) {
    test::ScopedLang fr("fr");
    const std::vector<std::string> sitemap{"À quoi sert le générateur XML ?"};
    const std::vector<std::string> ping{"Comment indexer mes pages profondes ?"};
    const struct {
        const char* query;
        std::vector<std::string> questions;
    } cases[] = {
        {"sitemap à quoi sert", sitemap},            // tag, blank, question
        {"ordinateur.  toutes les pages", sitemap},  // paragraph, then a list
        {"ordinateur. toutes les pages", {}},
        {"listées. la date", sitemap},               // from item to item
        {"pour envoyer un ping : ouvrez", ping},     // steps' title, then its items
    };
    for (const auto& c : cases) {
        HelpState state;
        set_help_query(state, c.query);
        EXPECT_EQ(listed_questions(build_help_rows(state)), c.questions) << c.query;
    }
}

TEST(HelpArticles, OneArticleOpensAtATime) {
    HelpState state;
    toggle_help_article(state, 1, 2);
    HelpRows rows = build_help_rows(state);
    const HelpArticleRow* open = open_article(rows);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->question, "Qu'est-ce que le \"Pilote Automatique\" ?");
    EXPECT_EQ(open->tag, "MAJ AUTO");
    EXPECT_EQ(open->blocks.size(), 4u);
    size_t with_blocks = 0;
    for (const auto& section : rows.sections)
        for (const auto& article : section.articles) with_blocks += !article.blocks.empty();
    EXPECT_EQ(with_blocks, 1u);

    toggle_help_article(state, 1, 0);  // another article of the same section
    rows = build_help_rows(state);
    ASSERT_NE(open_article(rows), nullptr);
    EXPECT_EQ(open_article(rows)->article, 0);
    EXPECT_EQ(open_article(rows)->section, 1);

    toggle_help_article(state, 1, 0);  // the open one closes
    EXPECT_EQ(open_article(build_help_rows(state)), nullptr);

    toggle_help_article(state, -3, -1);  // negative indices count as 0
    rows = build_help_rows(state);
    ASSERT_NE(open_article(rows), nullptr);
    EXPECT_EQ(open_article(rows)->question, "Quoi de neuf dans Zeza Vevivozar ?");

    open_help_article(state, 9, 0);  // no such section: nothing shows open
    EXPECT_EQ(open_article(build_help_rows(state)), nullptr);

    // An open article hidden by the query stays open once the query lists it again.
    open_help_article(state, 0, 8);
    set_help_query(state, "assistance");
    EXPECT_EQ(open_article(build_help_rows(state)), nullptr);
    set_help_query(state, "");
    rows = build_help_rows(state);
    ASSERT_NE(open_article(rows), nullptr);
    EXPECT_EQ(open_article(rows)->article, 8);
}

std::vector<std::string> kinds_and_marks(const std::vector<HelpBlockRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row.kind + (row.number ? " " + std::to_string(row.number) : "") +
                      (row.title2.empty() ? "" : " " + row.title2));
    return out;
}

TEST(HelpBlocks, StepsAreMarkedForTheirBox) {
    using Kinds = std::vector<std::string>;
    EXPECT_EQ(kinds_and_marks(help_block_rows(HelpSteps{"Titre", {"a"}})), (Kinds{"box-title", "step 1 last", "p"}));
    EXPECT_EQ(kinds_and_marks(help_block_rows(HelpSteps{"", {"a"}})), (Kinds{"step 1 only", "p"}));
    EXPECT_EQ(kinds_and_marks(help_block_rows(HelpSteps{"", {"a", "b", "c"}})),
              (Kinds{"step 1 first", "step 2", "step 3 last", "p"}));
    EXPECT_EQ(kinds_and_marks(help_block_rows(HelpSteps{"Titre", {}})), (Kinds{"box-title", "p"}));
    EXPECT_EQ(kinds_and_marks(help_block_rows(HelpSteps{"", {}})), (Kinds{"p"}));
    EXPECT_EQ(kinds_and_marks(help_block_rows(HelpBullets{{"x", "y"}})), (Kinds{"bullet", "bullet"}));

    const auto compare = help_block_rows(HelpComparison{"Avant", "lent", "Après", "rapide"});
    ASSERT_EQ(compare.size(), 1u);
    EXPECT_EQ(compare[0].kind, "compare");
    EXPECT_EQ(compare[0].title, "Avant");
    EXPECT_EQ(compare[0].text, "lent");
    EXPECT_EQ(compare[0].title2, "Après");
    EXPECT_EQ(compare[0].text2, "rapide");
    const auto tip = help_block_rows(HelpInfoTip{"La Règle d'Or :", "texte"});
    EXPECT_EQ(tip[0].kind, "tip-info");
    EXPECT_EQ(tip[0].title, "La Règle d'Or :");
    EXPECT_EQ(help_block_rows(HelpTip{"t", "x"})[0].kind, "tip");
    EXPECT_EQ(help_block_rows(HelpHeading{"h"})[0].kind, "h");
}

TEST(HelpBlocks, TheWorkedExampleGivesSixRows) {
    HelpState state;
    open_help_article(state, 0, 11);
    const HelpRows rows = build_help_rows(state);
    const HelpArticleRow* open = open_article(rows);
    ASSERT_NE(open, nullptr);
    using Kinds = std::vector<std::string>;
    EXPECT_EQ(kinds_and_marks(open->blocks), (Kinds{"box-title", "step 1", "step 2", "step 3", "step 4 last", "p"}));
    EXPECT_EQ(open->blocks[0].text, "Pour modifier votre fiche :");
    EXPECT_EQ(open->blocks[1].text, "Ouvrez « Dev Arur » dans le menu de gauche.");
    EXPECT_EQ(open->blocks[4].text, "Cliquez sur « Enregistrer mes informations ».");

    test::ScopedLang de("de");
    const HelpRows german = build_help_rows(state);
    const HelpArticleRow* translated = open_article(german);
    ASSERT_NE(translated, nullptr);
    EXPECT_EQ(translated->blocks[0].text, "So ändern Sie Ihre Angaben:");
    EXPECT_EQ(translated->blocks[4].title2, "last");
    EXPECT_EQ(translated->blocks[4].kind, "step");
}

TEST(HelpTranslations, EveryTextHasARealTranslation) {
    // Product and module names stay as they are in every language.
    const std::set<std::string> names = {"Zeza Vevivozar", "ChatGPT", "IndexNow", "WordPress",
                                         "Dev Arur",       "Ping URL", "Sitemap", "DIR Uviro", "Support"};
    std::vector<std::string> texts;
    for (const auto& section : help_sections()) {
        texts.push_back(section.title);
        texts.push_back(section.description);
        for (const auto& article : section.articles) {
            texts.push_back(article.tag);
            texts.push_back(article.question);
            for (const auto& block : article.blocks)
                for (const auto& row : help_block_rows(block))
                    for (const auto* t : {&row.title, &row.text, &row.title2, &row.text2})
                        if (!t->empty() && row.kind != "step") texts.push_back(*t);
        }
    }
    for (const char* lang : {"en", "de", "es", "it", "pt", "ja", "he"}) {
        for (const auto& text : texts) {
            if (names.count(text)) continue;
            EXPECT_NE(translate_for_language(text, lang), text) << lang << ": " << text;
        }
    }
}

// A tag chip shows the translated tag upper-cased; no row of the catalogue
// holds such a text with other words, so translating it once more would give
// it back unchanged in every language.
TEST(HelpTranslations, UpperCasedTagsReadTheSameThroughTheCatalogue) {
    for (const char* lang : {"fr", "en", "de", "es", "it", "pt", "ja", "he"}) {
        test::ScopedLang scoped(lang);
        int tags = 0;
        for (const auto& section : build_help_rows(HelpState{}).sections)
            for (const auto& article : section.articles) {
                ++tags;
                EXPECT_EQ(translate_for_language(article.tag, lang), article.tag) << lang;
            }
        EXPECT_EQ(tags, 21) << lang;
    }
}

TEST(SearchRoutes, ReadPagesSitesAndArticles) {
    using Article = std::optional<std::pair<size_t, size_t>>;
    const auto faq = [](const char* route) { return std::get<HelpCentreRoute>(parse_search_route(route)).article; };
    EXPECT_EQ(faq("faq:1:2"), (Article{{1, 2}}));
    EXPECT_EQ(faq("faq:x:1:2"), (Article{{1, 2}}));
    EXPECT_EQ(faq("faq:+0:+11"), (Article{{0, 11}}));
    EXPECT_EQ(faq("faq:1:y:3:9"), (Article{{1, 3}}));
    EXPECT_EQ(faq("faq:1"), Article{});
    EXPECT_EQ(faq("faq:"), Article{});
    EXPECT_EQ(faq("faq:-1:2"), Article{});
    EXPECT_EQ(faq("faq:1:99999999999999999999999"), Article{});

    EXPECT_EQ(std::get<OpenPageRoute>(parse_search_route("page:history")).page, "history");
    const auto site = std::get<SitesSearchRoute>(parse_search_route("site:boulangerie"));
    EXPECT_EQ(site.filter, "all");
    EXPECT_EQ(site.search, "boulangerie");
    test::ScopedLang en("en");
    EXPECT_EQ(std::get<SitesSearchRoute>(parse_search_route("site:Tableau de bord")).search, "Tableau de bord");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parse_search_route("autre:1")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parse_search_route("FAQ:1:2")));
}

}  // namespace
}  // namespace pm
