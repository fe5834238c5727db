// The statistics onboarding on the window: the sites still waiting, the
// hidden ones, and what a check asked by the user tells.
#include <gtest/gtest.h>

#include "app/prefs.h"
#include "ui/analytics/analytics_results.h"
#include "ui/session/prefs_sync.h"
#include "session/session_support.h"
#include "text/brand.h"
#include "test_support.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"

namespace pm {
namespace {

std::string status_reply(const std::vector<std::pair<const char*, const char*>>& sites) {
    std::string body = R"({"sites":[)";
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (i) body += ",";
        body += std::string(R"({"url":")") + sites[i].first + R"(","state":")" + sites[i].second +
                R"(","last_visit_label":"jamais"})";
    }
    return body + "]}";
}

std::vector<std::string> shown_sites(UiState& ui) {
    std::vector<std::string> out;
    for (const AnOnbItem& row : ui.analytics_onboarding_items_list().rows()) out.push_back(row.site.toStdString());
    return out;
}

class Onboarding : public test::ServerWindowFixture {
protected:
    Onboarding() : ServerWindowFixture("t", "r") {}
    void SetUp() override {
        {
            auto lock = lock_session(*ctx.session);
            ctx.session->value.current.email = " Lea@Exemple.fr ";
        }
        ui_thread_state().prefs.la_hidden.clear();
        ui().set_discovery_mode(false);
        ui().set_analytics_status_loading(false);
        ui().set_analytics_check_message(QString());
        ui().analytics_onboarding_items_list().replace({});
    }

    void check(bool manual) {
        refresh_analytics_status(*window, ctx, manual);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().analytics_status_loading(); }));
    }

    test::TempDir home_;
    test::ScopedEnv home_env_{"HOME", home_.path()};
    test::ScopedEnv config_env_{"XDG_CONFIG_HOME", home_.path()};
};

TEST_F(Onboarding, ThreeRowsAndTheCountBeyond) {
    server.on("GET", "/analytics/status",
              fakeapi::json(200, status_reply({{"https://www.a.fr/", "stale"},
                                                {"https://b.fr", "ok"},
                                                {"https://c.fr", "missing"},
                                                {"https://facebook.com/d", "missing"},
                                                {"https://e.fr", "missing"},
                                                {"https://f.fr", "stale"},
                                                {"https://g.fr", "stale"}})));
    check(false);
    EXPECT_EQ(shown_sites(ui()), (std::vector<std::string>{"c.fr", "e.fr", "a.fr"}));
    EXPECT_EQ(ui().analytics_onboarding_more(), 2);
    EXPECT_TRUE(ui().analytics_onboarding_items_list().rows()[2].stale);
    EXPECT_EQ(ui().analytics_check_message(), "") << "an automatic check says nothing";

    // Hiding a site keeps it out for this account, and once only.
    hide_onboarding_site(*window, ctx, "HTTPS://C.FR/");
    hide_onboarding_site(*window, ctx, "https://c.fr");
    EXPECT_EQ(shown_sites(ui()), (std::vector<std::string>{"e.fr", "a.fr", "f.fr"}));
    EXPECT_EQ(ui().analytics_onboarding_more(), 1);
    EXPECT_EQ(ui_thread_state().prefs.la_hidden["lea@exemple.fr"], std::vector<std::string>{"c.fr"});
}

// Each hide saves the preferences, which sends them to the service, also for
// a site already hidden; discovery mode and an address with nothing left
// save nothing.
TEST_F(Onboarding, HidingASiteSavesThePreferences) {
    int saves = 0;
    set_prefs_saved_hook([&](const Prefs&) { ++saves; });
    hide_onboarding_site(*window, ctx, "https://www.a.fr/");
    hide_onboarding_site(*window, ctx, "a.fr");
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(ui_thread_state().prefs.la_hidden["lea@exemple.fr"], std::vector<std::string>{"a.fr"});
    hide_onboarding_site(*window, ctx, "https://www./");
    ui().set_discovery_mode(true);
    hide_onboarding_site(*window, ctx, "b.fr");
    EXPECT_EQ(saves, 2);
    set_prefs_saved_hook(nullptr);
}

// The sites hidden on another machine come with the account's preferences:
// once merged they leave the list at once, not at the next status check.
TEST_F(Onboarding, SitesHiddenElsewhereLeaveTheListWhenThePreferencesArrive) {
    server.on("GET", "/analytics/status",
              fakeapi::json(200, status_reply({{"https://a.fr", "missing"}, {"https://b.fr", "missing"}})));
    check(false);
    ASSERT_EQ(shown_sites(ui()), (std::vector<std::string>{"a.fr", "b.fr"}));
    SyncPrefs from_service;
    from_service.la_hidden = std::vector<std::string>{"https://www.b.fr/"};
    apply_server_prefs(*window, ctx, PrefsResp{true, from_service}, "lea@exemple.fr");
    EXPECT_EQ(shown_sites(ui()), std::vector<std::string>{"a.fr"});
    EXPECT_EQ(ui().analytics_onboarding_more(), 0);
}

// In every language a row keeps the addresses the service sent: the one it
// hides by is the one the next reply names, and the snippet the user pastes
// into the site names the site itself.
TEST_F(Onboarding, AddressesStayAsSentInEveryLanguage) {
    const std::string address = "https://exemple.fr/Pivomark-test";
    for (const char* lang : {"fr", "en", "he"}) {
        SCOPED_TRACE(lang);
        test::ScopedLang in(lang);
        ui_thread_state().prefs.la_hidden.clear();
        server.on("GET", "/analytics/status", fakeapi::json(200, status_reply({{address.c_str(), "missing"}})));
        check(false);
        ASSERT_EQ(ui().analytics_onboarding_items_list().rows().size(), 1u);
        const AnOnbItem row = ui().analytics_onboarding_items_list().rows()[0];
        EXPECT_EQ(row.url.toStdString(), address);
        EXPECT_EQ(row.site.toStdString(), "exemple.fr/Pivomark-test");
        EXPECT_EQ(row.snippet.toStdString(), tracking_script_tag(address));
        hide_onboarding_site(*window, ctx, row.url.toStdString());
        EXPECT_TRUE(ui().analytics_onboarding_items_list().rows().empty());
        check(false);
        EXPECT_TRUE(ui().analytics_onboarding_items_list().rows().empty()) << "still hidden after the next reply";
    }
}

// The snippet names the site by the slug of its address; a site whose
// address gives no slug gets the service's own script, trimmed of the
// white space around it and nothing else.
TEST_F(Onboarding, TheSnippetIsTheTagOrTheServicesScript) {
    const std::string service_script = " \t<script src=\"https://pivomark.fr/la.js\" data-site=\"a1\">\n</script>\n";
    const std::string trimmed = "<script src=\"https://pivomark.fr/la.js\" data-site=\"a1\">\n</script>";
    const struct {
        const char* name;
        const char* url;
        std::string snippet;
    } cases[] = {
        {"an address with a slug", "https://exemple.fr/", tracking_script_tag("https://exemple.fr/")},
        {"no address", "", trimmed},
        {"an address without a slug", "https://", trimmed},
        {"an address of signs only", "https://-/", trimmed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnalyticsStatusSite site;
        site.url = c.url;
        site.slug = "a1";
        site.script = service_script;
        site.state = "missing";
        apply_analytics_status(*window, ctx, {"lea@exemple.fr", {}, false}, AnalyticsStatus{{site}});
        ASSERT_EQ(ui().analytics_onboarding_items_list().rows().size(), 1u);
        EXPECT_EQ(ui().analytics_onboarding_items_list().rows()[0].snippet.toStdString(), c.snippet);
    }
}

// The sites of an account that leaves are not the next account's: the
// reset empties the rows and the count, and neither the next account's
// preferences nor a late status reply of the first one brings them back.
TEST_F(Onboarding, TheAccountResetForgetsTheWaitingSites) {
    server.on("GET", "/analytics/status",
              fakeapi::json(200, status_reply({{"https://a.fr", "missing"}, {"https://b.fr", "missing"},
                                                {"https://c.fr", "missing"}, {"https://d.fr", "stale"}})));
    check(false);
    ASSERT_EQ(shown_sites(ui()).size(), 3u);
    ASSERT_EQ(ui().analytics_onboarding_more(), 1);

    reset_analytics_screen(*window);
    EXPECT_TRUE(ui().analytics_onboarding_items_list().rows().empty());
    EXPECT_EQ(ui().analytics_onboarding_more(), 0);

    {
        auto lock = lock_session(*ctx.session);
        ctx.session->value.current.email = "paul@exemple.fr";
    }
    apply_server_prefs(*window, ctx, PrefsResp{true, SyncPrefs{}}, "paul@exemple.fr");
    EXPECT_TRUE(ui().analytics_onboarding_items_list().rows().empty()) << "the preferences rebuild nothing";
    AnalyticsStatusSite late;
    late.url = "https://a.fr";
    late.state = "missing";
    apply_analytics_status(*window, ctx, {"lea@exemple.fr", {}, false}, AnalyticsStatus{{late}});
    EXPECT_TRUE(ui().analytics_onboarding_items_list().rows().empty()) << "a late reply of the first account";
}

TEST_F(Onboarding, AManualCheckTellsWhichSitesNowReceiveVisits) {
    const struct {
        std::string second_reply;
        const char* message;
        const char* kind;
    } cases[] = {
        {status_reply({{"https://a.fr", "ok"}, {"https://b.fr", "ok"}}),
         "✓ Les visites arrivent : Zeza Vevivozar fonctionne sur tous vos sites.", "success"},
        {status_reply({{"https://a.fr", "missing"}, {"https://b.fr", "stale"}}),
         "Aucune visite reçue pour l'instant. Ouvrez une page de votre site dans un navigateur, puis vérifiez de "
         "nouveau.",
         "info"},
        {status_reply({{"https://a.fr", "ok"}, {"https://b.fr", "stale"}}),
         "✓ Les visites arrivent sur a.fr. Il reste 1 site à installer.", "success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        server.on("GET", "/analytics/status",
                  fakeapi::json(200, status_reply({{"https://a.fr", "missing"}, {"https://b.fr", "stale"}})));
        check(false);
        ASSERT_EQ(shown_sites(ui()).size(), 2u);
        server.on("GET", "/analytics/status", fakeapi::json(200, c.second_reply));
        check(true);
        EXPECT_EQ(ui().analytics_check_message(), c.message);
        EXPECT_EQ(ui().toast_text(), c.message);
        EXPECT_EQ(ui().toast_kind(), c.kind);
    }
}

// A check's message is written again in the next language, its toast too,
// the sites and their count with it.
TEST_F(Onboarding, ACheckMessageFollowsTheLanguage) {
    const struct {
        std::string second_reply;
        const char* english;
        const char* german_toast;
    } cases[] = {
        {status_reply({{"https://a.fr", "ok"}, {"https://b.fr", "ok"}}),
         "✓ Visits are coming in: Zeza Vevivozar works on all your sites.",
         "✓ Besuche kommen an: Zeza Vevivozar funktioniert auf allen Ihren Websites."},
        {status_reply({{"https://a.fr", "missing"}, {"https://b.fr", "stale"}}),
         "No visit received yet. Open a page of your site in a browser, then check again.",
         "Noch kein Besuch eingegangen. Öffnen Sie eine Seite Ihrer Website in einem Browser und prüfen Sie dann "
         "erneut."},
        {status_reply({{"https://a.fr", "ok"}, {"https://b.fr", "stale"}}),
         "✓ Visits are coming in on a.fr. 1 site left to set up.",
         "✓ Besuche kommen auf a.fr an. Noch 1 Website einzurichten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        switch_ui_language(*window, "en");
        server.on("GET", "/analytics/status",
                  fakeapi::json(200, status_reply({{"https://a.fr", "missing"}, {"https://b.fr", "stale"}})));
        check(false);
        server.on("GET", "/analytics/status", fakeapi::json(200, c.second_reply));
        check(true);
        EXPECT_EQ(ui().analytics_check_message(), c.english);
        EXPECT_EQ(ui().toast_text(), c.english);
        switch_ui_language(*window, "de");
        EXPECT_EQ(ui().toast_text(), c.german_toast);
        switch_ui_language(*window, "fr");
    }
}

TEST_F(Onboarding, OneRequestAtATimeAndNoneInDiscoveryMode) {
    server.on("GET", "/analytics/status", [](const fakeapi::Request&) {
        fakeapi::Reply reply = fakeapi::json(200, status_reply({{"https://a.fr", "missing"}}));
        reply.delay_before_head = std::chrono::milliseconds(200);
        return reply;
    });
    refresh_analytics_status(*window, ctx, false);
    refresh_analytics_status(*window, ctx, true);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().analytics_status_loading(); }));
    EXPECT_EQ(server.request_count(), 1u);

    ui().set_discovery_mode(true);
    refresh_analytics_status(*window, ctx, true);
    EXPECT_TRUE(ui().analytics_onboarding_items_list().rows().empty());
    EXPECT_FALSE(ui().analytics_status_loading());
    EXPECT_EQ(server.request_count(), 1u);
}

TEST_F(Onboarding, AFailedCheckKeepsTheRows) {
    server.on("GET", "/analytics/status", fakeapi::json(200, status_reply({{"https://a.fr", "missing"}})));
    check(false);
    server.on("GET", "/analytics/status", fakeapi::json(500, "{}"));
    ui().set_analytics_check_message(QStringLiteral("avant"));
    check(true);
    EXPECT_EQ(shown_sites(ui()), std::vector<std::string>{"a.fr"});
    EXPECT_EQ(ui().analytics_check_message(), "");
}

}  // namespace
}  // namespace pm
