// The SEO audit's request and reply: the site and page chosen, the query
// sent, the numbering that lets only the newest reply through, and what a
// reply puts on the page.
#include <gtest/gtest.h>

#include "seo/seo_audit.h"
#include "seo_sample.h"
#include "test_support.h"

namespace pm::test {
namespace {

TEST(SeoAuditQuery, SiteThenPageEachOnlyWhenGivenAndPercentEncoded) {
    const struct {
        const char* site;
        const char* page;
        const char* query;
    } cases[] = {
        {"", "", ""},
        {"https://a.fr", "", "url=https%3A%2F%2Fa.fr"},
        {"", "https://a.fr/tarifs", "audit_url=https%3A%2F%2Fa.fr%2Ftarifs"},
        {"https://a.fr", "https://a.fr/x?y=1&z", "url=https%3A%2F%2Fa.fr&audit_url=https%3A%2F%2Fa.fr%2Fx%3Fy%3D1%26z"},
        {"https://café.fr", "a b-._~", "url=https%3A%2F%2Fcaf%C3%A9.fr&audit_url=a%20b-._~"},
    };
    for (const auto& c : cases) EXPECT_EQ(seo_audit_query(c.site, c.page), c.query) << c.site << " " << c.page;
}

TEST(SeoAuditSelection, ASiteIsChosenByItsPlaceAndAnIndexPastTheListChangesNothing) {
    SeoStatsState state;
    EXPECT_FALSE(choose_seo_site(state, 0));  // before the first reply there is no site to choose

    state.site_urls = {"https://a.fr", "https://b.fr"};
    state.site_url = "https://b.fr";
    state.page_url = "https://b.fr/contact";
    EXPECT_FALSE(choose_seo_site(state, 2));
    EXPECT_EQ(state.site_url, "https://b.fr");
    EXPECT_EQ(state.page_url, "https://b.fr/contact");

    EXPECT_TRUE(choose_seo_site(state, -1));  // a negative index audits the first site
    EXPECT_EQ(state.site_url, "https://a.fr");
    EXPECT_EQ(state.page_url, "");  // the new site's home page
    EXPECT_TRUE(choose_seo_site(state, 1));
    EXPECT_EQ(state.site_url, "https://b.fr");
}

TEST(SeoAuditSelection, APageIsTrimmedAndBlanksGoBackToTheHomePage) {
    SeoStatsState state;
    state.site_url = "https://a.fr";
    choose_seo_page(state, " \t https://a.fr/tarifs\u00A0\n");
    EXPECT_EQ(state.page_url, "https://a.fr/tarifs");
    const SeoAuditRequest first = begin_seo_audit_request(state);
    EXPECT_EQ(first.seq, 1u);
    EXPECT_EQ(first.query, "url=https%3A%2F%2Fa.fr&audit_url=https%3A%2F%2Fa.fr%2Ftarifs");

    choose_seo_page(state, "   ");
    const SeoAuditRequest second = begin_seo_audit_request(state);
    EXPECT_EQ(second.seq, 2u);
    EXPECT_EQ(second.query, "url=https%3A%2F%2Fa.fr");
}

TEST(SeoAuditSelection, TheSessionResetForgetsTheAuditButKeepsCountingRequests) {
    SeoStatsState state;
    state.site_url = "https://a.fr";
    state.page_url = "https://a.fr/x";
    state.site_urls = {"https://a.fr"};
    state.thumb_url = "https://shots/a.png";
    state.last_reply = sample_seo_reply();
    begin_seo_audit_request(state);
    forget_seo_audit(state);
    EXPECT_TRUE(state.last_reply.is_null());
    EXPECT_TRUE(state.site_url.empty() && state.page_url.empty() && state.site_urls.empty());
    EXPECT_EQ(state.thumb_url, "https://shots/a.png");
    EXPECT_EQ(begin_seo_audit_request(state).seq, 2u);  // a reply asked before the reset stays stale
}

class SeoAuditReply : public ::testing::Test {
protected:
    ScopedLang french{"fr"};
};

TEST_F(SeoAuditReply, TheSampleAuditFillsThePage) {
    const SeoAuditView view = read_seo_audit(sample_seo_reply());
    EXPECT_EQ(view.sites, (std::vector<std::string>{SAMPLE_SITE, "https://garage-lefort.fr"}));
    EXPECT_EQ(view.site_index, 0);
    EXPECT_EQ(view.site_url, SAMPLE_SITE);
    EXPECT_EQ(view.thumb_url, "demo://boulangerie");
    EXPECT_TRUE(view.has_analysis);
    EXPECT_EQ(view.audit_url, SAMPLE_SITE);
    EXPECT_FALSE(view.is_custom);
    EXPECT_EQ(view.audit_error, "");  // the sample's analysis error is null
    EXPECT_EQ(view.score, 78);
    EXPECT_EQ(view.score_label, "Moyen");
    EXPECT_EQ(view.score_kind, "warning");
    // The title's verdict measures the title the analysis holds.
    EXPECT_EQ(view.good_points.size(), 12u);
    EXPECT_EQ(view.good_points.front(), "Titre optimal (45 caractères).");
    EXPECT_EQ(view.bad_points.front(), "1 images n'ont pas d'attribut 'alt'.");

    std::vector<std::tuple<std::string, std::string, std::string>> rows;
    for (const SeoRow& r : view.summary_rows) rows.emplace_back(r.label, r.value, r.tone);
    EXPECT_EQ(rows, (decltype(rows){{"Temps de chargement", "0,6 s", "success"},
                                    {"Code HTTP", "200", "success"},
                                    {"Mots (Body)", "512", "success"},
                                    {"Liens", "9", "neutral"},
                                    {"Images", "6", "warning"}}));
}

TEST_F(SeoAuditReply, KeyFiguresTakeTheirVerdictFromTheirThresholds) {
    const struct {
        nlohmann::json analysis;
        size_t row;
        const char* value;
        const char* kind;
    } cases[] = {
        {{{"total_time", 0.5}}, 0, "0,5 s", "success"},
        {{{"total_time", 1.0}}, 0, "1,0 s", "warning"},
        {{{"total_time", 1.99}}, 0, "2,0 s", "warning"},
        {{{"total_time", 2.0}}, 0, "2,0 s", "danger"},
        {nlohmann::json::object(), 0, "0,0 s", "success"},
        {{{"total_time", "3.5"}}, 0, "0,0 s", "success"},
        {{{"http_code", 301}}, 1, "301", "warning"},
        {{{"http_code", 200.0}}, 1, "200", "success"},
        {{{"word_count", 299}}, 2, "299", "warning"},
        {{{"word_count", 300}}, 2, "300", "success"},
        {{{"word_count", 12345}}, 2, "12\u00A0345", "success"},
        {{{"links_total", 1e30}}, 3, "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807", "neutral"},
        {{{"img_total", 4}, {"img_missing_alt", 0}}, 4, "4", "success"},
        {{{"img_total", 4}, {"img_missing_alt", 0.5}}, 4, "4", "warning"},
    };
    for (const auto& c : cases) {
        const SeoAuditView view = read_seo_audit({{"analysis", c.analysis}});
        ASSERT_EQ(view.summary_rows.size(), 5u);
        EXPECT_EQ(view.summary_rows[c.row].value, c.value) << c.analysis.dump();
        EXPECT_EQ(view.summary_rows[c.row].tone, c.kind) << c.analysis.dump();
    }
}

TEST_F(SeoAuditReply, TheScoreIsAnIntegerCutTo32BitsAndGivesItsVerdict) {
    const struct {
        nlohmann::json score;
        std::int32_t value;
        const char* label;
        const char* kind;
    } cases[] = {
        {100, 100, "Très bon", "success"},  {80, 80, "Très bon", "success"},      {79, 79, "Moyen", "warning"},
        {50, 50, "Moyen", "warning"},       {49, 49, "À améliorer", "danger"},    {nullptr, 0, "À améliorer", "danger"},
        {85.5, 0, "À améliorer", "danger"}, {"90", 0, "À améliorer", "danger"}, {4294967386LL, 90, "Très bon", "success"},
    };
    for (const auto& c : cases) {
        const SeoAuditView view = read_seo_audit({{"score", c.score}});
        EXPECT_EQ(view.score, c.value) << c.score.dump();
        EXPECT_EQ(view.score_label, c.label) << c.score.dump();
        EXPECT_EQ(view.score_kind, c.kind) << c.score.dump();
    }
}

TEST_F(SeoAuditReply, TheRefusalOfThePageWinsOverTheAnalysisFailure) {
    const struct {
        nlohmann::json reply;
        const char* error;
    } cases[] = {
        {{{"audit_error", "URL hors du site"}, {"analysis", {{"error", "délai"}}}}, "Erreur de validation : URL hors du site"},
        {{{"audit_error", ""}, {"analysis", {{"error", "délai"}}}}, "Erreur d'analyse : délai"},
        {{{"analysis", {{"error", " "}}}}, "Erreur d'analyse :  "},
        {{{"audit_error", 5}, {"analysis", {{"error", nullptr}}}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(read_seo_audit(c.reply).audit_error, c.error) << c.reply.dump();
}

TEST_F(SeoAuditReply, MissingOrOddValuesTakeTheirDefaults) {
    for (const nlohmann::json& reply : {nlohmann::json(), nlohmann::json::array({1}), nlohmann::json("texte"),
                                        nlohmann::json{{"analysis", "non"}, {"breakdown", {{"good", "x"}}}}}) {
        const SeoAuditView view = read_seo_audit(reply);
        EXPECT_TRUE(view.sites.empty()) << reply.dump();
        EXPECT_FALSE(view.has_analysis) << reply.dump();
        EXPECT_EQ(view.score_kind, "danger") << reply.dump();
        EXPECT_TRUE(view.good_points.empty() && view.bad_points.empty()) << reply.dump();
        EXPECT_EQ(view.summary_rows.size(), 5u) << reply.dump();
    }

    const SeoAuditView view = read_seo_audit({{"sites", {{{"url", "https://a.fr"}}, {{"title", "sans adresse"}}, 3}},
                                              {"site", {{"url", "https://ailleurs.fr"}}},
                                              {"breakdown", {{"good", {"Bien", 2, nullptr, "Très bien"}}}}});
    EXPECT_EQ(view.sites, (std::vector<std::string>{"https://a.fr", "", ""}));
    EXPECT_EQ(view.site_index, 0);  // the audited site is not listed
    EXPECT_EQ(view.good_points, (std::vector<std::string>{"Bien", "Très bien"}));
}

// The strengths and the points to fix are the service's own sentences,
// shown as it wrote them in every UI language, even where one reads as a
// text of the catalogue.
TEST_F(SeoAuditReply, ThePointsReadAsTheServiceWroteThem) {
    const nlohmann::json reply = {{"breakdown",
                                   {{"good", {"Balise H1 unique présente.", "Connexion"}},
                                    {"bad", {"1 images n'ont pas d'attribut 'alt'."}}}}};
    for (const char* lang : {"fr", "en", "de", "ja"}) {
        test::ScopedLang language(lang);
        const SeoAuditView view = read_seo_audit(reply);
        EXPECT_EQ(view.good_points, (std::vector<std::string>{"Balise H1 unique présente.", "Connexion"})) << lang;
        EXPECT_EQ(view.bad_points, (std::vector<std::string>{"1 images n'ont pas d'attribut 'alt'."})) << lang;
    }
}

TEST_F(SeoAuditReply, AKeptReplyNamesTheSiteButLeavesTheChosenPage) {
    SeoStatsState state;
    state.page_url = "https://www.boulangerie-corvel.fr/tarifs";
    const nlohmann::json reply = sample_seo_reply();
    keep_seo_reply(state, reply, read_seo_audit(reply));
    EXPECT_EQ(state.last_reply, reply);
    EXPECT_EQ(state.site_url, SAMPLE_SITE);
    EXPECT_EQ(state.site_urls.size(), 2u);
    EXPECT_EQ(state.thumb_url, "demo://boulangerie");
    EXPECT_EQ(state.page_url, "https://www.boulangerie-corvel.fr/tarifs");
}

// The messages are filled, then translated whole: an inserted text without
// a row stays as it came, the program's own failure text reads in the UI
// language like the message around it.
TEST(SeoAuditTexts, MessagesAreTranslatedWithTheirInsertedTextKept) {
    ScopedLang english{"en"};
    EXPECT_EQ(seo_fetch_error_text("délai dépassé"), "Unable to run the audit: délai dépassé");
    EXPECT_EQ(read_seo_audit({{"audit_error", "hors site"}}).audit_error, "Validation error: hors site");
    EXPECT_EQ(seo_fetch_error_text("Réponse inattendue du serveur. Réessayez dans un instant."),
              "Unable to run the audit: Unexpected response from the server. Try again in a moment.");
    EXPECT_EQ(read_seo_audit({{"score", 90}}).score_label, "Very good");
    EXPECT_EQ(read_seo_audit({{"score", 90}}).score_kind, "success");
}

}  // namespace
}  // namespace pm::test
