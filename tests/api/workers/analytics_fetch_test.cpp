// The statistics fetch over HTTP on the window: a good reply fills the cards
// and then reloads the e-mail alerts and the site guardian; a failed one
// reloads neither. An alert switch's change shows its toast, and a refused
// one reads the switches again unless the refusal ended the session.
#include <gtest/gtest.h>

#include "session/session_support.h"
#include "test_support.h"
#include "ui/analytics/analytics_results.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

class AnalyticsFetch : public test::ServerWindowFixture {
protected:
    AnalyticsFetch() : ServerWindowFixture("t", "r") {}
    void SetUp() override {
        ui().set_discovery_mode(false);
        ui().set_alerts_present(false);
        ui().set_guardian_loaded(false);
        ui().set_stats_loaded(false);
        analytics_state().query = default_analytics_query();
        server.on("GET", "/analytics/alertes",
                  fakeapi::json(200, R"({"alertes":[{"cle":"baisse","libelle":"Baisse","aide":"","droit":true,"actif":true}]})"));
        server.on("GET", "/analytics/gardien",
                  fakeapi::json(200, R"({"droit":true,"actif":true,"message":"Surveillé",
                       "sites":[{"site":"cafe.fr","stats":{"dispo":100}}],
                       "reactivables":[{"site":"bar.fr","site_ref":"r1"}]})"));
    }
    void TearDown() override { ++analytics_state().generation; }

    void fetch() {
        start_analytics_fetch(*window, ctx, true);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().analytics_loading(); }));
    }

    test::ScopedLang french_{"fr"};
};

TEST_F(AnalyticsFetch, AGoodReplyFillsTheCardsThenReloadsTheAlertsAndTheGuardian) {
    server.on("GET", "/analytics",
              fakeapi::json(200, R"({"sites":[{"slug":"cafe","title":"Café","url":"https://cafe.fr"}],
                   "site":"cafe","site_url":"https://cafe.fr","total":12,
                   "la":{"colonnes":true,"evenements":true,"jours":30,"resume":{"vues":12,"visiteurs":5}}})"));
    fetch();
    EXPECT_TRUE(ui().stats_loaded());
    EXPECT_EQ(ui().views_text(), "12");
    EXPECT_EQ(ui().summary_sentences(), QStringList{"12 pages vues par 5 visiteurs sur la période."});
    EXPECT_TRUE(test::run_events_until([&] { return ui().alerts_present() && ui().guardian_loaded(); }));
    EXPECT_EQ(ui().guardian_message(), "Surveillé");
    // The site, its figures, the outage heading and "Aucune panne".
    EXPECT_EQ(ui().guardian_status_rows_list().rows().size(), 4u);
    EXPECT_EQ(ui().guardian_reactivables_list().rows(), (std::vector<GuardianReacRow>{{"bar.fr", "r1"}}));
    EXPECT_EQ(test::requests_to(server, "/analytics/alertes", "GET"), 1u);
    EXPECT_EQ(test::requests_to(server, "/analytics/gardien", "GET"), 1u);
}

TEST_F(AnalyticsFetch, AFailedReplyReloadsNeither) {
    server.on("GET", "/analytics", fakeapi::json(500, R"({"error":"panne"})"));
    fetch();
    EXPECT_FALSE(ui().analytics_error().isEmpty());
    test::drain_events();
    EXPECT_EQ(test::requests_to(server, "/analytics/alertes"), 0u);
    EXPECT_EQ(test::requests_to(server, "/analytics/gardien"), 0u);
}

TEST_F(AnalyticsFetch, AnAlertChangeShowsItsToastAndAFailureReadsTheSwitchesAgain) {
    const struct {
        const char* name;
        int status;
        const char* toast;
        const char* kind;
        std::size_t reads;
    } cases[] = {
        {"saved", 200, "Alerte enregistrée.", "success", 0},
        {"refused", 500, "Impossible d'enregistrer l'alerte : Erreur du serveur (code 500). Réessayez dans un instant.",
         "error", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("PUT", "/analytics/alertes",
                  fakeapi::json(c.status, c.status == 200 ? R"({"alertes":[{"cle":"baisse","libelle":"Baisse","aide":"",
                                                              "droit":true,"actif":false}]})"
                                                          : R"({"error":"panne"})"));
        show_analytics_alerts(*window, {});
        ui().set_toast_text("");
        const std::size_t reads_before = test::requests_to(server, "/analytics/alertes", "GET");
        toggle_analytics_alert(*window, ctx, "baisse", false);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().toast_text().isEmpty(); }));
        EXPECT_EQ(ui().toast_text().toStdString(), c.toast);
        EXPECT_EQ(ui().toast_kind().toStdString(), c.kind);
        // Saved: the reply's switches; refused: the service's own, read again.
        ASSERT_TRUE(test::run_events_until([&] { return ui().alert_rows().size() == 1; }));
        EXPECT_EQ(ui().alert_rows().at(0).toMap().value("actif").toBool(), c.status != 200);
        test::drain_events();
        EXPECT_EQ(test::requests_to(server, "/analytics/alertes", "GET") - reads_before, c.reads);
    }
}

// A refusal that ends the session is the session's business: the switches
// are not read again, least of all with the administrator's own tokens once
// the window has gone back to the administrator's account.
TEST_F(AnalyticsFetch, AnAlertChangeThatEndsTheSessionReadsNoSwitches) {
    {
        auto lock = lock_session(*ctx.session);
        ctx.session->value.admin_saved = StoredSession{"admin-a", "admin-r", "admin@b.fr", "", ""};
    }
    ui().set_admin_acting_as_client(true);
    server.on("PUT", "/analytics/alertes", fakeapi::json(401, R"({"code":"reauth_required"})"));
    const std::size_t reads_before = test::requests_to(server, "/analytics/alertes", "GET");
    toggle_analytics_alert(*window, ctx, "baisse", false);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().admin_acting_as_client(); }));
    test::drain_events();
    EXPECT_EQ(test::requests_to(server, "/analytics/alertes", "GET"), reads_before);
}

}  // namespace
}  // namespace pm
