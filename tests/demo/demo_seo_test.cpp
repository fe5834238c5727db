// GET /seostats in discovery mode: the sample page's analysis under the
// chosen site's address, title and description, the choice of the site and
// of the audited page, and the structured data kept in its own key order.
#include <gtest/gtest.h>

#include "demo/demo_fixture.h"
#include "demo/demo_seo.h"
#include "demo/demo_sites.h"
#include "seo/seo_blocks.h"
#include "text/translate.h"
#include "text/unicode_count.h"

namespace pm::test {
namespace {

using namespace std::chrono_literals;
using SeoAudit = DemoFixture;

const std::string BAKERY = demo_site_address(DemoTrade::bakery, "fr");
const std::string LAW_FIRM = demo_site_address(DemoTrade::law_firm, "fr");

TEST_F(SeoAudit, TheBakerysHomePageByDefault) {
    const nlohmann::json audit = ok("GET", "/seostats");
    EXPECT_EQ(waits, (std::vector<std::chrono::nanoseconds>{260ms, 900ms}));
    EXPECT_EQ(audit["ok"], true);
    EXPECT_EQ(audit["score"], 78);
    EXPECT_EQ(audit["audit_url"], BAKERY);
    EXPECT_EQ(audit["is_custom"], false);
    EXPECT_EQ(audit["audit_error"], "");
    EXPECT_EQ(audit["robots_status"], 200);
    ASSERT_EQ(audit["sites"].size(), 5u);
    EXPECT_EQ(audit["sites"][0], (nlohmann::json{{"url", BAKERY}, {"title", builtin_demo_sites()[0].title}}));
    EXPECT_EQ(audit["site"]["keywords"], ok("GET", "/sites/101")["site"]["keywords_csv"]);
    EXPECT_EQ(audit["site"]["thumb"], "demo://boulangerie");
    EXPECT_EQ(audit["breakdown"]["good"].size(), 12u);
    EXPECT_EQ(audit["breakdown"]["good"][0], "Titre optimal (42 caractères).");
    EXPECT_EQ(audit["breakdown"]["bad"], (nlohmann::json{"1 images n'ont pas d'attribut 'alt'.",
                                                         "1 attributs 'alt' sont dupliqués.",
                                                         "Ratio Texte/Code faible (12.7%). Visez 15%+.",
                                                         "Tags Twitter Card manquants."}));
    EXPECT_EQ(audit["http_headers"][4], (nlohmann::json{{"name", "Strict-Transport-Security"}, {"value", "max-age=31536000"}}));

    const nlohmann::json& page = audit["analysis"];
    EXPECT_EQ(page["title"], builtin_demo_sites()[0].title);
    EXPECT_EQ(page["h1_text"], nlohmann::json::array({"Boulangerie Corvel"}));
    EXPECT_EQ(page["h_structure"][0], (nlohmann::json{{"tag", "h1"}, {"text", "Boulangerie Corvel"}}));
    EXPECT_EQ(page["h_structure"].size(), 8u);
    EXPECT_EQ(page["canonical"], BAKERY + "/");
    EXPECT_EQ(page["og_image"], BAKERY + "/images/hero.jpg");
    EXPECT_EQ(page["links_list"].size(), 9u);
    EXPECT_EQ(page["links_list"][0]["href"], BAKERY + "/");
    EXPECT_EQ(page["links_list"][7]["is_nofollow"], true);
    EXPECT_EQ(page["links_list"][8]["anchor"], "");
    EXPECT_EQ(page["images_list"][2], (nlohmann::json{{"src", BAKERY + "/images/atelier-1.jpg"}, {"alt", ""}}));
    EXPECT_EQ(page["weighted_keywords"][1], (nlohmann::json{{"word", "lyon"}, {"value", 27.0}}));
    EXPECT_TRUE(page["weighted_keywords"][1]["value"].is_number_float());
    EXPECT_EQ(page["ngrams"]["three_words"][1], (nlohmann::json{{"word", "pain au levain"}, {"value", 2}}));
    EXPECT_EQ(page["text_to_code_ratio"], 12.7);
    EXPECT_TRUE(page["error"].is_null());

    const std::string domain = demo_site_domain(DemoTrade::bakery, "fr");
    EXPECT_EQ(audit["reverse_ip"].get<std::string>().substr(0, domain.size() + 1), domain + ".");
    EXPECT_EQ(audit["tools"][0]["url"], "http://www.google.com/search?q=site:" + domain);
    EXPECT_EQ(audit["tools"][1]["url"],
              "https://developers.google.com/speed/pagespeed/insights/?url=https%3A%2F%2Fwww." + domain);
    EXPECT_EQ(audit["tools"][2]["url"], "http://" + domain + "/robots.txt");
}

TEST_F(SeoAudit, TheStructuredDataKeepsItsOrderAndIndentation) {
    EXPECT_EQ(ok("GET", "/seostats")["analysis"]["json_ld"],
              nlohmann::json::array({"{\n"
                                     "    \"@context\": \"https://schema.org\",\n"
                                     "    \"@type\": \"LocalBusiness\",\n"
                                     "    \"name\": \"Boulangerie Corvel\",\n"
                                     "    \"address\": {\n"
                                     "        \"@type\": \"PostalAddress\",\n"
                                     "        \"addressLocality\": \"Lyon\"\n"
                                     "    }\n"
                                     "}"}));
}

TEST_F(SeoAudit, TheChosenSiteIsMatchedExactly) {
    const struct {
        std::string query;
        std::string chosen;
    } cases[] = {
        {"url=" + LAW_FIRM, LAW_FIRM},
        {"url=https%3A%2F%2Fwww." + demo_site_domain(DemoTrade::law_firm, "fr"), LAW_FIRM},
        {"url=" + LAW_FIRM + "/", BAKERY},
        {"url=HTTPS://WWW." + demo_site_domain(DemoTrade::law_firm, "fr"), BAKERY},
        {"url=", BAKERY},
    };
    for (const auto& c : cases) EXPECT_EQ(ok("GET", "/seostats?" + c.query)["site"]["url"], c.chosen) << c.query;
    // The law firm's audit keeps the sample page's checks.
    const nlohmann::json law = ok("GET", "/seostats?url=" + LAW_FIRM);
    EXPECT_EQ(law["analysis"]["h1_text"], nlohmann::json::array({"Cabinet Lesgard"}));
    EXPECT_EQ(law["analysis"]["h_structure"][1]["text"], "Nos pains au levain");
    // With the law-firm story on, it comes first.
    state.lesgard_scenario = true;
    EXPECT_EQ(ok("GET", "/seostats")["site"]["url"], LAW_FIRM);
}

// Each site's audit gives its title one length, the one the structure tab
// measures, and counts the images the page lists.
TEST_F(SeoAudit, TheChecksMeasureThePageTheyDescribe) {
    for (const BuiltinDemoSite& site : builtin_demo_sites()) {
        const nlohmann::json audit = ok("GET", "/seostats?url=" + site.url);
        const nlohmann::json& page = audit["analysis"];
        const std::size_t length = code_point_count(page["title"].get<std::string>());
        std::size_t mentions = 0;
        for (const char* side : {"good", "bad"})
            for (const nlohmann::json& point : audit["breakdown"][side]) {
                const std::string text = point.get<std::string>();
                if (text.starts_with("Titre ")) {
                    ++mentions;
                    const std::string measured =
                        "(" + std::to_string(length) + (std::string(side) == "good" ? " caractères)" : " chars)");
                    EXPECT_NE(text.find(measured), std::string::npos) << site.url << ": " << text;
                    EXPECT_EQ(std::string(side) == "good", length >= 30 && length <= 65) << site.url;
                }
            }
        EXPECT_EQ(mentions, 1u) << site.url;
        std::int64_t missing = 0;
        for (const nlohmann::json& image : page["images_list"]) missing += image["alt"] == "" ? 1 : 0;
        EXPECT_EQ(page["img_missing_alt"], missing) << site.url;
        EXPECT_EQ(page["img_total"], page["images_list"].size()) << site.url;
    }
}

// The title point counts characters, not bytes, and says a title outside
// 30 to 65 of them is not optimal in the service's own words.
TEST(SeoAuditTitlePoint, MeasuresTheChosenTitle) {
    std::string accented;
    for (int i = 0; i < 65; ++i) accented += "é";
    const struct {
        std::string title;
        const char* side;
        const char* point;
    } cases[] = {
        {std::string(29, 'a'), "bad", "Titre non optimal (29 chars). Visez 30-65 chars."},
        {std::string(30, 'a'), "good", "Titre optimal (30 caractères)."},
        {accented, "good", "Titre optimal (65 caractères)."},
        {std::string(66, 'a'), "bad", "Titre non optimal (66 chars). Visez 30-65 chars."},
        {"", "bad", "Titre non optimal (0 chars). Visez 30-65 chars."},
    };
    for (const auto& c : cases) {
        const nlohmann::json sites = nlohmann::json::array({{{"url", "https://a.example"}, {"title", c.title}}});
        const nlohmann::json breakdown = demo_seo_audit(sites, "")["breakdown"];
        const bool good = std::string(c.side) == "good";
        EXPECT_EQ(breakdown[c.side][0], c.point) << c.title;
        EXPECT_EQ(breakdown["good"].size(), good ? 12u : 11u) << c.title;
        EXPECT_EQ(breakdown["bad"].size(), good ? 4u : 5u) << c.title;
    }
}

// The sample audit writes its strengths and points to fix in the language
// the request asks for, each one as the catalogue gives it.
TEST_F(SeoAudit, ThePointsComeInTheRequestsLanguage) {
    const nlohmann::json sites = nlohmann::json::array({{{"url", "https://a.example"}, {"title", "Boulangerie"}}});
    const nlohmann::json french = demo_seo_audit(sites, "", "fr")["breakdown"];
    for (const char* lang : {"en", "de", "es", "he", "it", "ja", "pt"})
        for (const char* side : {"good", "bad"}) {
            const nlohmann::json points = demo_seo_audit(sites, "", lang)["breakdown"][side];
            ASSERT_EQ(points.size(), french[side].size()) << lang;
            for (std::size_t k = 0; k < points.size(); ++k) {
                const std::string sample = french[side][k].get<std::string>();
                EXPECT_EQ(points[k], translate_for_language(sample, lang)) << lang << " " << sample;
                EXPECT_NE(points[k], sample) << lang;
            }
        }
    EXPECT_EQ(demo_seo_audit(sites, "", "en")["breakdown"]["bad"][1], "1 images have no 'alt' attribute.");
}

TEST_F(SeoAudit, AnotherAuditedPage) {
    const struct {
        const char* audit_url;
        const char* audited;
        bool custom;
    } cases[] = {
        {"shop.example/page", "http://shop.example/page", true},
        {"https://shop.example", "https://shop.example", true},
        {"http://shop.example", "http://shop.example", true},
        {"httpbin.example/page", "http://httpbin.example/page", true},
        {"https-shop.example", "http://https-shop.example", true},
        {"http:shop.example", "http://http:shop.example", true},
        {"%20shop.example", "http:// shop.example", true},
        {"%20%20", "", false},
    };
    for (const auto& c : cases) {
        const nlohmann::json audit = ok("GET", std::string("/seostats?audit_url=") + c.audit_url);
        EXPECT_EQ(audit["is_custom"], c.custom) << c.audit_url;
        EXPECT_EQ(audit["audit_url"], c.custom ? std::string(c.audited) : BAKERY) << c.audit_url;
        EXPECT_EQ(audit["analysis"]["canonical"], BAKERY + "/") << "the base stays the site's";
    }
    EXPECT_EQ(ok("GET", "/seostats?audit_url=shop.example/page")["tools"][2]["url"], "http://shop.example/robots.txt");
}

TEST_F(SeoAudit, WithoutAnySite) {
    state.removed_site_ids = {101, 102, 103, 104, 105};
    const nlohmann::json audit = ok("GET", "/seostats");
    EXPECT_TRUE(audit["sites"].empty());
    EXPECT_EQ(audit["site"], (nlohmann::json{{"url", ""}, {"title", ""}, {"description", ""}, {"keywords", nullptr}, {"thumb", nullptr}}));
    EXPECT_EQ(audit["audit_url"], "");
    EXPECT_EQ(audit["analysis"]["h1_text"], nlohmann::json::array({""}));
    EXPECT_EQ(audit["analysis"]["links_list"][1]["href"], "/services.html");
    EXPECT_EQ(audit["analysis"]["images_list"][0]["src"], "/images/logo.png");
}

// No address asked for, the first site is audited even when another site
// of the list has no address to match the empty text.
TEST(SeoAuditChoice, NoAddressAskedForMeansTheFirstSite) {
    const nlohmann::json sites = nlohmann::json::array(
        {{{"url", "https://first.example"}, {"title", "Premier"}}, {{"title", "Sans adresse"}}, {{"url", ""}, {"title", "Vide"}}});
    for (const char* query : {"", "url=", "url=https://nowhere.example"})
        EXPECT_EQ(demo_seo_audit(sites, query)["site"]["title"], "Premier") << query;
    EXPECT_EQ(demo_seo_audit(sites, "url=https://first.example")["site"]["title"], "Premier");
}

TEST(SeoAuditBase, TrailingSlashesAreDroppedOnce) {
    const nlohmann::json sites = nlohmann::json::array({{{"url", "https://shop.example///"}, {"title", "Boutique"}}});
    const nlohmann::json audit = demo_seo_audit(sites, "");
    EXPECT_EQ(audit["analysis"]["canonical"], "https://shop.example/");
    EXPECT_EQ(audit["analysis"]["links_list"][0]["href"], "https://shop.example/");
    EXPECT_EQ(audit["analysis"]["h1_text"], nlohmann::json::array({"Boutique"}));
}

}  // namespace
}  // namespace pm::test
