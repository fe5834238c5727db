// Which sites the statistics onboarding lists, and what a check says.
#include <gtest/gtest.h>

#include "analytics/onboarding.h"

namespace pm {
namespace {

AnalyticsStatusSite site(const char* url, const char* state) {
    AnalyticsStatusSite s;
    s.url = url;
    s.state = state;
    return s;
}

std::vector<std::string> urls(const std::vector<AnalyticsStatusSite>& sites) {
    std::vector<std::string> out;
    for (const AnalyticsStatusSite& s : sites) out.push_back(s.url);
    return out;
}

TEST(Onboarding, StrippedAddresses) {
    const struct {
        const char* address;
        const char* stripped;
    } cases[] = {
        {" https://www.Boulangerie.fr/// ", "Boulangerie.fr"},
        {"http://WWW.exemple.fr/", "WWW.exemple.fr"},  // only a lower-case "www." goes
        {"exemple.fr/page/", "exemple.fr/page"},
        {"ftp://a://b", "a://b"},
        {"www.", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(strip_site_url(c.address), c.stripped) << c.address;
}

// A key is the address stripped once, as the preferences file and the
// service keep it: what remains after the first scheme is the site's own.
TEST(Onboarding, SiteKeysAreStrippedOnce) {
    const struct {
        std::string address;
        std::string key;
    } cases[] = {
        {" HTTPS://WWW.Boulangerie.FR/ ", "boulangerie.fr"},
        {"a://b://c", "b://c"},
        {"https://www.www.x.fr/", "www.x.fr"},
        {"https:// x.fr / /", " x.fr / "},
        {"www./https://x.fr", "x.fr"},
        {"exemple.fr/page/", "exemple.fr/page"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(onboarding_site_key(c.address), c.key) << c.address;
}

TEST(Onboarding, OutsidePlatforms) {
    const struct {
        const char* address;
        bool outside;
    } cases[] = {
        {"https://www.facebook.com/boulangerie", true},    // a host prefix
        {"https://fr-fr.facebook.com/boulangerie", true},  // ".facebook." inside the host
        {"https://instagram.com/x", true},
        {"https://shop.etsy.com/x", true},
        {"HTTPS://M.YOUTUBE.COM/watch", true},  // sub-domain of a plain host
        {"https://www.google.com/maps/place/x", true},
        {"https://www.google.com//maps", true},  // leading slashes of the path skipped
        {"https://www.google.com/search?q=x", false},
        {"https://notyoutube.com", false},
        {"https://myfacebookfan.fr", false},
        {"https://boulangerie-martin.fr/facebook.com", false},  // the path is not the host
        {"https://boulangerie-martin.fr", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_third_party_page(c.address), c.outside) << c.address;
}

TEST(Onboarding, WaitingSitesMissingFirstOutsidePlatformsLeftOut) {
    const std::vector<AnalyticsStatusSite> reply = {
        site("https://a.fr", "stale"),         site("https://b.fr", "ok"),
        site("https://c.fr", "missing"),       site("https://facebook.com/d", "missing"),
        site("https://e.fr", "stale"),         site("https://f.fr", "missing"),
    };
    EXPECT_EQ(urls(sites_waiting_for_visits(reply)),
              (std::vector<std::string>{"https://c.fr", "https://f.fr", "https://a.fr", "https://e.fr"}));
    EXPECT_EQ(urls(sites_not_hidden(sites_waiting_for_visits(reply), {"c.fr", "e.fr"})),
              (std::vector<std::string>{"https://f.fr", "https://a.fr"}));
    EXPECT_EQ(urls(sites_not_hidden(reply, {})).size(), reply.size());
}

TEST(Onboarding, CheckMessages) {
    const std::vector<AnalyticsStatusSite> waiting = {site("https://a.fr", "missing"), site("https://b.fr", "stale")};
    const struct {
        std::vector<AnalyticsStatusSite> waiting;
        std::vector<std::string> shown;
        CheckOutcome outcome;
    } cases[] = {
        {{}, {"https://a.fr"}, {"✓ Les visites arrivent : Zeza Vevivozar fonctionne sur tous vos sites.", "success"}},
        {waiting, {"https://a.fr", "https://b.fr"},
         {"Aucune visite reçue pour l'instant. Ouvrez une page de votre site dans un navigateur, puis vérifiez de "
          "nouveau.",
          "info"}},
        {waiting, {"https://www.c.fr/", "https://a.fr", "https://d.fr"},
         {"✓ Les visites arrivent sur c.fr, d.fr. Il reste 2 sites à installer.", "success"}},
        {{waiting[0]}, {"https://c.fr"}, {"✓ Les visites arrivent sur c.fr. Il reste 1 site à installer.", "success"}},
    };
    for (const auto& c : cases) EXPECT_EQ(check_outcome(c.waiting, c.shown), c.outcome) << c.outcome.message;
}

}  // namespace
}  // namespace pm
