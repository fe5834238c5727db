// The account screen's forms and the dashboard, from the callback to the
// service and back onto the window.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <atomic>
#include <functional>

#include "ui/account/account_handlers.h"
#include "ui/account/account_results.h"
#include "demo/demo_pictures.h"
#include "files/images.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/ui_lists.h"
#include "api/vault.h"
#include "ui/session/session_results.h"
#include "session/session_support.h"
#include "test_support.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "log_watch.h"
#include "ui/desktop/desktop_handlers.h"
#include "ui/dialogs/dialog_handlers.h"

namespace pm {
namespace {

class AccountResults : public test::ServerWindowFixture {
protected:
    AccountResults() : ServerWindowFixture("t", "r") {}
    void SetUp() override {
        UiState& ui = *UiState::instance();
        ui.set_app_state(QStringLiteral("app"));
        ui.set_account_busy(false);
        ui.set_billing_saving(false);
        ui.set_account_loading(false);
        ui.set_account_error(QString());
        ui.set_account_email(QString());
        for (auto setter : {&UiState::set_billing_message, &UiState::set_email_change_message,
                            &UiState::set_password_change_message, &UiState::set_email_change_password,
                            &UiState::set_email_change_new, &UiState::set_email_change_confirm,
                            &UiState::set_password_change_current, &UiState::set_password_change_new,
                            &UiState::set_password_change_confirm, &UiState::set_dashboard_error,
                            &UiState::set_toast_text, &UiState::set_login_email, &UiState::set_login_message})
            (ui.*setter)(QString());
        ui.set_phone_code_values({});
        ui.set_dashboard_loading(false);
        ui.dashboard_alerts_list().replace({});
        ui.activity_entries_list().replace({});
        test::reset_vault();
        server.otherwise([](const fakeapi::Request&) { return fakeapi::json(200, "{}"); });
    }

    std::size_t requests_to(const std::string& path) const { return test::requests_to(server, path); }

    // A reply that comes after a fifth of a second, so that a second click
    // lands while the first request runs.
    static fakeapi::Handler slow(int status, std::string body) {
        return [status, body](const fakeapi::Request&) {
            fakeapi::Reply reply = fakeapi::json(status, body);
            reply.delay_before_head = std::chrono::milliseconds(200);
            return reply;
        };
    }

    test::TempDir home_;
    test::ScopedEnv home_env_{"HOME", home_.path()};
};

TEST_F(AccountResults, AnEmailChangeThatFailsItsChecksSendsNothing) {
    ui().set_email_change_password(QStringLiteral("secret"));
    ui().set_email_change_new(QStringLiteral("marie@exemple.fr"));
    ui().set_email_change_confirm(QStringLiteral("marie@exemple.com"));
    submit_email_change(*window, ctx);
    test::drain_events();
    EXPECT_EQ(ui().email_change_message_kind(), "error");
    EXPECT_EQ(ui().email_change_message(), "Les deux adresses mail ne correspondent pas.");
    EXPECT_FALSE(ui().account_busy());
    EXPECT_EQ(server.request_count(), 0u);
    EXPECT_EQ(ui().email_change_new(), "marie@exemple.fr") << "the typed texts stay for correction";
}

TEST_F(AccountResults, AnAcceptedEmailChangeAsksForANewSignInWithTheNewAddress) {
    server.on("POST", "/account/email", slow(200, R"({"ok":true,"message":"Adresse modifiée."})"));
    ASSERT_EQ(save_saved_login({"ancienne@exemple.fr", "secret"}), std::nullopt);
    ui().set_email_change_password(QStringLiteral("secret"));
    ui().set_email_change_new(QStringLiteral("  Nouvelle@Exemple.FR "));
    ui().set_email_change_confirm(QStringLiteral("nouvelle@exemple.fr"));
    ui().set_email_change_message(QStringLiteral("ancien message"));

    submit_email_change(*window, ctx);
    EXPECT_TRUE(ui().account_busy());
    EXPECT_EQ(ui().email_change_message(), "");
    submit_email_change(*window, ctx);  // a second click while it runs
    submit_password_change(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().account_busy(); }));

    EXPECT_EQ(requests_to("/account/email"), 1u);
    EXPECT_EQ(requests_to("/account/password"), 0u);
    EXPECT_EQ(server.requests().front().body,
              R"({"current_password":"secret","new_email":"nouvelle@exemple.fr","new_email_confirm":"nouvelle@exemple.fr"})");
    EXPECT_EQ(ui().email_change_password(), "");
    EXPECT_EQ(ui().email_change_new(), "");
    EXPECT_EQ(ui().email_change_confirm(), "");
    EXPECT_EQ(ui().app_state(), "login");
    EXPECT_EQ(ui().login_email(), "nouvelle@exemple.fr");
    EXPECT_EQ(ui().login_password(), "");
    EXPECT_EQ(ui().toast_kind(), "success");
    EXPECT_EQ(ui().toast_text(), "Adresse modifiée. Reconnectez-vous pour continuer.");
    wait_for_session_vault_work();
    EXPECT_EQ(load_saved_login(), std::nullopt) << "the old password is not offered again";
}

TEST_F(AccountResults, APasswordChangeRefusedByTheServiceShowsWhy) {
    server.on("POST", "/account/password", fakeapi::json(500, "{}"));
    ui().set_account_email(QStringLiteral("marie@exemple.fr"));
    ui().set_password_change_current(QStringLiteral("ancien"));
    ui().set_password_change_new(QStringLiteral("Nouveau2025!"));
    ui().set_password_change_confirm(QStringLiteral("Nouveau2025!"));
    submit_password_change(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().account_busy(); }));
    EXPECT_EQ(server.last_request().body,
              R"({"current_password":"ancien","new_password":"Nouveau2025!","new_password_confirm":"Nouveau2025!"})");
    EXPECT_EQ(ui().password_change_message_kind(), "error");
    EXPECT_EQ(ui().password_change_message(), "Erreur du serveur (code 500). Réessayez dans un instant.");
    EXPECT_EQ(ui().password_change_new(), "Nouveau2025!");
    EXPECT_EQ(ui().app_state(), "app");
}

TEST_F(AccountResults, AnAcceptedPasswordChangeSignsOutToTheAccountsAddress) {
    server.on("POST", "/account/password", fakeapi::json(200, R"({"ok":true,"message":""})"));
    ui().set_account_email(QStringLiteral(" marie@exemple.fr "));
    ui().set_password_change_current(QStringLiteral("ancien"));
    ui().set_password_change_new(QStringLiteral("Nouveau2025!"));
    ui().set_password_change_confirm(QStringLiteral("Nouveau2025!"));
    submit_password_change(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return ui().app_state() == "login"; }));
    EXPECT_EQ(ui().login_email(), "marie@exemple.fr");
    EXPECT_EQ(ui().password_change_current(), "");
    EXPECT_EQ(ui().password_change_new(), "");
    EXPECT_EQ(ui().toast_text(), "Reconnectez-vous pour continuer.");
}

TEST_F(AccountResults, BillingSaveSendsTheTrimmedFieldsOnce) {
    server.on("POST", "/account/billing", slow(200, R"({"ok":true,"message":"Informations enregistrées."})"));
    ui().set_billing_nom(QStringLiteral(" Durand "));
    ui().set_billing_prenom(QStringLiteral("Marie"));
    ui().set_billing_societe(QStringLiteral("  "));
    ui().set_billing_siren(QString());
    ui().set_billing_telephone(QStringLiteral("06 12 34 56 78 "));
    ui().set_billing_adresse(QStringLiteral("1 rue de la Paix"));
    ui().set_billing_code_postal(QStringLiteral("75002"));
    ui().set_billing_ville(QStringLiteral("Paris"));
    ui().set_billing_pays(QStringLiteral("France"));
    ui().set_phone_code_values({QStringLiteral("FR|+33"), QStringLiteral("BE|+32")});
    ui().set_phone_code_index(-1);  // counts as the first
    ui().set_billing_message(QStringLiteral("ancien"));

    submit_billing_details(*window, ctx);
    EXPECT_EQ(ui().billing_message(), "");
    ui().set_billing_message(QStringLiteral("pendant"));
    submit_billing_details(*window, ctx);
    EXPECT_EQ(ui().billing_message(), "pendant") << "a second save while one runs does nothing";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().billing_saving(); }));

    EXPECT_EQ(requests_to("/account/billing"), 1u);
    EXPECT_EQ(server.requests().front().body,
              R"({"clients_adresse":"1 rue de la Paix","clients_code_postal":"75002","clients_nom":"Durand",)"
              R"("clients_pays":"France","clients_prenom":"Marie","clients_siren":"","clients_societe":"",)"
              R"("clients_telephone":"06 12 34 56 78","clients_telephone_ind":"FR|+33","clients_ville":"Paris"})");
    EXPECT_EQ(ui().billing_message_kind(), "success");
    EXPECT_EQ(ui().billing_message(), "Informations enregistrées.");
    // The account and the profile are read again.
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/account") == 1u && requests_to("/me") == 1u; }));
}

TEST_F(AccountResults, BillingPrefixBeyondTheListIsSentEmpty) {
    ui().set_phone_code_values({QStringLiteral("FR|+33")});
    ui().set_phone_code_index(3);
    submit_billing_details(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().billing_saving(); }));
    EXPECT_NE(server.requests().front().body.find(R"("clients_telephone_ind":"")"), std::string::npos);
}

// The billing details are saved while an e-mail or a password change is
// still out, and neither change waits for the save.
TEST_F(AccountResults, BillingSaveAndTheSecurityChangesRunSideBySide) {
    server.on("POST", "/account/billing", slow(200, R"({"ok":true,"message":"Informations enregistrées."})"));
    ui().set_account_busy(true);  // a change of the e-mail or the password is out
    submit_billing_details(*window, ctx);
    EXPECT_TRUE(ui().billing_saving());
    ASSERT_TRUE(test::run_events_until([&] { return !ui().billing_saving(); }));
    EXPECT_EQ(requests_to("/account/billing"), 1u);
    EXPECT_EQ(ui().billing_message(), "Informations enregistrées.");
    EXPECT_TRUE(ui().account_busy()) << "the change still out keeps its flag";
}

TEST_F(AccountResults, AccountRecordFillsTheForms) {
    server.on("GET", "/account", slow(200, R"j({"account":{"email":"marie@exemple.fr","nom":"Durand","prenom":"Marie",
        "professionnel":"2","societe":"Durand SARL","pays":"France","telephone_indicatif":"+32",
        "phone_codes":[{"v":"FR|+33","l":"\ud83c\uddeb\ud83c\uddf7  France (+33)"},{"v":"be|+32","l":"Belgique  +32"},
                       {"v":"ZZ|+999","l":"Ailleurs"}]}})j"));
    ui().set_account_error(QStringLiteral("ancienne erreur"));
    load_account_details(*window, ctx, false);
    EXPECT_TRUE(ui().account_loading()) << "a first load shows the loading state";
    EXPECT_EQ(ui().account_error(), "");
    ASSERT_TRUE(test::run_events_until([&] { return !ui().account_loading(); }));

    EXPECT_EQ(ui().account_email(), "marie@exemple.fr");
    EXPECT_TRUE(ui().billing_professionnel());
    EXPECT_EQ(ui().billing_nom(), "Durand");
    EXPECT_EQ(ui().billing_societe(), "Durand SARL");
    EXPECT_EQ(ui().billing_pays(), "France");
    EXPECT_EQ(ui().phone_code_values(), (QStringList{"FR|+33", "be|+32", "ZZ|+999"}));
    EXPECT_EQ(ui().phone_code_index(), 1) << "the stored dialling code picks its choice";
    const std::vector<PhoneCodeChoice>& choices = ui().phone_code_choices_list().rows();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0], (PhoneCodeChoice{"06 12 34 56 78", "France (+33)", "+33", 0}));
    EXPECT_EQ(choices[1], (PhoneCodeChoice{"0450 00 12 34", "Belgique · +32", "+32", 1}));
    EXPECT_EQ(choices[2], (PhoneCodeChoice{"", "Ailleurs", "+999", 0}));

    // Once a record is shown, a reload keeps it on screen.
    load_account_details(*window, ctx, false);
    EXPECT_FALSE(ui().account_loading());
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/account") == 2u; }));
}

// A session that ends (a sign-out, an administrator entering a client's
// account) leaves nothing of its record to the next one: the next account
// page waits for its own record instead of showing this one.
TEST_F(AccountResults, SessionEndForgetsTheAccountRecord) {
    server.on("GET", "/account", fakeapi::json(200, R"j({"account":{"email":"marie@exemple.fr","nom":"Durand",
        "prenom":"Marie","professionnel":"2","societe":"Durand SARL","siren":"123456789","telephone":"0612345678",
        "adresse":"1 rue Haute","code_postal":"69003","ville":"Lyon","pays":"Belgique"}})j"));
    load_account_details(*window, ctx, false);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().account_email().isEmpty() && !ui().account_loading(); }));
    ui().set_account_tab(QStringLiteral("securite"));
    ui().set_account_error(QStringLiteral("ancienne erreur"));

    reset_session_ui(*window);

    EXPECT_TRUE(ui().account_loading());
    EXPECT_EQ(ui().account_tab(), "compte");
    EXPECT_EQ(ui().account_error(), "") << "the previous account's failure goes with it";
    EXPECT_FALSE(ui().billing_professionnel());
    for (auto getter : {&UiState::account_email, &UiState::billing_prenom, &UiState::billing_nom,
                        &UiState::billing_societe, &UiState::billing_siren, &UiState::billing_telephone,
                        &UiState::billing_adresse, &UiState::billing_code_postal, &UiState::billing_ville})
        EXPECT_EQ((ui().*getter)(), "");
    EXPECT_EQ(ui().billing_pays(), "France") << "the country list back to its default choice";

    // The next account's first load shows the loading state again, and a
    // failed one leaves the fields empty.
    server.on("GET", "/account", fakeapi::json(500, "{}"));
    load_account_details(*window, ctx, false);
    EXPECT_TRUE(ui().account_loading());
    ASSERT_TRUE(test::run_events_until([&] { return !ui().account_error().isEmpty(); }));
    EXPECT_EQ(ui().billing_nom(), "");
    EXPECT_EQ(ui().billing_adresse(), "");
}

// A quiet load reads the record back after a saved change: no save sends the
// client kind, so the kind on screen stays; a load that shows its loading
// state takes the record's kind.
TEST_F(AccountResults, AQuietLoadKeepsTheClientKindOnScreen) {
    server.on("GET", "/account", fakeapi::json(200, R"({"account":{"email":"marie@exemple.fr","nom":"Durand","professionnel":"2"}})"));
    const struct {
        bool quiet;
        bool business_after;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        ui().set_account_email(QString());
        ui().set_billing_nom(QString());
        ui().set_billing_professionnel(false);
        load_account_details(*window, ctx, c.quiet);
        ASSERT_TRUE(test::run_events_until([&] { return ui().billing_nom() == "Durand" && !ui().account_loading(); }));
        EXPECT_EQ(ui().billing_professionnel(), c.business_after) << "quiet " << c.quiet;
    }
}

// The replies that follow a saved change read the account back quietly:
// even with no record shown yet, the loading state never shows, and the
// client kind on screen stays.
TEST_F(AccountResults, ASavedChangeReadsTheAccountBackQuietly) {
    install_account_handlers(*window, ctx);
    server.on("POST", "/account/billing", fakeapi::json(200, R"({"ok":true,"message":"Informations enregistrées."})"));
    server.on("GET", "/account", fakeapi::json(200, R"({"account":{"email":"marie@exemple.fr","nom":"Durand","professionnel":"2"}})"));
    const struct {
        const char* what;
        std::function<void()> save;
    } cases[] = {
        {"billing details", [&] { submit_billing_details(*window, ctx); }},
        {"company number",
         [&] {
             ui().set_company_number_open(true);
             show_company_number_saved(*window, ctx, NumeroProReponse{true, "ok", "Numéro enregistré, merci."}, true);
         }},
    };
    for (const auto& c : cases) {
        ui().set_account_email(QString());
        ui().set_billing_nom(QString());
        ui().set_billing_professionnel(false);
        bool loading_shown = false;
        const QMetaObject::Connection watch = QObject::connect(
            &ui(), &UiState::account_loading_changed, [&] { loading_shown = loading_shown || ui().account_loading(); });
        c.save();
        ASSERT_TRUE(test::run_events_until([&] { return ui().billing_nom() == "Durand"; })) << c.what;
        QObject::disconnect(watch);
        EXPECT_FALSE(loading_shown) << c.what;
        EXPECT_FALSE(ui().billing_professionnel()) << c.what;
        ui().set_company_number_open(false);
    }
}

TEST_F(AccountResults, AccountLoadFailureShowsItsText) {
    server.on("GET", "/account", fakeapi::json(500, "{}"));
    load_account_details(*window, ctx, true);
    EXPECT_FALSE(ui().account_loading()) << "a quiet load never shows the loading state";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().account_error().isEmpty(); }));
    EXPECT_EQ(ui().account_error(), "Erreur du serveur (code 500). Réessayez dans un instant.");
}

TEST_F(AccountResults, DashboardFiguresAndLists) {
    server.on("GET", "/me/dashboard", slow(200, R"({"dashboard":{"prenom":"Marie","sites_count":3,
        "maj_auto_active":1,"maj_manuel":2,"credits_remaining":12500,"keywords_total":40,"keywords_max_per_site":20,
        "visits_24h":1,"visits_30d":300,
        "visits_series":[{"count":2},{"count":4}],
        "alerts":[{"level":"warning","title":"Crédits","text":"Bientôt épuisés","action":"Voir","target":"invoices"}],
        "activity":[{"site_id":7,"url":"https://exemple.fr","domain":"","kind":"new","label":"Ajouté","when":"hier"}]}})"));
    ui().set_dashboard_error(QStringLiteral("ancienne"));
    refresh_dashboard(*window, ctx);
    EXPECT_TRUE(ui().dashboard_loading());
    EXPECT_EQ(ui().dashboard_error(), "");
    ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_loading(); }));

    EXPECT_EQ(ui().stat_sites_value(), "3");
    EXPECT_EQ(ui().stat_sites_caption(), "dont 1 en mise à jour automatique");
    EXPECT_EQ(ui().stat_credits_value(), "12\u00a0500");
    EXPECT_EQ(ui().stat_credits_caption_kind(), "neutral");
    EXPECT_EQ(ui().stat_keywords_caption(), "Jusqu'à 20 mots-clés par site");
    EXPECT_EQ(ui().stat_visits_caption(), "1 visite sur les dernières 24 h");
    EXPECT_EQ(ui().visits_total_text(), "6 visites sur 14 jours");
    ASSERT_EQ(ui().visits_chart_bars_list().rows().size(), 2u);
    EXPECT_EQ(ui().visits_chart_bars_list().rows()[1].value, 4);
    EXPECT_EQ(ui().visits_chart_grid_labels().front(), "4") << "the bars stand on the rounded axis";
    ASSERT_EQ(ui().dashboard_alerts_list().rows().size(), 1u);
    EXPECT_EQ(ui().dashboard_alerts_list().rows()[0].target, "invoices");
    ASSERT_EQ(ui().activity_entries_list().rows().size(), 1u);
    EXPECT_EQ(ui().activity_entries_list().rows()[0].domain, "https://exemple.fr") << "the address stands in for a domain";
    EXPECT_EQ(ui().activity_entries_list().rows()[0].site_id, 7);
    const std::vector<UpdateModeSegment>& ring = ui().update_mode_segments_list().rows();
    ASSERT_EQ(ring.size(), 3u);
    // The legend's three modes, in this order, each with its colour (the
    // theme's success, primary and warning) and its number of sites.
    const struct {
        const char* label;
        const char* color;
        int count;
    } modes[] = {{"MAJ auto active", "#10B981", 1}, {"Mise à jour manuelle", "#4F46E5", 2}, {"MAJ auto expirée", "#F59E0B", 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ring[i].key, "") << i;
        EXPECT_EQ(ring[i].label, QString::fromUtf8(modes[i].label)) << i;
        EXPECT_EQ(QColor(ring[i].color), QColor(modes[i].color)) << i;
        EXPECT_EQ(ring[i].count, modes[i].count) << i;
    }
    EXPECT_FALSE(ring[0].path.isEmpty());
    EXPECT_FALSE(ring[1].path.isEmpty());
    EXPECT_TRUE(ring[2].path.isEmpty()) << "a mode without sites draws nothing";

    // With data on screen a refresh keeps it without the loading state.
    refresh_dashboard(*window, ctx);
    EXPECT_FALSE(ui().dashboard_loading());
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/me/dashboard") == 2u; }));
}

// Every reply brings a new list of alerts: the dashboard's alert cards are
// made again, in the reply's order, even when the alerts are those shown.
TEST_F(AccountResults, EachDashboardReplyMakesItsAlertCardsAgain) {
    server.on("GET", "/me/dashboard", fakeapi::json(200, R"({"dashboard":{"alerts":[
        {"level":"warning","title":"Crédits","text":"Bientôt épuisés"},
        {"level":"info","title":"Job","text":"En cours"},
        {"level":"danger","title":"Site","text":"Hors ligne"}]}})"));
    int remade = 0;
    const QMetaObject::Connection watch =
        QObject::connect(ui().dashboard_alerts(), &QAbstractItemModel::modelReset, [&] { ++remade; });
    for (int reply = 1; reply <= 2; ++reply) {
        refresh_dashboard(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return remade == reply; })) << "reply " << reply;
        const std::vector<AlertRow>& alerts = ui().dashboard_alerts_list().rows();
        ASSERT_EQ(alerts.size(), 3u);
        EXPECT_EQ(alerts[0].title, "Crédits");
        EXPECT_EQ(alerts[2].title, "Site");
    }
    QObject::disconnect(watch);
}

// Every text of an alert and of an activity entry goes through the
// catalogue before the dashboard shows it, the alert's level and target and
// the entry's kind among them: here each field holds a French text the
// catalogue translates.
TEST_F(AccountResults, DashboardAlertAndActivityTextsAreTranslated) {
    server.on("GET", "/me/dashboard", fakeapi::json(200, R"({"dashboard":{
        "alerts":[{"level":"Nouveau","title":"Nouveau","text":"Nouveau","action":"Nouveau","target":"Nouveau"}],
        "activity":[{"domain":"Nouveau","kind":"Nouveau","label":"Nouveau","when":"Nouveau"}]}})"));
    test::ScopedLang english("en");
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().activity_entries_list().rows().empty(); }));
    ASSERT_EQ(ui().dashboard_alerts_list().rows().size(), 1u);
    const AlertRow& alert = ui().dashboard_alerts_list().rows()[0];
    const ActivityItem& entry = ui().activity_entries_list().rows()[0];
    const std::pair<const char*, QString> shown[] = {
        {"alert title", alert.title},   {"alert text", alert.text},     {"alert level", alert.level},
        {"alert action", alert.action}, {"alert target", alert.target}, {"entry site", entry.domain},
        {"entry kind", entry.kind},     {"entry caption", entry.label}, {"entry time", entry.when},
    };
    for (const auto& [field, text] : shown) EXPECT_EQ(text, "New") << field;
}

TEST_F(AccountResults, DashboardCaptionsWithoutAutomaticUpdates) {
    const struct {
        const char* record;
        const char* caption;
    } cases[] = {
        {R"({"dashboard":{"sites_count":2}})", "Aucune mise à jour automatique active"},
        {R"({"dashboard":{}})", "Ajoutez votre premier site"},
    };
    for (const auto& c : cases) {
        server.on("GET", "/me/dashboard", fakeapi::json(200, c.record));
        ui().set_stat_sites_caption(QString());
        refresh_dashboard(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().stat_sites_caption().isEmpty(); }));
        EXPECT_EQ(ui().stat_sites_caption(), c.caption);
    }
}

TEST_F(AccountResults, DashboardGivesTheSupportEntryItsUnreadReplies) {
    const struct {
        const char* record;
        int unread;
    } cases[] = {
        {R"({"dashboard":{"unread_support":4}})", 4},
        {R"({"dashboard":{"unread_support":0}})", 0},
        {R"({"dashboard":{"unread_support":-3}})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        server.on("GET", "/me/dashboard", fakeapi::json(200, c.record));
        ui().set_support_unread(9);
        refresh_dashboard(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return ui().support_unread() != 9; }));
        EXPECT_EQ(ui().support_unread(), c.unread);
    }
}

// A count above the one the menu shows means the support wrote: the desktop
// is told once; the same count or a lower one tells nothing.
TEST_F(AccountResults, MoreUnreadSupportRepliesAreToldToTheDesktop) {
    test::TempDir dir;
    test::ScopedEnv no_bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.file("no-bus"));
    ui_thread_state().prefs.notifications = true;
    const struct {
        int shown, sent;
        bool told;
    } cases[] = {{0, 2, true}, {2, 3, true}, {3, 3, false}, {3, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        const test::LogWatch log;
        server.on("GET", "/me/dashboard",
                  fakeapi::json(200, R"({"dashboard":{"unread_support":)" + std::to_string(c.sent) + "}}"));
        ui().set_support_unread(c.shown);
        ui().set_dashboard_loading(true);
        refresh_dashboard(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_loading(); }));
        EXPECT_EQ(ui().support_unread(), c.sent);
        // A last notification of the test's own closes the lines to read.
        show_rerezez_notification("Fin", "");
        const auto count = [](const std::vector<std::string>& lines, const std::string& end) {
            return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(end); });
        };
        std::vector<std::string> lines;
        ASSERT_TRUE(test::run_events_until([&] {
            lines = log.lines_starting("WARN notification impossible (");
            return count(lines, ") : Fin — ") == 1 && (!c.told || count(lines, ") : Le support vous a répondu. — ") > 0);
        }));
        EXPECT_EQ(count(lines, ") : Le support vous a répondu. — "), c.told ? 1 : 0);
    }
}

TEST_F(AccountResults, DashboardFailureShowsItsText) {
    server.on("GET", "/me/dashboard", fakeapi::json(500, "{}"));
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_loading(); }));
    EXPECT_EQ(ui().dashboard_error(), "Erreur du serveur (code 500). Réessayez dans un instant.");
}

TEST_F(AccountResults, PlaceholdersShowWhileTheDashboardListsAreEmpty) {
    // No alert and no activity: every refresh shows the placeholders; once a
    // list has a row, refreshes keep what is on screen.
    server.on("GET", "/me/dashboard", slow(200, R"({"dashboard":{"sites_count":2,"maj_manuel":1,
        "maj_auto_active":0,"maj_auto_expiree":1}})"));
    ui().set_dashboard_loading(true);
    reset_account_lists(ui());
    EXPECT_FALSE(ui().dashboard_loading()) << "no fetch of the next account runs yet";
    refresh_dashboard(*window, ctx);
    EXPECT_TRUE(ui().dashboard_loading()) << "its first refresh shows the placeholders";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_loading(); }));
    EXPECT_EQ(ui().stat_sites_value(), "2");
    const std::vector<UpdateModeSegment>& ring = ui().update_mode_segments_list().rows();
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_EQ(ring[2].count, 1) << "the expired automatic updates have their segment";
    EXPECT_FALSE(ring[2].path.isEmpty());
    EXPECT_TRUE(ring[0].path.isEmpty());

    const struct {
        const char* what;
        const char* record;
        bool loading;
        const char* sites;  // the figure once the reply is applied
    } rounds[] = {
        {"still no list", R"({"dashboard":{"sites_count":3}})", true, "3"},
        {"an activity row arrives", R"({"dashboard":{"activity":[{"site_id":7,"url":"https://exemple.fr",
            "kind":"new","label":"Ajouté","when":"hier"}]}})", true, "0"},
        {"the row is on screen", R"({"dashboard":{"sites_count":2}})", false, "2"},
        {"the last reply had no row", R"({"dashboard":{}})", true, "0"},
    };
    for (const auto& r : rounds) {
        server.on("GET", "/me/dashboard", slow(200, r.record));
        refresh_dashboard(*window, ctx);
        EXPECT_EQ(ui().dashboard_loading(), r.loading) << r.what;
        ASSERT_TRUE(test::run_events_until(
            [&] { return !ui().dashboard_loading() && ui().stat_sites_value() == QString::fromUtf8(r.sites); }))
            << r.what;
    }
}

// The window moves to another account while the last one's dashboard fetch
// runs: that late reply leaves the new account's placeholders up until the
// new account's own data comes.
TEST_F(AccountResults, AReplyOfTheLeftSessionLeavesTheNextAccountWaiting) {
    std::atomic<int> asked{0};
    server.on("GET", "/me/dashboard", [&asked](const fakeapi::Request&) {
        fakeapi::Reply reply = fakeapi::json(200, R"({"dashboard":{"sites_count":4}})");
        reply.delay_before_head = std::chrono::milliseconds(++asked == 1 ? 50 : 800);
        return reply;
    });
    const int out_before = ui_thread_state().dashboard_requests_out;
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return asked == 1; }));
    {
        auto lock = lock_session(*ctx.session);
        begin_session(ctx.session->value, {"a2", "r2", "paul@exemple.fr", "Paul", ""});
    }
    show_session_epoch(ctx, session_epoch(*ctx.session));
    reset_account_lists(ui());
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return ui_thread_state().dashboard_requests_out == out_before + 1; }))
        << "the left session's reply is in";
    EXPECT_TRUE(ui().dashboard_loading()) << "the next account's own fetch still runs";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_loading(); }));
    EXPECT_EQ(ui().stat_sites_value(), "4");
}

TEST_F(AccountResults, FailedFirstLoadStillShowsPlaceholdersOnRetry) {
    server.on("GET", "/me/dashboard", fakeapi::json(500, "{}"));
    reset_account_lists(ui());
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_error().isEmpty(); }));
    EXPECT_FALSE(ui().dashboard_loading());
    refresh_dashboard(*window, ctx);
    EXPECT_TRUE(ui().dashboard_loading()) << "no record is on screen yet";
    EXPECT_EQ(ui().dashboard_error(), "");
    ASSERT_TRUE(test::run_events_until([&] { return !ui().dashboard_loading(); }));
}

TEST_F(AccountResults, AlertKeysAndActivityPicturesAsSent) {
    server.on("GET", "/me/dashboard", fakeapi::json(200, R"({"dashboard":{
        "alerts":[{"level":"info","title":"Job","text":"En cours","action":"Suivre la progression","target":"page:progress"}],
        "activity":[{"site_id":3,"domain":"a.fr","kind":"new","screenshot_url":"demo://inconnu"},
                    {"site_id":4,"domain":"b.fr","kind":"update"}]}})"));
    refresh_dashboard(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return ui().activity_entries_list().rows().size() == 2u; }));
    const AlertRow& alert = ui().dashboard_alerts_list().rows().at(0);
    EXPECT_EQ(alert.level, "info");
    EXPECT_EQ(alert.target, "page:progress");
    const std::vector<ActivityItem>& rows = ui().activity_entries_list().rows();
    EXPECT_EQ(rows[0].kind, "new");
    // An address no load can answer: the picture comes only from the test.
    EXPECT_EQ(rows[0].screenshot, "demo://inconnu");
    EXPECT_FALSE(rows[0].has_screenshot) << "the store does not hold it yet: the logo shows";
    EXPECT_FALSE(rows[1].has_screenshot) << "no address, no picture";
    // The picture arrives: its row shows it, the other keeps the logo.
    install_picture_decoder();
    store_picture_outcome("demo://inconnu", decode_capture_image(*demo_screenshot("demo://garage")));
    show_site_screenshot(*window, "demo://inconnu");
    EXPECT_TRUE(ui().activity_entries_list().rows()[0].has_screenshot);
    EXPECT_FALSE(ui().activity_entries_list().rows()[1].has_screenshot);
    forget_site_screenshot("demo://inconnu");
}

// Starting from the history page, where each target leads.
TEST_F(AccountResults, AlertTargetsOpenTheirPage) {
    const struct {
        const char* target;
        const char* page;
    } cases[] = {
        {"page:majauto", "majauto"},
        {"page:progress", "progress"},
        {"page:notifications", "support"},
        {"majauto", "majauto"},
        {"web:/tableau?action=support", "support"},
        {"web:/app?x=1&action=sites&from=mail", "sites"},
        {"web:/factures", "dashboard"},
        {"page:", "history"},
        {"", "history"},
        {"https://exemple.fr", "history"},
        {"http", "history"},
        {"htt", "htt"},
    };
    for (const auto& c : cases) {
        ui().set_current_page(QStringLiteral("history"));
        open_alert_target(*window, ctx, c.target);
        EXPECT_EQ(ui().current_page(), c.page) << c.target;
    }
    ui().set_current_page(QStringLiteral("dashboard"));
}

// An alert card hands over its whole alert; the handler follows the target
// in it, whatever the other texts say.
TEST_F(AccountResults, AlertButtonFollowsTheTargetOfTheAlertItHands) {
    install_account_handlers(*window, ctx);
    const QVariantMap alert{{"title", "Mise à jour automatique expirée"}, {"text", "Renouvelez-la."},
                            {"level", "warning"}, {"action", "page:progress"}, {"target", "page:majauto"}};
    ui().set_current_page(QStringLiteral("dashboard"));
    emit ui().dashboard_alert_action(alert);
    EXPECT_EQ(ui().current_page(), "majauto");
    ui().set_current_page(QStringLiteral("dashboard"));
    emit ui().dashboard_alert_action(QVariantMap{{"title", "Sans cible"}});
    EXPECT_EQ(ui().current_page(), "dashboard") << "an alert without a target opens nothing";
}

}  // namespace
}  // namespace pm
