// The site guardian's reply turned into the lines of its status list and the
// sites that can be re-activated.
#include <gtest/gtest.h>

#include "analytics/guardian_rows.h"
#include "test_support.h"

namespace pm {
namespace {

const std::string FIGURES_HELP =
    "En ligne : part du temps où le site a répondu. Réponse : temps moyen du serveur. Google : note PageSpeed (0 à "
    "100), mesurée chaque semaine.";
const std::string CURVE_HELP =
    "Moyenne par jour. Une courbe qui monte : le serveur ralentit, parlez-en à votre hébergeur.";

GuardianLine line(std::string etat, std::string libelle, std::string texte = "", std::string aide = "",
                  std::string trace = "") {
    return {std::move(etat), std::move(libelle), std::move(texte), std::move(aide), std::move(trace)};
}

GuardianLine heading(std::string name) { return line("groupe", std::move(name)); }

TEST(GuardianRows, DurationsInMillisecondsThenSecondsWithADecimalCommaInEveryLanguage) {
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {{0, "0 ms"},      {850, "850 ms"},     {999, "999 ms"},
                 {1000, "1,0 s"},  {1260, "1,3 s"},     {1850, "1,9 s"}, {86'400'000, "86400,0 s"}};
    for (const char* lang : {"fr", "en", "ja"}) {
        test::ScopedLang scoped(lang);
        for (const auto& c : cases) EXPECT_EQ(response_time_text(c.ms), c.text) << lang << " " << c.ms;
    }
}

TEST(GuardianRows, CurvePathScalesTheTimesToItsBox) {
    const struct {
        std::vector<std::int64_t> ms;
        const char* path;
    } cases[] = {
        {{}, ""},
        {{300}, ""},                                 // one day draws no line
        {{0, 0}, "M 0 29 L 100 29"},                 // zero lies on the bottom line
        {{250, 500}, "M 0 15.5 L 100 2"},            // up to 500 ms the scale is 500
        {{100, 200, 400}, "M 0 23.6 L 50 18.2 L 100 7.4"},
        {{1000, 4000}, "M 0 22.25 L 100 2"},         // the slowest day reaches the top
        {{1'000'000'000'000, 0}, "M 0 2 L 100 29"},  // very large times scale, never overflow
        {{-50, 500}, "M 0 31.7 L 100 2"},            // a time is drawn as sent, even below zero
    };
    for (const auto& c : cases) EXPECT_EQ(guardian_curve_path(c.ms), c.path);
    // Thirty days: x steps of 100 / 29, written with two decimals at most.
    const std::string month = guardian_curve_path(std::vector<std::int64_t>(30, 500));
    EXPECT_TRUE(month.starts_with("M 0 2 L 3.45 2 L 6.9 2 ")) << month;
    EXPECT_TRUE(month.ends_with(" L 100 2")) << month;
}

TEST(GuardianRows, SitesBecomeTheirLinesInOrder) {
    test::ScopedLang fr("fr");
    GdSite full;
    full.site = "boulangerie.fr";
    full.verifie_le = "19/12/2026 à 09:00";
    full.lignes = {{"http", "Le site répond", "ok", "Normal", "Toutes les 5 minutes", "Disponibilité"},
                   {"ssl", "Certificat SSL", "attention", "Expire bientôt", "", "Sécurité"},
                   {"domaine", "Nom de domaine", "xyz", "", "", "Sécurité"},
                   {"libre", "Sans groupe", "ok", "", "", ""},
                   {"liens", "Liens cassés", "alerte", "3 liens", "", "Sécurité"}};
    full.stats.dispo = 99.86;
    full.stats.temps_moy = 1850;
    full.stats.psi_mobile = 78;
    full.stats.psi_rerezez = 94;
    full.stats.courbe = {{"20/11", 300}, {"21/11", std::nullopt}, {"22/11", 600}, {"23/11", std::nullopt}};
    full.stats.pannes = {{"10/12 à 03:14", "42 min", false}, {"19/12 à 08:55", "5 min", true}};

    GdSite bare;  // not watched yet: no figure, no curve, no outage block
    bare.site = "atelier.fr";
    bare.stats.courbe = {{"20/11", 300}};

    GdSite quiet;  // watched, no outage, only the mobile score
    quiet.site = "cabinet.fr";
    quiet.stats.dispo = 100;
    quiet.stats.psi_mobile = 91;
    quiet.lignes = {{"http", "Le site répond", "ok", "", "", "Disponibilité"}};

    const std::vector<GuardianLine> expected = {
        line("site", "boulangerie.fr", "Dernière vérification : 19/12/2026 à 09:00"),
        line("chiffres",
             "En ligne : 99,9 % (30 jours)   ·   Réponse : 1,9 s   ·   Google : mobile 78/100, ordinateur 94/100", "",
             FIGURES_HELP),
        line("courbe", "Temps de réponse, 30 jours", "du 20/11 au 22/11, au plus 600 ms", CURVE_HELP,
             "M 0 15.5 L 100 2"),
        heading("Disponibilité"),
        line("ok", "Le site répond", "Normal", "Toutes les 5 minutes"),
        heading("Sécurité"),
        line("attention", "Certificat SSL", "Expire bientôt"),
        line("xyz", "Nom de domaine"),
        line("ok", "Sans groupe"),  // a line without group leaves the heading in force
        line("alerte", "Liens cassés", "3 liens"),
        heading("Pannes des 30 derniers jours"),
        line("panne", "10/12 à 03:14", "42 min"),
        line("alerte", "19/12 à 08:55", "en cours (5 min)"),
        line("site", "atelier.fr"),
        line("site", "cabinet.fr"),
        line("chiffres", "En ligne : 100,0 % (30 jours)   ·   Google : mobile 91/100, ordinateur —", "", FIGURES_HELP),
        heading("Disponibilité"),  // a new site names its groups again
        line("ok", "Le site répond"),
        heading("Pannes des 30 derniers jours"),
        line("ok", "Aucune panne"),
    };
    const std::vector<GuardianLine> lines = guardian_status_lines({full, bare, quiet});
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

TEST(GuardianRows, NoSiteGivesNoLine) {
    EXPECT_TRUE(guardian_status_lines({}).empty());
    EXPECT_TRUE(guardian_reactivables({}).empty());
}

TEST(GuardianRows, FiguresLineShowsOnlyTheFiguresPresent) {
    test::ScopedLang fr("fr");
    const struct {
        std::optional<double> dispo;
        std::optional<std::int64_t> temps_moy, mobile, desktop;
        const char* figures;  // empty: no figures line
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
        {std::nullopt, 0, std::nullopt, std::nullopt, "Réponse : 0 ms"},
        {std::nullopt, std::nullopt, std::nullopt, 55, "Google : mobile —, ordinateur 55/100"},
        {0.0, std::nullopt, std::nullopt, std::nullopt, "En ligne : 0,0 % (30 jours)"},
    };
    for (const auto& c : cases) {
        GdSite site;
        site.site = "a.fr";
        site.stats.dispo = c.dispo;
        site.stats.temps_moy = c.temps_moy;
        site.stats.psi_mobile = c.mobile;
        site.stats.psi_rerezez = c.desktop;
        const std::vector<GuardianLine> lines = guardian_status_lines({site});
        const bool shown = lines.size() > 1 && lines[1].etat == "chiffres";
        EXPECT_EQ(shown ? lines[1].libelle : "", c.figures);
    }
}

TEST(GuardianRows, ReactivableSitesKeepTheirReference) {
    const std::vector<GuardianReactivable> rows = guardian_reactivables({{"ref 1/é", "a.fr"}, {"", "b.fr"}});
    EXPECT_EQ(rows, (std::vector<GuardianReactivable>{{"a.fr", "ref 1/é"}, {"b.fr", ""}}));
}

// A check line gets a heading only when its group differs from the one the
// last heading named, whichever site put it: a site that is not watched yet
// puts no outage heading, so the next site's lines of the same group follow
// its site line under that group's heading still; the outage heading of a
// watched site names a group of its own.
TEST(GuardianRows, AHeadingIsPutWhenTheGroupDiffersFromTheLastHeading) {
    test::ScopedLang fr("fr");
    GdSite first;
    first.site = "a.fr";
    first.lignes = {{"ssl", "Certificat SSL", "ok", "", "", "Sécurité"}};
    GdSite second;
    second.site = "b.fr";
    second.lignes = {{"ssl", "Certificat SSL", "alerte", "", "", "Sécurité"}, {"dns", "DNS", "ok", "", "", ""}};
    EXPECT_EQ(guardian_status_lines({first, second}), (std::vector<GuardianLine>{
                                                          line("site", "a.fr"),
                                                          heading("Sécurité"),
                                                          line("ok", "Certificat SSL"),
                                                          line("site", "b.fr"),
                                                          line("alerte", "Certificat SSL"),
                                                          line("ok", "DNS"),
                                                      }));
    first.stats.dispo = 100.0;
    const std::vector<GuardianLine> watched = guardian_status_lines({first, second});
    ASSERT_EQ(watched.size(), 10u);  // a.fr now has its figures line and its outage block
    EXPECT_EQ(watched[4], heading("Pannes des 30 derniers jours"));
    EXPECT_EQ(watched[6], line("site", "b.fr"));
    EXPECT_EQ(watched[7], heading("Sécurité"));
    EXPECT_EQ(watched[8], line("alerte", "Certificat SSL"));
}

TEST(GuardianRows, TextsFollowTheUiLanguage) {
    test::ScopedLang en("en");
    GdSite site;
    site.site = "a.fr";
    site.stats.dispo = 99.5;
    site.stats.temps_moy = 320;
    site.verifie_le = "19/12/2026 à 09:00";
    const std::vector<GuardianLine> lines = guardian_status_lines({site});
    ASSERT_EQ(lines.size(), 4u);
    // The sentence follows the language; the service's time stays as sent.
    EXPECT_EQ(lines[0].texte, "Last check: 19/12/2026 à 09:00");
    EXPECT_EQ(lines[1].libelle, "Uptime: 99.5 % (30 days)   ·   Response: 320 ms");
    EXPECT_EQ(lines[2].libelle, "Outages in the last 30 days");
    EXPECT_EQ(lines[3].libelle, "No outage");
}

}  // namespace
}  // namespace pm
