// The update form on the UI thread: opened on a site for its manual update
// or for its automatic-update settings, its fields edited, its button sending
// the settings or the update depending on the mode, the settings' reply; and
// the new-site form's example.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "demo/demo_pictures.h"
#include "files/images.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/app_window.h"
#include "ui/jobs/jobs_results.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/session_results.h"
#include "session_support.h"
#include "ui/sites/site_form_results.h"
#include "sites/site_form.h"
#include "test_support.h"
#include "log_watch.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/window/language_texts.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

namespace {

constexpr const char* kDetail =
    R"({"site":{"id":7,"url":"https://www.boulangerie-martin.fr","title":"Boulangerie Martin",)"
    R"("description":"Pains au levain et viennoiseries.","engines":["google"]},)"
    R"("engines":[{"key":"google","label":"Google","geo":false,"available":true,"locked_reason":""},)"
    R"({"key":"bing","label":"Bing","geo":false,"available":true,"locked_reason":""}],)"
    R"("keywords_min":10,"keywords_max":50})";

const std::string kTenKeywords = "pain, brioche, levain, croissant, baguette, tarte, gâteau, farine, four, miche";

class UpdateForm : public test::ServerWindowFixture {
protected:
    UpdateForm() : ServerWindowFixture("a1", "r1") {}
    void SetUp() override {
        UiState& u = ui();
        u.set_app_state("app");
        u.set_discovery_mode(false);
        u.set_current_page("dashboard");
        u.set_current_subpage("manual");
        u.set_update_site_id(0);
        u.set_form_submitting(false);
        u.set_form_errors({});
        u.set_update_title("");
        u.set_update_description("");
        u.set_update_keywords("");
        u.set_job_running(false);
        u.set_toast_text("");
        SiteItem site;
        site.id = 7;
        site.url = "https://www.boulangerie-martin.fr";
        site.domain = "boulangerie-martin.fr";
        site.title = "Boulangerie (cache)";
        site.description = "Le pain du quartier.";
        cached_sites() = {site};
        server.on("GET", "/sites/7", fakeapi::json(200, kDetail));
        server.on("GET", "/sites", fakeapi::json(200, R"({"sites":[]})"));
    }
    void TearDown() override {
        stop_process_polling(ctx);
        cached_sites().clear();
        ui().set_app_state("login");
    }

    std::size_t requests_to(const std::string& path) const { return test::requests_to(server, path, "POST"); }
    // The form on site 7 in `mode` ("config" or the manual mode), once its
    // details arrived.
    void open_on_site(const std::string& mode) {
        if (mode == "config")
            open_majauto_site_settings(*window, ctx, 7);
        else
            open_site_update(*window, ctx, 7);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().update_engines().isEmpty(); }));
    }
    void fill(const std::string& title, const std::string& description, const std::string& keywords) {
        set_majauto_config_field(*window, "title", QString::fromStdString(title));
        set_majauto_config_field(*window, "description", QString::fromStdString(description));
        set_majauto_config_field(*window, "keywords", QString::fromStdString(keywords));
    }

    test::ScopedLang french{"fr"};
};

}  // namespace

TEST_F(UpdateForm, TheSettingsButtonOpensTheFormOnTheSiteInItsConfigMode) {
    ui().set_update_keywords("ancien texte");
    open_majauto_site_settings(*window, ctx, 7);
    EXPECT_EQ(ui().current_subpage(), "config");
    EXPECT_EQ(ui().current_page(), "update");
    EXPECT_EQ(ui().update_site_id(), 7);
    EXPECT_EQ(ui().update_title(), "Boulangerie (cache)") << "filled from the cached site at once";
    EXPECT_EQ(ui().update_keywords(), "");
    EXPECT_EQ(update_form_site().domain, "boulangerie-martin.fr");

    ASSERT_TRUE(test::run_events_until([&] { return !ui().update_engines().isEmpty(); }));
    EXPECT_EQ(ui().update_title(), "Boulangerie Martin") << "then from the service's details";
    EXPECT_EQ(ui().selected_engine_count(), 1);
    EXPECT_EQ(ui().current_subpage(), "config");
    EXPECT_EQ(test::requests_to(server, "/sites/7", "GET"), 1u);
}

// The form starts with the engines on offer that are the site's, as the
// service names them, and with every engine the user may choose when none of
// the site's is on offer. A site's engine that is not on offer, or locked, is
// neither ticked nor counted.
TEST_F(UpdateForm, TheFormStartsWithTheSitesEnginesOrEveryOneOnOffer) {
    const struct {
        const char* site_engines;
        std::vector<std::string> selected;
    } cases[] = {
        {R"(["google"])", {"google"}},
        {R"(["GOOGLE"])", {"google"}},
        {R"(["google","bing"])", {"google", "bing"}},
        {R"(["google","yandex"])", {"google"}},
        {R"(["yahoo"])", {}},
        {R"(["yahoo","bing"])", {"bing"}},
        {R"(["yandex"])", {"google", "bing"}},
        {R"([])", {"google", "bing"}},  // never the locked one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site_engines);
        server.on("GET", "/sites/7", fakeapi::json(200, std::string(R"({"site":{"id":7,"engines":)") + c.site_engines +
            R"(},"engines":[{"key":"google","label":"Google","available":true},)"
            R"({"key":"bing","label":"Bing","available":true},)"
            R"({"key":"yahoo","label":"Yahoo","available":false,"locked_reason":"Pack Pro"}]})"));
        open_on_site("manual");
        std::vector<std::string> selected;
        for (const QVariant& row : ui().update_engines())
            if (row.toMap().value("selected").toBool()) selected.push_back(row.toMap().value("key").toString().toStdString());
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(ui().selected_engine_count(), static_cast<int>(c.selected.size()));
    }
    // What the form starts with is what it sends.
    server.on("GET", "/sites/7", fakeapi::json(200, R"({"site":{"id":7,"engines":["GOOGLE","yandex"]},)"
                                                     R"("engines":[{"key":"google","available":true}]})"));
    server.on("POST", "/majauto/config", fakeapi::json(200, R"({"title":"Configuration enregistrée."})"));
    open_on_site("config");
    fill("Boulangerie Martin", "Pains au levain.", kTenKeywords);
    submit_site_update(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().form_submitting(); }));
    ASSERT_EQ(requests_to("/majauto/config"), 1u) << ui().form_errors().join("|").toStdString();
    nlohmann::json body;
    for (const fakeapi::Request& r : server.requests())
        if (r.path == "/majauto/config") body = nlohmann::json::parse(r.body);
    EXPECT_EQ(body["moteurs"], nlohmann::json::array({"google"}));
}

TEST_F(UpdateForm, ChoosingASiteSetsTheModeOrLeadsBackToTheSettingsPage) {
    const struct {
        const char* mode_before;
        int site_id;
        const char* page;
        int form_site;
    } cases[] = {
        {"config", 0, "majauto", 7},  // "Retour aux MAJ automatiques": the chosen site is kept
        {"manual", 0, "update", 0},   // the list to choose from
        {"config", 7, "update", 7},   // a site chosen: the manual update
        {"manual", 7, "update", 7},
        {"Config", 0, "update", 0},  // only the exact word is the settings mode
    };
    for (const auto& c : cases) {
        ui().set_current_page("dashboard");
        ui().set_update_site_id(7);
        ui().set_current_subpage(c.mode_before);
        QSignalSpy majauto_loads(&ui(), &UiState::load_majauto_info);
        open_site_update(*window, ctx, c.site_id);
        EXPECT_EQ(ui().current_page().toStdString(), c.page) << c.mode_before << " " << c.site_id;
        EXPECT_EQ(ui().current_subpage(), "manual") << c.mode_before << " " << c.site_id;
        EXPECT_EQ(ui().update_site_id(), c.form_site) << c.mode_before << " " << c.site_id;
        EXPECT_EQ(majauto_loads.count(), std::string(c.page) == "majauto" ? 1 : 0);
    }
}

TEST_F(UpdateForm, EditedFieldsAndTheKeywordCount) {
    open_on_site("config");
    const struct {
        const char* keywords;
        int count;
    } cases[] = {{"", 0}, {"pain", 1}, {"pain, brioche;levain\nfour\r\nmiche", 5}, {" , ;\n", 0}, {"a, a", 2}};
    for (const auto& c : cases) {
        set_majauto_config_field(*window, "keywords", c.keywords);
        EXPECT_EQ(ui().update_keywords(), c.keywords);
        EXPECT_EQ(ui().auto_update_keyword_count(), c.count) << c.keywords;
    }
    set_majauto_config_field(*window, "title", "Nouveau titre");
    set_majauto_config_field(*window, "description", "Nouvelle description");
    EXPECT_EQ(ui().update_title(), "Nouveau titre");
    EXPECT_EQ(ui().update_description(), "Nouvelle description");

    set_majauto_config_field(*window, "engine", "bing");
    EXPECT_EQ(ui().selected_engine_count(), 2);
    set_majauto_config_field(*window, "engine", "google");
    set_majauto_config_field(*window, "engine", "yandex");  // not offered
    EXPECT_EQ(ui().selected_engine_count(), 1);

    set_majauto_config_field(*window, "url", "https://ailleurs.fr");  // not a field of the form
    EXPECT_EQ(ui().update_title(), "Nouveau titre");
    EXPECT_EQ(ui().update_keywords(), "a, a");
}

TEST_F(UpdateForm, TheButtonSendsTheSettingsInConfigModeAndTheUpdateOtherwise) {
    server.on("POST", "/majauto/config",
              fakeapi::json(200, R"({"title":"Configuration enregistrée.","message":"Prochaine MAJ dans 3 jours."})"));
    server.on("POST", "/sites/7/maj", fakeapi::json(200, R"({"ok":true,"idref":12,"temps_etape_ms":500})"));
    const struct {
        const char* mode;
        const char* sent;
        const char* not_sent;
    } cases[] = {
        {"config", "/majauto/config", "/sites/7/maj"},
        {"", "/sites/7/maj", "/majauto/config"},
    };
    for (const auto& c : cases) {
        const std::size_t before = requests_to(c.sent);
        const std::size_t other = requests_to(c.not_sent);
        open_on_site(c.mode);
        fill("  Boulangerie Martin Lyon ", "Pains au levain, viennoiseries et gâteaux.", kTenKeywords);
        submit_site_update(*window, ctx);
        EXPECT_TRUE(ui().form_errors().isEmpty()) << c.mode << ui().form_errors().join("|").toStdString();
        ASSERT_TRUE(test::run_events_until([&] { return !ui().form_submitting(); })) << c.mode;
        EXPECT_EQ(requests_to(c.sent), before + 1) << c.mode;
        EXPECT_EQ(requests_to(c.not_sent), other) << c.mode;
        EXPECT_EQ(ui().update_keywords().toStdString(), kTenKeywords) << c.mode << ": the form keeps what was sent";
        stop_process_polling(ctx);
    }
    // The texts go as typed: their blanks count only for the checks.
    nlohmann::json body, update;
    for (const fakeapi::Request& r : server.requests()) {
        if (r.path == "/majauto/config") body = nlohmann::json::parse(r.body);
        if (r.path == "/sites/7/maj") update = nlohmann::json::parse(r.body);
    }
    EXPECT_EQ(body["url"], "https://www.boulangerie-martin.fr") << "the site's own address, untranslated";
    EXPECT_EQ(body["titre"], "  Boulangerie Martin Lyon ");
    EXPECT_EQ(body["description"], "Pains au levain, viennoiseries et gâteaux.");
    EXPECT_EQ(body["keywords"], kTenKeywords);
    EXPECT_EQ(body["moteurs"], nlohmann::json::array({"google"}));
    EXPECT_EQ(update["title"], "  Boulangerie Martin Lyon ");
    EXPECT_EQ(update["description"], "Pains au levain, viennoiseries et gâteaux.");
}

// The service makes a new screenshot of the site it updates: the one held
// is dropped when the update starts, so that the screens ask for the new one.
TEST_F(UpdateForm, AnUpdateDropsTheSitesHeldScreenshot) {
    server.on("POST", "/sites/7/maj", fakeapi::json(200, R"({"ok":true,"idref":12,"temps_etape_ms":500})"));
    const std::string picture = screenshot_url("https://www.boulangerie-martin.fr");
    install_picture_decoder();
    claim_pictures({picture});
    store_picture_outcome(picture, decode_capture_image(*demo_screenshot("demo://boulangerie")));
    ASSERT_TRUE(find_cached_image(picture));
    open_on_site("");
    fill("Boulangerie Martin", "Pains au levain, viennoiseries et gâteaux.", kTenKeywords);
    submit_site_update(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().form_submitting(); }));
    EXPECT_TRUE(ui().form_errors().isEmpty()) << ui().form_errors().join("|").toStdString();
    EXPECT_FALSE(find_cached_image(picture));
    stop_process_polling(ctx);
}

// The form holds the site's address as the service sent it, whatever the
// language: it is sent back with the settings.
TEST_F(UpdateForm, TheAddressSentBackIsTheSitesOwnInEveryLanguage) {
    const std::string address = "https://exemple.fr/Pivomark-test";
    std::string detail = kDetail;
    detail.replace(detail.find("https://www.boulangerie-martin.fr"), 33, address);
    cached_sites()[0].url = address;
    server.on("GET", "/sites/7", fakeapi::json(200, detail));
    server.on("POST", "/majauto/config", fakeapi::json(200, R"({"title":"Configuration enregistrée."})"));
    test::ScopedLang english{"en"};
    open_on_site("config");
    EXPECT_EQ(ui().update_url().toStdString(), address);
    fill("Boulangerie Martin Lyon", "Pains au levain, viennoiseries et gâteaux.", kTenKeywords);
    submit_site_update(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().form_submitting(); }));
    nlohmann::json body;
    for (const fakeapi::Request& r : server.requests())
        if (r.path == "/majauto/config") body = nlohmann::json::parse(r.body);
    EXPECT_EQ(body["url"], address);
}

TEST_F(UpdateForm, SettingsThatFailTheChecksAreNotSent) {
    open_on_site("config");
    set_majauto_config_field(*window, "engine", "google");  // none chosen now
    fill("", "", "pain, brioche");
    submit_site_update(*window, ctx);
    EXPECT_EQ(ui().form_errors(),
              (QStringList{"Le titre du site est obligatoire.", "La description du site est obligatoire.",
                           "Vous devez fournir au moins 10 mots-clés.",
                           "Vous devez sélectionner au moins un moteur de recherche."}));
    EXPECT_FALSE(ui().form_submitting());
    test::drain_events();
    EXPECT_EQ(requests_to("/majauto/config"), 0u);
    EXPECT_EQ(requests_to("/sites/7/maj"), 0u);
}

// An update that fails its checks is not sent; its lines come in the UI
// language, the running job's last.
TEST_F(UpdateForm, AnUpdateThatFailsTheChecksIsNotSent) {
    test::ScopedLang english{"en"};
    open_on_site("");
    set_majauto_config_field(*window, "engine", "google");  // none chosen now
    fill(" ", "", "");
    ui().set_job_running(true);
    submit_site_update(*window, ctx);
    EXPECT_EQ(ui().form_errors(),
              (QStringList{"The title is required.", "The description is required.",
                           "Select at least one search engine.",
                           "A submission is already running. Wait for it to finish or cancel it."}));
    EXPECT_FALSE(ui().form_submitting());
    test::drain_events();
    EXPECT_EQ(requests_to("/sites/7/maj"), 0u);
}

// The problems the form shows follow a change of language, in both modes.
TEST_F(UpdateForm, ItsProblemsFollowAChangeOfLanguage) {
    for (const std::string mode : {"config", ""}) {
        ui().set_update_engines({});
        open_on_site(mode);
        set_majauto_config_field(*window, "engine", "google");  // none chosen now
        fill("", "", "");
        submit_site_update(*window, ctx);
        const QStringList french = ui().form_errors();
        ASSERT_FALSE(french.isEmpty()) << mode;
        QStringList english;
        for (const QString& line : french) english << QString::fromStdString(translate_for_language(line.toStdString(), "en"));
        ASSERT_NE(english, french) << mode;
        switch_ui_language(*window, "en");
        EXPECT_EQ(ui().form_errors().join("|").toStdString(), english.join("|").toStdString()) << mode;
        switch_ui_language(*window, "fr");
        EXPECT_EQ(ui().form_errors().join("|").toStdString(), french.join("|").toStdString()) << mode;
    }
}

// A session that ends takes its update form along: the next one (another
// account, or the discovery mode) opens the update page on its own list, not
// on a site of the previous account.
TEST_F(UpdateForm, TheNextSessionStartsWithoutTheFormsSite) {
    open_on_site("");
    ASSERT_EQ(ui().selected_engine_count(), 1);
    reset_session_ui(*window);
    EXPECT_EQ(ui().update_site_id(), 0);
    EXPECT_EQ(ui().selected_engine_count(), 0);
    EXPECT_TRUE(ui().update_engines().isEmpty());
    EXPECT_TRUE(ui().update_title().isEmpty());
    EXPECT_TRUE(ui().update_keywords().isEmpty());
    EXPECT_EQ(update_form_site().id, 0);
    const std::size_t fetched = test::requests_to(server, "/sites/7", "GET");
    ui().set_app_state("app");
    open_page(*window, ctx, "update");
    test::drain_events();
    EXPECT_EQ(ui().update_site_id(), 0);
    EXPECT_EQ(test::requests_to(server, "/sites/7", "GET"), fetched);
}

TEST_F(UpdateForm, SavedSettingsLeadBackToTheAutomaticUpdatePage) {
    open_on_site("config");
    // No list fetched lately: the refresh of the site list asks for one.
    reset_sites_list(*window);
    const std::size_t lists = test::requests_to(server, "/sites", "GET");
    QSignalSpy majauto_loads(&ui(), &UiState::load_majauto_info);
    finish_majauto_config_save(*window, ctx, TitledMessage{"Configuration enregistrée.", "À bientôt."});
    EXPECT_EQ(ui().toast_text(), "Configuration enregistrée. À bientôt.");
    EXPECT_EQ(ui().toast_kind(), "success");
    EXPECT_EQ(ui().current_page(), "majauto");
    EXPECT_EQ(ui().current_subpage(), "manual");
    EXPECT_EQ(majauto_loads.count(), 1);
    ASSERT_TRUE(test::run_events_until([&] { return test::requests_to(server, "/sites", "GET") == lists + 1; }));
    ASSERT_TRUE(test::run_events_until([&] { return !ui().sites_loading(); }));
}

TEST_F(UpdateForm, RefusedSettingsStayOnTheFormWithTheServicesLines) {
    server.on("POST", "/majauto/config",
              fakeapi::json(422, R"({"error":"validation","errors":["Le titre est trop court."]})"));
    open_on_site("config");
    fill("Boulangerie", "Pains au levain.", kTenKeywords);
    submit_site_update(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().form_submitting(); }));
    EXPECT_EQ(ui().form_errors(), QStringList{"Le titre est trop court."});
    EXPECT_EQ(ui().current_page(), "update");
    EXPECT_EQ(ui().current_subpage(), "config");
    EXPECT_EQ(ui().toast_text(), "");
}

// A start the service refuses without a list of its own shows its one
// line, and the failure is logged once.
TEST_F(UpdateForm, AFailedStartShowsOneLineAndLogsItOnce) {
    server.on("POST", "/majauto/config", fakeapi::json(500, R"({"message":"Erreur interne"})"));
    server.on("POST", "/sites/7/maj", fakeapi::json(500, R"({"message":"Erreur interne"})"));
    for (const char* mode : {"config", ""}) {
        open_on_site(mode);
        fill("Boulangerie Martin Lyon", "Pains au levain, viennoiseries et gâteaux.", kTenKeywords);
        test::LogWatch log;
        submit_site_update(*window, ctx);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().form_submitting(); })) << mode;
        EXPECT_EQ(ui().form_errors().size(), 1) << mode;
        EXPECT_EQ(log.lines_starting("WARN ui: ").size(), 1u) << mode;
    }
}

TEST_F(UpdateForm, TheExampleFillsEveryFieldOfTheNewSiteForm) {
    for (const char* lang : {"fr", "en"}) {
        test::ScopedLang scoped(lang);
        ui().set_new_site_url("");
        ui().set_new_site_keyword_count(0);
        fill_site_form_example(*window);
        const SiteFormInput example = site_form_example();
        EXPECT_EQ(ui().new_site_url().toStdString(), example.url) << lang;
        EXPECT_EQ(ui().new_site_title().toStdString(), example.title) << lang;
        EXPECT_EQ(ui().new_site_description().toStdString(), example.description) << lang;
        EXPECT_EQ(ui().new_site_keywords().toStdString(), example.keywords) << lang;
        EXPECT_EQ(ui().new_site_keyword_count(), 10) << lang;
    }
}

TEST_F(UpdateForm, TypingTheExampleAddressFillsTheFormOnlyInTheDiscoveryMode) {
    const SiteFormInput example = site_form_example();
    const struct {
        bool demo;
        const char* typed;
        bool filled;
    } cases[] = {
        {true, "https://www.cabinet-lefevre-avocats.fr", true},
        {true, "CABINET-LEFEVRE-AVOCATS.FR/", true},
        {true, "cabinet-lefevre-avocats.fr.example", false},
        {true, "", false},
        {false, "https://www.cabinet-lefevre-avocats.fr", false},
    };
    for (const auto& c : cases) {
        ui().set_discovery_mode(c.demo);
        ui().set_new_site_title("");
        ui().set_new_site_description("");
        ui().set_new_site_keywords("");
        ui().set_new_site_keyword_count(0);
        new_site_url_edited(*window, c.typed);
        EXPECT_EQ(ui().new_site_url(), c.typed) << c.typed;
        EXPECT_EQ(ui().new_site_title().toStdString(), c.filled ? example.title : "") << c.demo << " " << c.typed;
        EXPECT_EQ(ui().new_site_keywords().toStdString(), c.filled ? example.keywords : "") << c.typed;
        EXPECT_EQ(ui().new_site_keyword_count(), c.filled ? 10 : 0) << c.typed;
    }
    ui().set_discovery_mode(false);
}

TEST_F(UpdateForm, EditedKeywordsAreKeptCountedAndTheirErrorFollowsTheCount) {
    ui().set_keywords_min(2);
    ui().set_keywords_max(3);
    ui().set_new_site_keywords_error("");
    new_site_keywords_edited(*window, "a, b");
    EXPECT_EQ(ui().new_site_keywords(), "a, b");
    EXPECT_EQ(ui().new_site_keyword_count(), 2);
    EXPECT_TRUE(ui().new_site_keywords_error().isEmpty());  // no error appears while typing
    ui().set_new_site_keywords_error("x");
    new_site_keywords_edited(*window, "a;b;c;d");
    EXPECT_EQ(ui().new_site_keyword_count(), 4);
    EXPECT_FALSE(ui().new_site_keywords_error().isEmpty());
    new_site_keywords_edited(*window, "a\nb\n\n");
    EXPECT_TRUE(ui().new_site_keywords_error().isEmpty());
}

TEST_F(UpdateForm, TheAddSiteBlockerFollowsTheRunningJob) {
    ui().set_job_running(false);
    update_add_site_blocker(ui());
    EXPECT_TRUE(ui().add_site_blocker().isEmpty());
    ui().set_job_running(true);
    update_add_site_blocker(ui());
    EXPECT_EQ(ui().add_site_blocker(),
              "Un référencement est déjà en cours. Attendez sa fin ou annulez-le depuis la page Progression.");
    {
        test::ScopedLang english("en");
        update_add_site_blocker(ui());
        EXPECT_EQ(ui().add_site_blocker(),
                  "A submission is already running. Wait for it to finish or cancel it from the Progress page.");
    }
    ui().set_job_running(false);
    update_add_site_blocker(ui());
    EXPECT_TRUE(ui().add_site_blocker().isEmpty());
}

TEST_F(UpdateForm, TheAddPageOfTheDiscoveryModeStartsFromTheExample) {
    const struct {
        bool demo;
        const char* typed;
        const char* shown;
    } cases[] = {
        {true, "", "https://www.cabinet-lefevre-avocats.fr"},
        {true, "https://monsite.fr", "https://monsite.fr"},  // what the user typed stays
        {false, "", ""},
    };
    for (const auto& c : cases) {
        ui().set_discovery_mode(c.demo);
        ui().set_new_site_url(c.typed);
        open_page(*window, ctx, "add");
        EXPECT_EQ(ui().new_site_url(), c.shown) << c.demo << " " << c.typed;
    }
    ui().set_discovery_mode(false);
}

TEST_F(UpdateForm, TheChosenSiteIsPublishedAsACardAndLoadsUntilItsDetailsArrive) {
    open_site_update(*window, ctx, 7);
    EXPECT_TRUE(ui().update_form_loading());
    EXPECT_EQ(ui().update_site().value("title").toString(), "Boulangerie (cache)") << "the cached site at once";
    EXPECT_EQ(ui().update_site().value("domain").toString(), "boulangerie-martin.fr");
    EXPECT_EQ(ui().update_site().value("id").toInt(), 7);

    ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
    EXPECT_EQ(ui().update_site().value("title").toString(), "Boulangerie Martin") << "then the service's details";
    EXPECT_FALSE(ui().update_engines().isEmpty());

    open_site_update(*window, ctx, 0);
    EXPECT_FALSE(ui().update_form_loading()) << "the list has nothing to load for the form";
    EXPECT_TRUE(ui().update_site().isEmpty());
}

// The form's site holds its screenshot once the picture reaches the store
// while the form shows it, not before, and not for a picture of another
// address.
TEST_F(UpdateForm, TheFormsSiteHoldsItsScreenshotOnceItArrives) {
    const std::string picture = "https://captures.example/boulangerie-martin-form.png";
    std::string detail = kDetail;
    detail.replace(detail.find("\"engines\":[\"google\"]"), 0, "\"screenshot_url\":\"" + picture + "\",");
    server.on("GET", "/sites/7", fakeapi::json(200, detail));
    install_picture_decoder();
    open_on_site("");
    ASSERT_EQ(ui().update_site().value("screenshot_url").toString().toStdString(), picture);
    const auto held = [&] { return ui().update_site().value("has_screenshot").toBool(); };
    EXPECT_FALSE(held());
    show_site_screenshot(*window, picture);
    EXPECT_FALSE(held()) << "the store does not hold it yet";
    const std::string other = "demo://inconnu-autre-site";
    store_picture_outcome(other, decode_capture_image(*demo_screenshot("demo://boulangerie")));
    show_site_screenshot(*window, other);
    EXPECT_FALSE(held()) << "another site's picture";
    claim_pictures({picture});
    store_picture_outcome(picture, decode_capture_image(*demo_screenshot("demo://boulangerie")));
    show_site_screenshot(*window, picture);
    EXPECT_TRUE(held());
    EXPECT_EQ(ui().update_site().value("title").toString(), "Boulangerie Martin") << "the rest of the site stays";
    forget_site_screenshot(picture);
}

// The listed site cards of a picture's address hold it once it reaches the
// store; the other cards, and every card's other fields, stay as they were.
TEST_F(UpdateForm, TheListedCardsHoldTheirScreenshotOnceItArrives) {
    const std::string picture = "https://captures.example/boulangerie-martin-list.png";
    const auto card = [](int id, const std::string& shot) {
        QVariantMap row;
        row["id"] = id;
        row["title"] = QString("Site %1").arg(id);
        row["screenshot_url"] = QString::fromStdString(shot);
        row["has_screenshot"] = false;
        return row;
    };
    ui().set_visible_sites({card(1, picture), card(2, "https://captures.example/autre.png"), card(3, picture)});
    const auto held = [&] {
        std::vector<bool> out;
        for (const QVariant& row : ui().visible_sites()) out.push_back(row.toMap().value("has_screenshot").toBool());
        return out;
    };
    install_picture_decoder();
    show_site_screenshot(*window, picture);
    EXPECT_EQ(held(), (std::vector<bool>{false, false, false})) << "the store does not hold it yet";
    claim_pictures({picture});
    store_picture_outcome(picture, decode_capture_image(*demo_screenshot("demo://boulangerie")));
    show_site_screenshot(*window, picture);
    EXPECT_EQ(held(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ui().visible_sites().at(2).toMap().value("title").toString(), "Site 3") << "the rest of the card stays";
    forget_site_screenshot(picture);
}

TEST_F(UpdateForm, AFailedDetailsFetchEndsTheLoadingWithItsProblem) {
    server.on("GET", "/sites/7", fakeapi::json(500, R"({"message":"Erreur interne"})"));
    open_site_update(*window, ctx, 7);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
    EXPECT_FALSE(ui().form_errors().isEmpty());
    EXPECT_EQ(ui().update_site().value("title").toString(), "Boulangerie (cache)") << "the cached card stays";
}

// The form starts from the texts its card shows. The title, the description
// and the keywords are the site's own words, sent back with the update: they
// stay as the service sent them in every language, even where the catalogue
// has a row for them, in the discovery mode too (the samples come in the UI
// language: the form shows what comes).
TEST_F(UpdateForm, TheFormShowsTheTextsOfItsCard) {
    const std::string title = "Boulangerie Corvel — pain artisanal à Lyon";
    const std::string description = "Boulangerie artisanale à Lyon : pains au levain, viennoiseries pur beurre et "
                                    "pâtisseries maison, préparés chaque matin.";
    const std::string keywords =
        "boulangerie lyon, pain artisanal, pain au levain, viennoiseries, croissant pur beurre, pâtisserie lyon, "
        "boulangerie bio, baguette tradition, gâteau anniversaire lyon, boulangerie lyon 6, pain complet, "
        "brioche maison";
    server.on("GET", "/sites/7",
              fakeapi::json(200, nlohmann::json{{"site",
                                                 {{"id", 7},
                                                  {"url", "https://www.boulangerie-martin.fr"},
                                                  {"title", title},
                                                  {"description", description},
                                                  {"keywords_csv", keywords}}},
                                                {"engines", nlohmann::json::array()},
                                                {"keywords_min", 10},
                                                {"keywords_max", 50}}
                                     .dump()));
    const struct {
        bool samples;  // the discovery mode's samples
        const char* lang;
        const char* title;
        const char* description;
    } cases[] = {
        {false, "fr", title.c_str(), description.c_str()},
        {false, "de", title.c_str(), description.c_str()},
        {false, "ja", title.c_str(), description.c_str()},
        {true, "fr", title.c_str(), description.c_str()},
        {true, "de", title.c_str(), description.c_str()},
        {true, "ja", title.c_str(), description.c_str()},
    };
    for (const auto& c : cases) {
        set_sample_domains_translated(c.samples);
        test::ScopedLang scoped(c.lang);
        const std::string where = std::string(c.lang) + (c.samples ? " samples" : "");
        open_site_update(*window, ctx, 0);
        open_site_update(*window, ctx, 7);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
        EXPECT_EQ(ui().update_title(), c.title) << where;
        EXPECT_EQ(ui().update_description(), c.description) << where;
        EXPECT_EQ(ui().update_keywords(), QString::fromStdString(keywords)) << where;
        EXPECT_EQ(ui().auto_update_keyword_count(), 12) << where;
        EXPECT_EQ(ui().update_site().value("title").toString(), c.title) << where;
        EXPECT_EQ(ui().update_site().value("description").toString(), c.description) << where;
    }
    set_sample_domains_translated(false);
}

// A language switch reopens the form on its site: what the user wrote there
// stays and the rest is taken anew (the discovery samples come back in the
// new language, an edit of one stays). Leaving the form and opening the same
// site again starts from the site's texts, as any other opening does.
TEST_F(UpdateForm, ALanguageSwitchKeepsWhatTheUserWroteInTheForm) {
    const auto detail = [](const char* title, const char* description, const char* keywords) {
        return fakeapi::json(200, nlohmann::json{{"site",
                                                  {{"id", 7},
                                                   {"url", "https://www.boulangerie-martin.fr"},
                                                   {"title", title},
                                                   {"description", description},
                                                   {"keywords_csv", keywords}}},
                                                 {"engines", nlohmann::json::array()}}
                                      .dump());
    };
    server.on("GET", "/sites/7", detail("Boulangerie Corvel", "Pain artisanal", "pain, levain"));
    open_site_update(*window, ctx, 7);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
    ASSERT_EQ(ui().update_title(), "Boulangerie Corvel");
    ui().set_update_title("Mon titre");
    ui().set_update_keywords("pain, levain, brioche");
    server.on("GET", "/sites/7", detail("Corvel Bakery", "Artisan bread", "bread, sourdough"));
    show_ui_language(*window, ctx, "en");
    EXPECT_EQ(ui().update_title(), "Mon titre") << "before the details";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
    EXPECT_EQ(ui().update_title(), "Mon titre");
    EXPECT_EQ(ui().update_description(), "Artisan bread");
    EXPECT_EQ(ui().update_keywords(), "pain, levain, brioche");
    EXPECT_EQ(ui().auto_update_keyword_count(), 3);
    switch_ui_language(*window, "fr");

    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"the same site opened again", [] {}},
        {"another page between", [&] { open_page(*window, ctx, "sites"); }},
        {"the site chooser between", [&] { open_site_update(*window, ctx, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().set_update_title("Mon brouillon");
        ui().set_update_keywords("brouillon");
        c.leave();
        open_site_update(*window, ctx, 7);
        ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
        EXPECT_EQ(ui().update_title(), "Corvel Bakery");
        EXPECT_EQ(ui().update_keywords(), "bread, sourdough");
    }
}

// The cached site gives the form its address, title and description; the
// keywords wait for the service's details, which fill them whole.
TEST_F(UpdateForm, TheSiteKeywordsFillTheFormWholeAndAreCounted) {
    cached_sites().front().keywords_csv = "pain, levain";
    server.on("GET", "/sites/7",
              fakeapi::json(200, R"({"site":{"id":7,"url":"https://www.boulangerie-martin.fr","title":"Boulangerie Martin",)"
                                 R"("keywords_csv":"pain, levain;\nbrioche, ,croissant"},"engines":[],)"
                                 R"("keywords_min":10,"keywords_max":50})"));
    ui().set_update_keywords("ancien texte");
    ui().set_auto_update_keyword_count(2);
    open_site_update(*window, ctx, 7);
    EXPECT_EQ(ui().update_title(), "Boulangerie (cache)");
    EXPECT_EQ(ui().update_keywords(), "") << "not the cached site's keywords";
    EXPECT_EQ(ui().auto_update_keyword_count(), 0);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().update_form_loading(); }));
    EXPECT_EQ(ui().update_keywords(), "pain, levain;\nbrioche, ,croissant") << "the text kept as it is";
    EXPECT_EQ(ui().auto_update_keyword_count(), 4);
}

// A new site goes to the service with its title and description as the user
// typed them, blanks and line breaks kept; its address as the form's check
// read it, without the blanks around it.
TEST_F(UpdateForm, ANewSiteIsSentWithItsOwnTexts) {
    server.on("GET", "/engines",
              fakeapi::json(200, R"({"engines":[{"key":"google","label":"Google","geo":false,"available":true,)"
                                 R"("locked_reason":""}],"keywords_min":10,"keywords_max":50})"));
    server.on("POST", "/sites", fakeapi::json(200, R"({"ok":true,"idref":12,"temps_etape_ms":500})"));
    reset_new_site_form(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().new_site_engines().isEmpty(); }));
    new_site_url_edited(*window, "  https://www.atelier-corvel.fr ");
    ui().set_new_site_title("  Atelier Corvel  ");
    ui().set_new_site_description("Menuiserie sur mesure à Lyon.\n\nEscaliers et cuisines. ");
    new_site_keywords_edited(*window, QString::fromStdString(kTenKeywords));
    toggle_new_site_engine(*window, "google");
    submit_new_site(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return requests_to("/sites") == 1; }))
        << ui().new_site_problems().join(" | ").toStdString();
    nlohmann::json body;
    for (const fakeapi::Request& r : server.requests())
        if (r.path == "/sites" && r.method == "POST") body = nlohmann::json::parse(r.body);
    EXPECT_EQ(body["url"], "https://www.atelier-corvel.fr");
    EXPECT_EQ(body["title"], "  Atelier Corvel  ");
    EXPECT_EQ(body["description"], "Menuiserie sur mesure à Lyon.\n\nEscaliers et cuisines. ");
    ASSERT_TRUE(test::run_events_until([&] { return !ui().new_site_preparing(); }));
}
