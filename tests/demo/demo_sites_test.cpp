// The demo site list: the five sample sites in their order, states and
// labels, the effect of added, updated and removed sites and of the
// law-firm story, read back as the program's SiteItem records; and the
// domain and query helpers.
#include <gtest/gtest.h>

#include <ctime>

#include "api/records_sites.h"
#include "demo/demo_fixture.h"
#include "demo/demo_sites.h"
#include "test_support.h"
#include "text/translate.h"

namespace pm::test {
namespace {

using Sites = DemoFixture;

std::vector<SiteItem> site_items(const nlohmann::json& list) {
    return read_record<std::vector<SiteItem>>(list);
}

std::vector<int32_t> ids(const std::vector<SiteItem>& items) {
    std::vector<int32_t> out;
    for (const SiteItem& s : items) out.push_back(s.id);
    return out;
}

TEST_F(Sites, TheFiveSampleSitesInOrderWithTheirStatesAndLabels) {
    const std::vector<SiteItem> items = site_items(demo_site_list(state, now, "fr"));
    ASSERT_EQ(ids(items), (std::vector<int32_t>{101, 102, 104, 105, 103}));
    const struct {
        const char* url;
        const char* status;
        const char* status_label;
        const char* updated_ago;
        const char* updated_label;
        const char* created_label;
        bool maj_auto, maj_auto_active, can_delete, is_new;
        int32_t keywords, nbr_maj;
        const char* screenshot;
    } expected[] = {
        {"https://www.boulangerie-martin.fr", "auto", "MAJ auto active", "hier", "14/11/2026 à 09:07",
         "19/04/2026", true, true, false, false, 12, 31, "demo://boulangerie"},
        {"https://atelier-bois-durand.fr", "manuel", "Mise à jour manuelle", "il y a 3 jours", "12/11/2026 à 09:21",
         "12/08/2026", false, false, true, false, 10, 12, "demo://atelier"},
        {"https://studio-yoga-lumiere.fr", "manuel", "Mise à jour manuelle", "il y a 3 jours", "12/11/2026 à 09:21",
         "12/11/2026", false, false, true, true, 10, 0, "demo://yoga"},
        {"https://www.garage-moreau.fr", "auto", "MAJ auto active", "il y a 6 jours", "09/11/2026 à 09:42",
         "08/06/2026", true, true, false, false, 10, 22, "demo://garage"},
        {"https://www.cabinet-lefevre-avocats.fr", "auto_expiree", "MAJ auto à renouveler", "il y a 1 mois",
         "30/09/2026 à 09:22", "11/10/2025", true, false, true, false, 10, 48, "demo://avocat"},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SiteItem& s = items[i];
        const auto& e = expected[i];
        SCOPED_TRACE(s.id);
        EXPECT_EQ(s.url, e.url);
        EXPECT_EQ(s.domain, domain_of_url(e.url));
        EXPECT_EQ(s.status, e.status);
        EXPECT_EQ(s.status_label, e.status_label);
        EXPECT_EQ(s.updated_ago, e.updated_ago);
        EXPECT_EQ(s.updated_label, e.updated_label);
        EXPECT_EQ(s.created_label, e.created_label);
        EXPECT_EQ(s.maj_auto, e.maj_auto);
        EXPECT_EQ(s.maj_auto_active, e.maj_auto_active);
        EXPECT_EQ(s.can_delete, e.can_delete);
        EXPECT_EQ(s.is_new, e.is_new);
        EXPECT_EQ(s.keywords_count, e.keywords);
        EXPECT_EQ(s.nbr_maj, e.nbr_maj);
        EXPECT_EQ(s.screenshot_url, e.screenshot);
        EXPECT_TRUE(s.updated_at.empty());
        EXPECT_FALSE(s.maj_auto_until_label.has_value());
    }
    EXPECT_EQ(items[0].title, "Boulangerie Corvel — pain artisanal à Lyon");
    EXPECT_EQ(items[0].engines, (std::vector<std::string>{"google", "bing", "yahoo"}));
    EXPECT_EQ(items[2].engines, (std::vector<std::string>{"google", "chatgpt"}));
    EXPECT_TRUE(items[0].keywords_csv.starts_with("boulangerie lyon, pain artisanal, pain au levain,"));
}

TEST_F(Sites, EverySiteCarriesEveryKeyButTheTwoTheServiceAloneSends) {
    for (const nlohmann::json& site : demo_site_list(state, now, "fr")) {
        EXPECT_EQ(site.size(), 19u);
        EXPECT_FALSE(site.contains("updated_at"));
        EXPECT_FALSE(site.contains("maj_auto_until_label"));
    }
}

TEST_F(Sites, AnUpdatedSiteCountsAsUpdatedTodayAndMovesUp) {
    state.updated_site_ids = {105};
    // Updated by the job that has just ended: "just now" whatever the
    // machine's time zone.
    for (const char* zone : {"UTC", "Europe/Paris", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Kiritimati"}) {
        ScopedEnv tz("TZ", zone);
        tzset();
        std::vector<SiteItem> items = site_items(demo_site_list(state, now, "fr"));
        ASSERT_EQ(ids(items), (std::vector<int32_t>{105, 101, 102, 104, 103})) << zone;
        EXPECT_EQ(items[0].updated_ago, "à l'instant") << zone;
        EXPECT_EQ(items[0].updated_label, "15/11/2026 à 09:00") << zone;
        EXPECT_EQ(items[0].nbr_maj, 23) << zone;
        EXPECT_EQ(items[1].updated_ago, "hier") << zone;
    }
    tzset();

    // The law-firm story still comes first.
    state.lesgard_scenario = true;
    EXPECT_EQ(ids(site_items(demo_site_list(state, now, "fr"))), (std::vector<int32_t>{103, 105, 101, 102, 104}));
}

// The service lists a sample site's title, description and keywords in the
// language a request asks for (the screens show them as they come); a site
// the user added keeps the words the user gave, whatever the language, even
// where they read as texts of the catalogue.
TEST_F(Sites, SampleTextsComeInTheRequestsLanguage) {
    state.added_sites = {{900, "https://new.example", "Connexion", "Accès direct", "a, b", {"google"}}};
    const std::vector<SiteItem> french = site_items(demo_site_list(state, now, "fr"));
    ASSERT_EQ(french.size(), 6u);
    ASSERT_EQ(french[1].id, 101);
    EXPECT_EQ(french[1].title, "Boulangerie Corvel — pain artisanal à Lyon");
    for (const char* lang : {"fr", "de", "en", "es", "he", "it", "ja", "pt"}) {
        const std::vector<SiteItem> items = site_items(demo_site_list(state, now, lang));
        ASSERT_EQ(items.size(), french.size()) << lang;
        EXPECT_EQ(items[0].title, "Connexion") << lang;
        EXPECT_EQ(items[0].description, "Accès direct") << lang;
        EXPECT_EQ(items[0].keywords_csv, "a, b") << lang;
        for (std::size_t i = 1; i < items.size(); ++i) {
            EXPECT_EQ(items[i].keywords_csv, translate_for_language(french[i].keywords_csv, lang)) << lang;
            EXPECT_EQ(items[i].title, translate_for_language(french[i].title, lang)) << lang;
            EXPECT_EQ(items[i].description, translate_for_language(french[i].description, lang)) << lang;
            if (std::string_view(lang) != "fr") EXPECT_NE(items[i].title, french[i].title) << lang;
        }
    }
    const std::vector<SiteItem> german = site_items(demo_site_list(state, now, "de"));
    EXPECT_EQ(german[1].title, "Boulangerie Corvel — handwerkliches Brot in Lyon");
    EXPECT_TRUE(german[1].keywords_csv.starts_with("bäckerei lyon, handwerksbrot"));
}

TEST_F(Sites, TheLawFirmStoryShowsAnActiveAutomaticUpdateOnTop) {
    state.lesgard_scenario = true;
    const std::vector<SiteItem> items = site_items(demo_site_list(state, now, "fr"));
    ASSERT_EQ(ids(items), (std::vector<int32_t>{103, 101, 102, 104, 105}));
    const SiteItem& firm = items[0];
    EXPECT_EQ(firm.status, "auto");
    EXPECT_EQ(firm.status_label, "MAJ auto active");
    EXPECT_EQ(firm.updated_ago, "il y a 2 jours");
    EXPECT_TRUE(firm.maj_auto_active);
    EXPECT_FALSE(firm.can_delete);
}

TEST_F(Sites, AddedSitesComeFirstNewestOnTopAndRemovedSitesAreHidden) {
    state.added_sites = {
        {900, "http://one.example", "One", "First", "a,, b,", {"google"}},
        {901, "https://www.two.example/shop", "Two", "Second", "x, y", {"bing", "chatgpt"}},
    };
    state.removed_site_ids = {101, 104};
    const std::vector<SiteItem> items = site_items(demo_site_list(state, now, "fr"));
    ASSERT_EQ(ids(items), (std::vector<int32_t>{901, 900, 102, 105, 103}));
    const SiteItem& two = items[0];
    EXPECT_EQ(two.domain, "two.example");
    EXPECT_EQ(two.updated_ago, "à l'instant");
    EXPECT_EQ(two.updated_label, "15/11/2026 à 09:00");
    EXPECT_EQ(two.created_label, "15/11/2026");
    EXPECT_EQ(two.status, "manuel");
    EXPECT_TRUE(two.is_new);
    EXPECT_TRUE(two.can_delete);
    EXPECT_EQ(two.screenshot_url, "");
    EXPECT_EQ(two.engines, (std::vector<std::string>{"bing", "chatgpt"}));
    const SiteItem& one = items[1];
    EXPECT_EQ(one.keywords_count, 2);
    EXPECT_EQ(one.keywords_csv, "a,, b,");
    EXPECT_EQ(one.nbr_maj, 0);
}

TEST_F(Sites, WithEverySampleSiteRemovedTheListIsEmpty) {
    state.removed_site_ids = {101, 102, 103, 104, 105};
    EXPECT_TRUE(demo_site_list(state, now, "fr").empty());
    EXPECT_EQ(ok("GET", "/sites")["count"], 0);
    EXPECT_EQ(ok("GET", "/me")["user"]["sites_count"], 0);
}

TEST(DomainOfUrl, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.shop.example/a/b", "shop.example"},
        {"http://https://shop.example", "https:"},
        {"HTTPS://WWW.SHOP.EXAMPLE/", "HTTPS:"},
        {"https://shop.example:8443/x", "shop.example:8443"},
        {"www.www.shop.example", "shop.example"},
        {"https://https://www.shop.example", "shop.example"},
        {"shop.example?x=1", "shop.example?x=1"},
        {"", ""},
    };
    for (const auto& [url, domain] : cases) EXPECT_EQ(domain_of_url(url), domain) << url;
}

TEST(QueryParam, Cases) {
    const struct {
        const char* query;
        const char* key;
        const char* value;
    } cases[] = {
        {"q=a&q=b", "q", "a"},
        {"x=1&q=r%C3%A9f%C3%A9rencement", "q", "référencement"},
        {"q=a+b%2Fc", "q", "a b/c"},
        {"q=100%", "q", "100%"},
        {"q=%4", "q", "%4"},
        {"q=%zz%41", "q", "%zzA"},
        {"Q=a", "q", ""},
        {"q%31=a&q1=b", "q1", "b"},  // the name is not decoded
        {"q&q=b", "q", "b"},
        {"&&q=", "q", ""},
        {"q=a=b", "q", "a=b"},
        {"q=%FF", "q", "\xEF\xBF\xBD"},
        {"", "q", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(query_param(c.query, c.key), c.value) << c.query;
}

}  // namespace
}  // namespace pm::test
