// The discovery mode's site guardian and e-mail alerts: what the guardian
// shows of the demo sites, the re-activation of the dropped one, the alert
// switches kept for the process, and their texts in every table.
#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/guardian_rows.h"
#include "api/records_admin.h"
#include "api/records_analytics.h"
#include "demo/demo_fixture.h"
#include "text/translate.h"

namespace pm::test {
namespace {

class DemoGuardian : public DemoFixture {};

bool has_state(const GdSite& site, std::string_view etat) {
    return std::any_of(site.lignes.begin(), site.lignes.end(), [&](const GdLigne& l) { return l.etat == etat; });
}

TEST_F(DemoGuardian, WatchesTwoSitesOneOfThemWithTrouble) {
    const GdResp reply = read<GdResp>("GET", "/analytics/gardien");
    EXPECT_TRUE(reply.droit);
    EXPECT_TRUE(reply.actif);
    EXPECT_FALSE(reply.reactive);
    ASSERT_EQ(reply.sites.size(), 2u);
    ASSERT_EQ(reply.reactivables.size(), 1u);
    EXPECT_FALSE(reply.reactivables[0].site_ref.empty());

    const GdSite& troubled = reply.sites[0];
    EXPECT_FALSE(troubled.verifie_le.empty());
    EXPECT_TRUE(has_state(troubled, "attention"));  // the certificate and the domain expire soon
    ASSERT_EQ(troubled.stats.pannes.size(), 1u);
    ASSERT_EQ(troubled.stats.courbe.size(), 30u);
    const auto slowest = std::max_element(troubled.stats.courbe.begin(), troubled.stats.courbe.end(),
                                          [](const GdPoint& a, const GdPoint& b) { return a.ms < b.ms; });
    EXPECT_GT(slowest->ms.value_or(0), 1000);
    EXPECT_TRUE(std::any_of(troubled.stats.courbe.begin(), troubled.stats.courbe.end(),
                            [](const GdPoint& p) { return !p.ms; }));  // a day without measurement

    const GdSite& healthy = reply.sites[1];
    EXPECT_TRUE(healthy.stats.pannes.empty());
    EXPECT_FALSE(has_state(healthy, "attention") || has_state(healthy, "alerte"));
    for (const GdSite& site : reply.sites) EXPECT_NE(site.site_ref, reply.reactivables[0].site_ref);
}

TEST_F(DemoGuardian, TheDroppedSiteIsReactivatedOnce) {
    const std::string ref = read<GdResp>("GET", "/analytics/gardien").reactivables.at(0).site_ref;
    const struct {
        std::string reference;
        bool accepted;
        std::size_t reactivables;
    } steps[] = {{"gd-unknown", false, 1}, {"", false, 1}, {ref, true, 0}, {ref, false, 0}};
    for (const auto& s : steps) {
        const GdResp reply = read<GdResp>("POST", "/analytics/gardien", {}, {{"reactiver", s.reference}});
        EXPECT_EQ(reply.reactive, std::optional<bool>(s.accepted)) << s.reference;
        EXPECT_EQ(reply.reactivables.size(), s.reactivables) << s.reference;
    }
    const GdResp after = read<GdResp>("GET", "/analytics/gardien");
    EXPECT_TRUE(after.reactivables.empty());
    ASSERT_EQ(after.sites.size(), 3u);
    // Just turned on again, it has no check yet: no figures of its own, and
    // none copied from another site.
    const GdSite& back = after.sites[2];
    EXPECT_EQ(back.site_ref, ref);
    EXPECT_EQ(back.verifie_le, "");
    EXPECT_FALSE(back.stats.dispo || back.stats.temps_moy || back.stats.psi_mobile);
    EXPECT_TRUE(back.stats.courbe.empty());
    EXPECT_TRUE(has_state(back, "attente"));
    EXPECT_NE(back.lignes, after.sites[1].lignes);
}

TEST_F(DemoGuardian, AlertSwitchesKeepWhatTheUserSet) {
    const LaAlertesResp first = read<LaAlertesResp>("GET", "/analytics/alertes");
    ASSERT_GE(first.alertes.size(), 2u);
    const LaAlerte& target = first.alertes[0];
    const nlohmann::json change = {{target.cle, !target.actif}, {"inconnue", true}, {first.alertes[1].cle, "oui"}};
    const LaAlertesResp changed = read<LaAlertesResp>("PUT", "/analytics/alertes", {}, change);
    ASSERT_EQ(changed.alertes.size(), first.alertes.size());
    EXPECT_EQ(changed.alertes[0].actif, !target.actif);
    EXPECT_EQ(changed.alertes[1], first.alertes[1]);  // not a boolean: unchanged
    EXPECT_EQ(read<LaAlertesResp>("GET", "/analytics/alertes"), changed);
    EXPECT_EQ(read<LaAlertesResp>("PUT", "/analytics/alertes", {}, nullptr), changed);
}

TEST_F(DemoGuardian, EveryShownTextIsTranslated) {
    std::vector<std::string> texts;
    const GdResp guardian = read<GdResp>("GET", "/analytics/gardien");
    for (const GuardianLine& line : guardian_status_lines(guardian.sites))
        for (const std::string* text : {&line.libelle, &line.texte, &line.aide})
            // The figures are joined parts, each translated on its own.
            if (!text->empty() && line.etat != "site" && line.etat != "chiffres") texts.push_back(*text);
    for (const LaAlerte& alert : read<LaAlertesResp>("GET", "/analytics/alertes").alertes) {
        texts.push_back(alert.libelle);
        texts.push_back(alert.aide);
    }
    ASSERT_GT(texts.size(), 40u);
    for (const char* lang : {"en", "de", "es", "it", "ja", "pt", "he"})
        for (const std::string& text : texts) {
            const std::string translated = translate_for_language(text, lang);
            // Outage starts are dates, their lengths minutes in most tables;
            // "robots.txt" and "Sitemap" are kept.
            if (text.find("/20") != std::string::npos || text.ends_with(" min") || text == "robots.txt" ||
                text == "Sitemap")
                continue;
            EXPECT_NE(translated, text) << lang << ": " << text;
        }
}

}  // namespace
}  // namespace pm::test
