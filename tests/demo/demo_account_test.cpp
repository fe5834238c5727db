// The demo account's replies: the user, the account and its billing fields,
// the refused account changes, the dashboard, the sites, the invoices and
// the small read-only replies, each read back with the program's records.
#include <gtest/gtest.h>

#include "api/records_account.h"
#include "api/records_dashboard.h"
#include "api/records_login.h"
#include "api/records_mail.h"
#include "api/records_sites.h"
#include "demo/demo_account.h"
#include "demo/demo_fixture.h"
#include "test_support.h"

namespace pm::test {
namespace {

using Account = DemoFixture;

TEST(DemoSiteCounts, CountOnlyObjectsWithTheExactValueAndType) {
    const struct {
        const char* list;
        int automatic;
        int expired;
        int active;
    } cases[] = {
        {R"([{"status": "auto"}, {"status": "auto_expiree"}, "auto"])", 1, 1, 0},
        {R"([{"status": "Auto"}, {"status": "auto "}, {"status": 1}, {"status": null}, {}])", 0, 0, 0},
        {R"([{"active": true}, {"active": "true"}, {"active": 1}, {"active": false}, [true]])", 0, 0, 1},
        {R"([{"status": "auto", "active": true}, {"status": "auto", "active": true}])", 2, 0, 2},
        {R"([])", 0, 0, 0},
        {R"({"status": "auto", "active": true})", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const nlohmann::json list = nlohmann::json::parse(c.list);
        EXPECT_EQ(count_status_auto(list), c.automatic) << c.list;
        EXPECT_EQ(count_status_auto_expired(list), c.expired) << c.list;
        EXPECT_EQ(count_active(list), c.active) << c.list;
    }
}

TEST_F(Account, TheUserObject) {
    const UserProfile user = read<UserProfile>("GET", "/me", "user");
    EXPECT_EQ(user.email, DEMO_EMAIL);
    EXPECT_EQ(user.prenom, "Elvane");
    EXPECT_EQ(user.nom, "Tervac");
    EXPECT_EQ(user.version, "1");
    EXPECT_EQ(user.sites_count, 5);
    EXPECT_EQ(user.nbr_sites_quota, 3);
    EXPECT_TRUE(std::string(DEMO_EMAIL).ends_with(".example"));
}

TEST_F(Account, TheAccountWithTheDefaultBillingFieldsAndTheCredits) {
    const AccountDto a = read<AccountResponse>("GET", "/account").account;
    EXPECT_EQ(a.email, DEMO_EMAIL);
    EXPECT_EQ(a.professionnel, "2");
    EXPECT_EQ(a.credits_sites, 3);
    EXPECT_EQ(a.credits_sitemap, 97);
    EXPECT_EQ(a.credits_ping, 4850);
    EXPECT_EQ(a.nom, "Tervac");
    EXPECT_EQ(a.prenom, "Elvane");
    EXPECT_EQ(a.societe, "STUDIO TERVAC");
    EXPECT_EQ(a.siren.size(), 9u);
    EXPECT_EQ(a.telephone.size(), 10u);
    EXPECT_TRUE(a.telephone.starts_with("06"));
    EXPECT_FALSE(a.adresse.empty());
    EXPECT_EQ(a.code_postal, "69002");
    EXPECT_EQ(a.ville, "Lyon");
    EXPECT_EQ(a.pays, "France");
}

TEST_F(Account, SavedBillingFieldsReplaceTheDefaultsEmptyOnesIncluded) {
    const nlohmann::json saved = ok("POST", "/account/billing",
                                    {{"clients_nom", "  Roux "},
                                     {"clients_prenom", "Léa"},
                                     {"clients_societe", "studio x"},
                                     {"clients_ville", "Nantes"},
                                     {"clients_pays", 44}});
    EXPECT_EQ(saved, (nlohmann::json{{"ok", true}, {"message", "Vos informations de facturation ont été mises à jour."}}));
    const AccountDto a = read<AccountResponse>("GET", "/account").account;
    EXPECT_EQ(a.nom, "Roux");
    EXPECT_EQ(a.prenom, "Léa");
    EXPECT_EQ(a.societe, "STUDIO X");
    EXPECT_EQ(a.ville, "Nantes");
    EXPECT_EQ(a.siren, "");
    EXPECT_EQ(a.adresse, "");
    EXPECT_EQ(a.pays, "");
    EXPECT_EQ(a.email, DEMO_EMAIL);
    EXPECT_EQ(a.credits_ping, 4850);
}

TEST_F(Account, BillingRefusalsInOrderChangeNothing) {
    const struct {
        nlohmann::json body;
        std::vector<std::string> errors;
    } cases[] = {
        {nlohmann::json::object(), {"Merci d’indiquer votre nom.", "Merci d’indiquer votre prénom."}},
        {{{"clients_nom", " \t"}, {"clients_prenom", "Léa"}}, {"Merci d’indiquer votre nom."}},
        {{{"clients_nom", "Roux"}, {"clients_prenom", nullptr}}, {"Merci d’indiquer votre prénom."}},
        {{{"clients_nom", 12}, {"clients_prenom", "\u00A0"}}, {"Merci d’indiquer votre nom.", "Merci d’indiquer votre prénom."}},
    };
    for (const auto& c : cases) {
        const ApiHttpError e = refused("POST", "/account/billing", c.body);
        EXPECT_EQ(e.status, 422) << c.body;
        EXPECT_EQ(e.code, "validation_error");
        EXPECT_EQ(e.errors, c.errors) << c.body;
        std::string joined;
        for (const std::string& m : c.errors) joined += (joined.empty() ? "" : " ") + m;
        EXPECT_EQ(e.message, joined);
    }
    EXPECT_FALSE(state.billing_override.has_value());
}

TEST_F(Account, AccountChangesTheDiscoveryModeRefuses) {
    const std::pair<const char*, const char*> cases[] = {
        {"/account/email",
         "L'adresse mail ne peut pas être modifiée en mode découverte : connectez-vous à votre compte pour utiliser "
         "cette fonction."},
        {"/account/password",
         "Le mot de passe ne peut pas être modifié en mode découverte : connectez-vous à votre compte pour utiliser "
         "cette fonction."},
        {"/auth/password/forgot", "Fonction indisponible en mode découverte."},
    };
    for (const auto& [path, message] : cases) {
        const ApiHttpError e = refused("POST", path, {{"email", "x@y.example"}});
        EXPECT_EQ(e.status, 422) << path;
        EXPECT_EQ(e.code, "validation_error");
        EXPECT_EQ(e.message, message);
        EXPECT_EQ(e.errors, std::vector<std::string>{message});
    }
}

TEST_F(Account, TheDashboardFiguresSeriesAndActivity) {
    const DashboardData d = read<DashboardResponse>("GET", "/me/dashboard").dashboard;
    EXPECT_EQ(d.email, DEMO_EMAIL);
    EXPECT_EQ(d.prenom, "Elvane");
    EXPECT_EQ(d.sites_count, 5);
    EXPECT_EQ(d.maj_auto_active, 2);
    EXPECT_EQ(d.maj_manuel, 2);
    EXPECT_EQ(d.credits_remaining, 3);
    EXPECT_EQ(d.keywords_total, 52);
    EXPECT_EQ(d.keywords_max_per_site, 100);
    EXPECT_EQ(d.engines_available, 8);
    EXPECT_EQ(d.visits_24h, 74);
    EXPECT_EQ(d.visits_30d, 1486);
    EXPECT_FALSE(d.process_active);
    EXPECT_EQ(d.process_type, "");
    EXPECT_EQ(d.unread_support, 0);
    std::vector<int32_t> counts;
    for (const VisitPoint& p : d.visits_series) counts.push_back(p.count);
    EXPECT_EQ(counts, (std::vector<int32_t>{38, 44, 41, 52, 61, 34, 29, 47, 58, 63, 71, 66, 49, 74}));
    EXPECT_EQ(d.visits_series.back().short_label, "15/11");
    ASSERT_EQ(d.activity.size(), 5u);
    EXPECT_EQ(d.activity[0], (ActivityDto{101, "https://www.boulangerie-martin.fr", "boulangerie-martin.fr", "update",
                                          "Référencement mis à jour", "hier", "demo://boulangerie"}));
    EXPECT_EQ(d.activity[2].kind, "new");
    EXPECT_EQ(d.activity[2].label, "Référencement lancé");
    EXPECT_EQ(ok("GET", "/me/dashboard")["dashboard"]["maj_auto_expiree"], 1);
}

TEST_F(Account, DashboardAlertsFollowTheExpiredSitesAndTheRunningJob) {
    const AlertDto expired{"warning", "MAJ auto à renouveler", "1 site a une mise à jour automatique expirée.", "Gérer",
                           "page:majauto"};
    const AlertDto running{"info", "Traitement en cours",
                           "Un référencement est en cours de traitement. Vous pouvez suivre sa progression moteur "
                           "par moteur.",
                           "Suivre la progression", "page:progress"};
    EXPECT_EQ(read<DashboardResponse>("GET", "/me/dashboard").dashboard.alerts, std::vector<AlertDto>{expired});

    state.job = DemoJob{"ping", "1 URLS en cours de PING", {{"Google", "https://a.example", "PING"}}, 0, false};
    DashboardData d = read<DashboardResponse>("GET", "/me/dashboard").dashboard;
    EXPECT_EQ(d.alerts, (std::vector<AlertDto>{expired, running}));
    EXPECT_TRUE(d.process_active);
    EXPECT_EQ(d.process_type, "ping");

    state.lesgard_scenario = true;  // the law firm's automatic update is active again
    EXPECT_EQ(read<DashboardResponse>("GET", "/me/dashboard").dashboard.alerts, std::vector<AlertDto>{running});
    state.job.reset();
    EXPECT_TRUE(read<DashboardResponse>("GET", "/me/dashboard").dashboard.alerts.empty());
}

TEST_F(Account, SitesAndOneSite) {
    const nlohmann::json sites = ok("GET", "/sites");
    EXPECT_EQ(sites["count"], 5);
    EXPECT_EQ(sites["credits_remaining"], 3);
    ASSERT_TRUE(read_json_value<std::vector<SiteItem>>(sites["sites"]).ok());

    const nlohmann::json one = ok("GET", "/sites/104");
    const SiteItem site = read<SiteItem>("GET", "/sites/104", "site");
    EXPECT_EQ(site.title, "Studio Lumière — yoga & méditation à Bordeaux");
    EXPECT_EQ(one["engines"].size(), 8u);
    EXPECT_EQ(one["keywords_min"], 10);
    EXPECT_EQ(one["keywords_max"], 50);
}

TEST_F(Account, InvoicesRelativeToToday) {
    const std::vector<InvoiceDto> invoices = read<std::vector<InvoiceDto>>("GET", "/invoices", "invoices");
    const std::vector<InvoiceDto> expected = {
        {4820, "Facture n°03-11-2026-4820", "03/11/2026", "2026", "Novembre", "Facture PIVOMARK n°03-11-2026-4820.pdf"},
        {4303, "Facture n°06-07-2026-4303", "06/07/2026", "2026", "Juillet", "Facture PIVOMARK n°06-07-2026-4303.pdf"},
        {3786, "Facture n°03-11-2025-3786", "03/11/2025", "2025", "Novembre", "Facture PIVOMARK n°03-11-2025-3786.pdf"},
        {3269, "Facture n°03-11-2024-3269", "03/11/2024", "2024", "Novembre", "Facture PIVOMARK n°03-11-2024-3269.pdf"},
    };
    {
        ScopedLang lang("fr");
        EXPECT_EQ(read<std::vector<InvoiceDto>>("GET", "/invoices", "invoices"), expected);
    }
    {
        ScopedLang lang("en");
        EXPECT_EQ(read<std::vector<InvoiceDto>>("GET", "/invoices", "invoices")[0].file_name,
                  "Facture QUILLSTONE n°03-11-2026-4820.pdf");
    }
    now = 1768471200;  // 2026-01-15 10:00 UTC
    const InvoiceDto january = read<std::vector<InvoiceDto>>("GET", "/invoices", "invoices")[0];
    EXPECT_EQ(january.name, "Facture n°03-01-2026-4820");
    EXPECT_EQ(january.month, "Janvier");
}

TEST_F(Account, TheSmallReadOnlyReplies) {
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"/admin/status", {{"ok", true}, {"is_admin", false}, {"impersonated_by", ""}}},
        {"/tools/step", {{"ok", true}, {"web_only", true}}},
        {"/analytics/status", {{"ok", true}, {"sites", nlohmann::json::array()}}},
        {"/chatbot", {{"ok", true}, {"sid", std::string(32, 'x')}, {"messages", nlohmann::json::array()}}},
    };
    for (const auto& [path, expected] : cases) {
        nlohmann::json reply = ok("GET", path);
        if (reply.contains("sid")) {
            EXPECT_EQ(reply["sid"], "d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0");
            reply["sid"] = std::string(32, 'x');
        }
        EXPECT_EQ(reply, expected) << path;
    }
}

}  // namespace
}  // namespace pm::test
