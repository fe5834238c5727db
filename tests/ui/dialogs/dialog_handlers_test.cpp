// The window's dialog handlers: when the company-number prompt opens and
// what its save shows, the deletion of a site, the About card's links and
// the assistant conversation's actions: its links and buttons, the
// proposals put into the site forms, the lost question asked again and
// the questions offered per page.
#include <QSignalSpy>
#include <chrono>
#include <gtest/gtest.h>

#include "ui/window/app_window.h"
#include "app/logger.h"
#include "log_watch.h"
#include "chat/chat.h"
#include "test_support.h"
#include "text/i18n.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "ui/chat/assistant_proposals.h"
#include "ui/chat/assistant_results.h"
#include "ui/dialogs/dialog_handlers.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"
#include "offline_window.h"
#include "text/l10n_support.h"

using namespace pm;

namespace {

struct DialogFixture : test::OfflineWindowFixture {
    void SetUp() override {
        reset_company_lookup_form(ui);
        ui.set_delete_site_id(0);
        ui.set_delete_site_busy(false);
        ui.set_job_running(false);
        ui.set_job_finished(false);
        ui.set_job_kind(QString());
        ui.set_toast_text(QString());
        ui.set_ui_lang("fr");
    }
    void TearDown() override { SetUp(); }
};

NumeroProEtat prompt_state(bool ok, bool required) {
    NumeroProEtat s;
    s.ok = ok;
    s.required = required;
    s.title = "Votre numéro SIREN";
    s.intro = "Nous en avons besoin pour vos factures.";
    s.label = "SIREN";
    s.example = "123 456 789";
    s.button_save = "Enregistrer";
    s.button_later = "Plus tard";
    return s;
}

}  // namespace

TEST_F(DialogFixture, CompanyNumberPromptOpensOnlyWhenTheServiceAsks) {
    const struct { bool ok, required, current, opens; } cases[] = {
        {true, true, true, true},
        {true, false, true, false},
        {false, true, true, false},
        {false, false, true, false},
        {true, true, false, false},  // a reply of a session the window no longer shows
    };
    for (const auto& c : cases) {
        reset_company_lookup_form(ui);
        ui.set_company_number_title(QString());
        show_company_number_prompt(window, ctx, prompt_state(c.ok, c.required), c.current);
        EXPECT_EQ(ui.company_number_open(), c.opens) << c.ok << c.required << c.current;
        EXPECT_EQ(ui.company_number_title() == "Votre numéro SIREN", c.opens);
    }
    EXPECT_EQ(ui.company_number_step(), "form");
}

// Each of the service's nine texts lands in its own place, in the UI
// language, and the prompt opens on a fresh form.
TEST_F(DialogFixture, APromptOpensWithEachServiceTextInItsPlace) {
    NumeroProEtat s;
    s.ok = s.required = true;
    s.title = "grand titre";
    s.intro = "introduction";
    s.instruction = "consigne";
    s.label = "libellé";
    s.help = "aide";
    s.example = "exemple";
    s.later_info = "plus tard, info";
    s.button_save = "enregistrer";
    s.button_later = "Plus tard";
    ui.set_company_number_input("123");
    ui.set_company_number_error("ancienne erreur");
    ui.set_company_number_message("ancien message");
    ui.set_company_number_busy(true);
    ui.set_company_number_step("ok");
    set_current_lang("en");
    show_company_number_prompt(window, ctx, s, true);
    set_current_lang("fr");
    const struct {
        const char* what;
        QString shown;
        const char* want;
    } cases[] = {
        {"title", ui.company_number_title(), "grand titre"},
        {"intro", ui.company_number_intro(), "introduction"},
        {"instruction", ui.company_number_instruction(), "consigne"},
        {"label", ui.company_number_label(), "libellé"},
        {"help", ui.company_number_help(), "aide"},
        {"example", ui.company_number_example(), "exemple"},
        {"later info", ui.company_number_later_info(), "plus tard, info"},
        {"save button", ui.company_number_save_text(), "enregistrer"},
        {"later button", ui.company_number_later_text(), "Later"},
        {"input", ui.company_number_input(), ""},
        {"error", ui.company_number_error(), ""},
        {"message", ui.company_number_message(), ""},
        {"step", ui.company_number_step(), "form"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, QString::fromUtf8(c.want)) << c.what;
    EXPECT_FALSE(ui.company_number_busy());
    EXPECT_TRUE(ui.company_number_open());
}

TEST_F(DialogFixture, AnUnreadPromptStateShowsNothingAndIsLogged) {
    start_logging();  // into the test program's private configuration folder
    const test::LogWatch log;
    show_company_number_prompt(window, ctx, ApiResult<NumeroProEtat>(ApiNetworkError{"délai dépassé"}), true);
    EXPECT_FALSE(ui.company_number_open());
    EXPECT_TRUE(ui.toast_text().isEmpty());
    EXPECT_EQ(log.lines_starting("INFO numéro d'entreprise"),
              std::vector<std::string>{"INFO numéro d'entreprise: état non lu"});
}

TEST_F(DialogFixture, AnOpenPromptIsNeverRefilled) {
    show_company_number_prompt(window, ctx, prompt_state(true, true), true);
    ui.set_company_number_input("552 100 554");
    NumeroProEtat second = prompt_state(true, true);
    second.title = "Autre titre";
    show_company_number_prompt(window, ctx, second, true);
    EXPECT_EQ(ui.company_number_title(), "Votre numéro SIREN");
    EXPECT_EQ(ui.company_number_input(), "552 100 554") << "what the user typed stays";
}

TEST_F(DialogFixture, LaterClosesThePromptForThisRunUnlessASaveRuns) {
    show_company_number_prompt(window, ctx, prompt_state(true, true), true);
    ui.set_company_number_busy(true);
    dismiss_company_prompt(ui);
    EXPECT_TRUE(ui.company_number_open()) << "a save under way keeps the prompt";
    EXPECT_FALSE(ui_thread_state().company_prompt_dismissed);
    ui.set_company_number_busy(false);
    ui.set_company_number_input("552");
    dismiss_company_prompt(ui);
    EXPECT_FALSE(ui.company_number_open());
    EXPECT_EQ(ui.company_number_input(), "");
    EXPECT_TRUE(ui_thread_state().company_prompt_dismissed);
    ui_thread_state().company_prompt_dismissed = false;
}

TEST_F(DialogFixture, AFailedPromptReadShowsNothing) {
    show_company_number_prompt(window, ctx, ApiNetworkError{"délai dépassé"}, true);
    EXPECT_FALSE(ui.company_number_open());
}

TEST_F(DialogFixture, SaveVerdicts) {
    const struct {
        ApiResult<NumeroProReponse> result;
        const char* step;
        const char* error;
        const char* success;
        bool reloads_account;
    } cases[] = {
        {NumeroProReponse{true, "ok", "Numéro enregistré, merci."}, "ok", "", "Numéro enregistré, merci.", true},
        {NumeroProReponse{false, "invalide", "Ce numéro n'est pas valide."}, "form", "Ce numéro n'est pas valide.", "",
         false},
        {NumeroProReponse{}, "form", "", "", false},
    };
    for (const auto& c : cases) {
        show_company_number_prompt(window, ctx, prompt_state(true, true), true);
        ui.set_company_number_busy(true);
        ui.set_account_error("ancienne erreur");  // a reload of the account clears it at once
        show_company_number_saved(window, ctx, c.result, true);
        EXPECT_FALSE(ui.company_number_busy());
        EXPECT_EQ(ui.company_number_step(), c.step);
        EXPECT_EQ(ui.company_number_error(), c.error);
        EXPECT_EQ(ui.company_number_message(), c.success);
        EXPECT_EQ(ui.account_error().isEmpty(), c.reloads_account);
        reset_company_lookup_form(ui);
    }
    ui.set_account_error(QString());
}

TEST_F(DialogFixture, SaveVerdictAfterTheCloseIsDropped) {
    show_company_number_prompt(window, ctx, prompt_state(true, true), true);
    ui.set_company_number_busy(true);
    reset_company_lookup_form(ui);
    show_company_number_saved(window, ctx, NumeroProReponse{false, "", "refusé"}, true);
    EXPECT_FALSE(ui.company_number_busy());
    EXPECT_EQ(ui.company_number_error(), "");
    EXPECT_FALSE(ui.company_number_open());
}

TEST_F(DialogFixture, SaveNeedsANumberAndOneAtATime) {
    show_company_number_prompt(window, ctx, prompt_state(true, true), true);
    for (const char* typed : {"", "   ", "\t\n"}) {
        ui.set_company_number_input(typed);
        submit_company_number(window, ctx);
        EXPECT_FALSE(ui.company_number_busy()) << "blank: nothing sent";
    }
    ui.set_company_number_input("552 100 554");
    ui.set_company_number_busy(true);
    ui.set_company_number_error("ancienne erreur");
    submit_company_number(window, ctx);
    EXPECT_EQ(ui.company_number_error(), "ancienne erreur") << "a save already runs: nothing changes";
}

TEST_F(DialogFixture, ClosingThePromptEmptiesItsForm) {
    show_company_number_prompt(window, ctx, prompt_state(true, true), true);
    ui.set_company_number_input("123");
    ui.set_company_number_error("erreur");
    ui.set_company_number_step("ok");
    reset_company_lookup_form(ui);
    EXPECT_FALSE(ui.company_number_open());
    EXPECT_EQ(ui.company_number_input(), "");
    EXPECT_EQ(ui.company_number_error(), "");
    EXPECT_EQ(ui.company_number_step(), "form");
}

TEST_F(DialogFixture, SiteDeletionRequestRecordsTheSite) {
    request_site_deletion(window, -4, "exemple.fr");
    EXPECT_EQ(ui.delete_site_id(), -4);
    EXPECT_EQ(ui.delete_site_label(), "exemple.fr");
}

TEST_F(DialogFixture, SiteDeletionRefusedWhileASiteJobRuns) {
    // What counts is the running flag and the kind alone.
    const struct { bool running, finished; const char* kind; bool refused; } cases[] = {
        {true, false, "new", true},
        {true, false, "update", true},
        {true, true, "new", true},
        {false, true, "update", false},
        {false, false, "update", false},
        {true, false, "ping", false},
        {true, false, "New", false},
    };
    for (const auto& c : cases) {
        ui.set_job_running(c.running);
        ui.set_job_finished(c.finished);
        ui.set_job_kind(c.kind);
        ui.set_toast_text(QString());
        ui.set_delete_site_busy(false);
        request_site_deletion(window, 7, "exemple.fr");
        confirm_site_deletion(window, ctx);
        EXPECT_EQ(ui.delete_site_id(), c.refused ? 0 : 7) << c.kind;
        EXPECT_EQ(ui.delete_site_busy(), !c.refused) << "the request is under way";
        EXPECT_EQ(ui.toast_text(), c.refused ? "Suppression impossible pendant un traitement en cours. Attendez "
                                                  "la fin, puis réessayez."
                                                : "");
    }
}

TEST_F(DialogFixture, SiteDeletionConfirmIgnoredWithoutSiteOrWhileBusy) {
    ui.set_job_running(true);
    ui.set_job_kind("new");
    confirm_site_deletion(window, ctx);
    EXPECT_EQ(ui.toast_text(), "") << "no pending site: nothing at all";
    request_site_deletion(window, 7, "exemple.fr");
    ui.set_delete_site_busy(true);
    confirm_site_deletion(window, ctx);
    EXPECT_EQ(ui.delete_site_id(), 7) << "a deletion already runs";
    EXPECT_EQ(ui.toast_text(), "");
}

// A deleted site leaves the kept list and the page at once: no new list is
// fetched for it; a failure keeps the list as it was.
TEST_F(DialogFixture, SiteDeletedClosesTheQuestionAndLeavesTheKeptList) {
    const struct { ApiResult<OkResponse> result; const char* kind; std::vector<int> kept; bool dashboard; } cases[] = {
        {OkResponse{true}, "success", {3}, true},
        {ApiNetworkError{"hors ligne"}, "error", {7, 3, 7}, false},
    };
    for (const auto& c : cases) {
        cached_sites().clear();
        for (int id : {7, 3, 7}) {
            SiteItem site;
            site.id = id;
            site.url = "https://site-" + std::to_string(id) + ".fr";
            cached_sites().push_back(site);
        }
        ui.set_current_page("sites");
        ui.set_sites_search("");
        ui.set_sites_filter("all");
        ui.set_sites_total(3);
        request_site_deletion(window, 7, "exemple.fr");
        ui.set_delete_site_busy(true);
        QSignalSpy sites(&ui, &UiState::refresh_sites_list);
        QSignalSpy dashboard(&ui, &UiState::refresh_dashboard);
        show_site_deleted(window, ctx, 7, c.result, true);
        EXPECT_EQ(ui.delete_site_id(), 0);
        EXPECT_FALSE(ui.delete_site_busy());
        EXPECT_EQ(ui.toast_kind(), c.kind);
        std::vector<int> kept;
        for (const SiteItem& site : cached_sites()) kept.push_back(site.id);
        EXPECT_EQ(kept, c.kept) << c.kind;
        if (c.dashboard) {
            EXPECT_EQ(ui.sites_total(), 1);
            ASSERT_EQ(ui.visible_sites().size(), 1);
            EXPECT_EQ(ui.visible_sites().at(0).toMap().value("id").toInt(), 3);
        }
        EXPECT_EQ(sites.count(), 0) << "the kept list is enough";
        EXPECT_EQ(dashboard.count(), c.dashboard ? 1 : 0);
    }
    cached_sites().clear();
    ui.set_visible_sites({});
}

TEST_F(DialogFixture, AboutLinksFollowTheLanguage) {
    const struct { const char* lang; const char* site; const char* mail; } cases[] = {
        {"fr", "pivomark.fr", "mailto:contact@pivomark.fr"},
        {"en", "quillstone.com", "mailto:contact@quillstone.com"},
        {"he", "quillstone.com", "mailto:contact@quillstone.com"},
    };
    for (const auto& c : cases) {
        ui.set_ui_lang(c.lang);
        refresh_about_links(ui);
        EXPECT_TRUE(ui.about_site_url().startsWith("https://")) << c.lang;
        EXPECT_TRUE(ui.about_site_url().contains(c.site)) << c.lang;
        EXPECT_EQ(ui.about_contact_link(), c.mail) << c.lang;
    }
}

// The web-site row opens the French brand's site, as brand.json sets it,
// whatever the language; the row's value is the language's brand's host.
TEST_F(DialogFixture, AboutSiteRowOpensTheFrenchBrandsSiteAsConfigured) {
    const struct {
        const char* what;
        const char* brand_json;
        const char* lang;
        const char* shown;
        const char* opened;
    } cases[] = {
        {"built-in, French", nullptr, "fr", "https://www.pivomark.fr", "https://www.pivomark.fr"},
        {"built-in, German", nullptr, "de", "https://www.quillstone.com", "https://www.pivomark.fr"},
        {"both sites set, French", R"({"fr": {"site": "https://pivo.example/"}, "default": {"site": "https://qs.example"}})",
         "fr", "https://pivo.example", "https://pivo.example"},
        {"both sites set, German", R"({"fr": {"site": "https://pivo.example/"}, "default": {"site": "https://qs.example"}})",
         "de", "https://qs.example", "https://pivo.example"},
        {"French site without its scheme", R"({"fr": {"site": "pivo.example"}})", "en", "https://www.quillstone.com",
         "https://pivo.example"},
        {"French site over http", R"({"fr": {"site": "http://pivo.example"}})", "fr", "http://pivo.example",
         "https://pivo.example"},
    };
    for (const auto& c : cases) {
        test::BrandPlaces places;
        if (c.brand_json) places.in_config_folder(c.brand_json);
        ui.set_ui_lang(c.lang);
        refresh_about_links(ui);
        EXPECT_EQ(ui.about_site_url().toStdString(), c.shown) << c.what;
        EXPECT_EQ(ui.about_site_link().toStdString(), c.opened) << c.what;
    }
    refresh_about_links(ui);
}

TEST(AssistantReload, DueOnlyWhenTheCopyIsMoreThanFifteenSecondsOld) {
    const struct {
        std::optional<std::int64_t> loaded_at;
        std::int64_t now;
        bool due;
    } cases[] = {
        {std::nullopt, 5, true},  // never loaded
        {100'000, 110'000, false},
        {100'000, 115'000, false},  // exactly 15 s: still recent
        {100'000, 115'001, true},
        {100'000, 99'000, false},  // the clock reads earlier
    };
    for (const auto& c : cases)
        EXPECT_EQ(conversation_reload_due(c.loaded_at, c.now), c.due) << c.now;
}

TEST_F(DialogFixture, AssistantLinks) {
    const struct {
        const char* target;
        const char* app_link;  // the app page opened, or nullptr
        const char* browser;   // the link opened outside, or nullptr
        bool closes_panel;
    } cases[] = {
        {"  https://www.pivomark.fr/blog  ", nullptr, "https://www.pivomark.fr/blog", false},
        {"https://www.pivomark.fr/logiciel.php?action=seostats&x=1", "seostats&x=1", nullptr, true},
        {"HTTPS://WWW.PIVOMARK.FR/LOGICIEL.HTML?ACTION=PING", "menu", nullptr, true},
        {"http://exemple.fr", nullptr, nullptr, false},
        {"javascript:alert(1)", nullptr, nullptr, false},
        {"tel:+33185000000", nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        ui.set_assistant_open(true);
        QSignalSpy app(&ui, &UiState::open_app_link);
        QSignalSpy browser(&ui, &UiState::open_url);
        follow_assistant_link(window, c.target);
        ASSERT_EQ(app.count(), c.app_link ? 1 : 0) << c.target;
        if (c.app_link) EXPECT_EQ(app.at(0).at(0).toString(), c.app_link);
        ASSERT_EQ(browser.count(), c.browser ? 1 : 0) << c.target;
        if (c.browser) EXPECT_EQ(browser.at(0).at(0).toString(), c.browser);
        EXPECT_EQ(ui.assistant_open(), !c.closes_panel) << c.target;
    }
    EXPECT_EQ(ui.toast_text(), "Appelez-nous au 0185000000 (du lundi au vendredi, 9h30 – 18h00).");
    ui.set_assistant_open(false);
}

// A proposal goes into the field it names on the form on screen; keywords
// given to add join those typed, without repeats.
TEST_F(DialogFixture, AssistantProposalsFillTheOpenForm) {
    const struct {
        const char* page;
        const char* key;
        const char* mode;
        const char* value;
        bool applied;
        const char* title;
        const char* keywords;
        const char* url;
    } cases[] = {
        {"add", "sites_titre", "replace", "Boulangerie Corvel", true, "Boulangerie Corvel", "pain, levain", ""},
        {"add", "titre", "", "Boulangerie Corvel", true, "Boulangerie Corvel", "pain, levain", ""},
        {"add", "sites_keywords", "add", "Levain, viennoiserie", true, "", "pain, levain, viennoiserie", ""},
        {"add", "keywords", "replace", "gâteau", true, "", "gâteau", ""},
        {"add", "sites_url", "replace", "https://corvel.fr", true, "", "pain, levain", "https://corvel.fr"},
        {"update", "sites_titre", "replace", "Corvel", true, "Corvel", "pain, levain", ""},
        {"update", "sites_keywords", "add", "pain, brioche", true, "", "pain, levain, brioche", ""},
        {"update", "sites_url", "replace", "https://corvel.fr", false, "", "pain, levain", ""},
        {"add", "title", "replace", "Corvel", false, "", "pain, levain", ""},
        {"dashboard", "sites_description", "replace", "Corvel", false, "", "pain, levain", ""},
    };
    ui.set_update_site_id(7);
    for (const auto& c : cases) {
        const bool add = std::string_view(c.page) == "add";
        ui.set_current_page(c.page);
        ui.set_new_site_title(QString());
        ui.set_update_title(QString());
        ui.set_new_site_url(QString());
        ui.set_update_url(QString());
        ui.set_new_site_keywords("pain, levain");
        ui.set_update_keywords("pain, levain");
        EXPECT_EQ(apply_site_form_proposal(window, c.key, c.value, c.mode).applied, c.applied) << c.page << " " << c.key;
        EXPECT_EQ(add ? ui.new_site_title() : ui.update_title(), c.title) << c.page << " " << c.key;
        EXPECT_EQ(add ? ui.new_site_keywords() : ui.update_keywords(), c.keywords) << c.page << " " << c.key;
        EXPECT_EQ(add ? ui.new_site_url() : ui.update_url(), c.url) << c.page << " " << c.key;
    }
    // A value goes in as written, even one that reads like a text of the
    // program's own catalogue.
    set_current_lang("en");
    ui.set_current_page("add");
    EXPECT_TRUE(apply_site_form_proposal(window, "titre", "Tableau de bord", "replace").applied);
    set_current_lang("fr");
    EXPECT_EQ(ui.new_site_title(), "Tableau de bord");
    // While the update page still asks which site, its fields are out of
    // sight: nothing is written there.
    ui.set_current_page("update");
    ui.set_update_site_id(0);
    ui.set_update_title("Ancien");
    EXPECT_FALSE(apply_site_form_proposal(window, "titre", "Corvel", "replace").applied);
    EXPECT_EQ(ui.update_title(), "Ancien");
    ui.set_update_site_id(7);
    EXPECT_TRUE(apply_site_form_proposal(window, "titre", "Corvel", "replace").applied);
    EXPECT_EQ(ui.update_title(), "Corvel");
    ui.set_update_site_id(0);
    ui.set_current_page("dashboard");
}

TEST_F(DialogFixture, AssistantQuestionsTellThePageAndItsSite) {
    const std::string base = "https://www.pivomark.fr/logiciel.html?action=";
    const struct {
        const char* page;
        const char* subpage;
        int site_id;
        const char* url;
        std::string context;
    } cases[] = {
        {"update", "config", 7, "https://corvel.fr/pain bio?x=1&y=é",
         base + "majupdate&url=https%3A%2F%2Fcorvel.fr%2Fpain%20bio%3Fx%3D1%26y%3D%C3%A9"},
        {"update", "config", 7, "", base + "majupdate"},
        {"update", "manual", 7, "https://corvel.fr", base + "mettreajourunreferencement&id=7"},
        {"update", "manual", 0, "", base + "mettreajourunreferencement"},
        {"sites", "manual", 7, "https://corvel.fr", base + "vosreferencements"},
    };
    for (const auto& c : cases) {
        ui.set_current_page(c.page);
        ui.set_current_subpage(c.subpage);
        ui.set_update_site_id(c.site_id);
        ui.set_update_url(c.url);
        EXPECT_EQ(assistant_page_context(ui), c.context) << c.page << " " << c.subpage;
    }
    ui.set_current_subpage("manual");
    ui.set_update_site_id(0);
    ui.set_update_url(QString());
    ui.set_current_page("dashboard");
}

TEST_F(DialogFixture, AssistantAppliesEveryProposalOfTheLastAnswer) {
    ChatState& chat = chat_state();
    chat.messages = {{"bot", "", "[PREFILL:sites_titre:Ancien titre]", 3, 0},
                     {"user", "10:00", "Optimise tout", 4, 0},
                     {"bot", "10:01",
                      "<p>Voici :</p>[PREFILL:sites_titre:Corvel Lyon]\n[PREFILL_ADD:sites_keywords:brioche, Pain]"
                      "[ACTION:applyall:✅ Tout appliquer:#applyall]"
                      // shown as code, so no proposal of the answer
                      "<code>[PREFILL:sites_titre:Faux titre]</code>",
                      5, 0}};
    const struct {
        const char* page;
        const char* target;
        const char* title;
        const char* toast;
    } cases[] = {
        {"update", " applyALL ", "Corvel Lyon", "Toutes les propositions ont été appliquées au formulaire."},
        {"add", "#applyall", "Corvel Lyon", "Toutes les propositions ont été appliquées au formulaire."},
        {"dashboard", "#applyall", "",
         "Ouvrez le formulaire du site (Ajouter / Mettre à jour) pour appliquer ces propositions."},
        {"update", "#APPLYALL", "", ""},
    };
    ui.set_update_site_id(7);
    for (const auto& c : cases) {
        ui.set_current_page(c.page);
        ui.set_new_site_title(QString());
        ui.set_update_title(QString());
        ui.set_update_keywords("pain");
        ui.set_new_site_keywords("pain");
        ui.set_toast_text(QString());
        follow_assistant_link(window, c.target);
        EXPECT_EQ(ui.toast_text(), c.toast) << c.page << " " << c.target;
        const bool add = std::string_view(c.page) == "add";
        EXPECT_EQ(add ? ui.new_site_title() : ui.update_title(), c.title) << c.page;
        if (*c.title) EXPECT_EQ(add ? ui.new_site_keywords() : ui.update_keywords(), "pain, brioche") << c.page;
    }
    // What could not go in is said, never reported as applied: keywords past
    // the pack's limit stay out, the update form takes no address.
    chat.messages.back().content =
        "[PREFILL:sites_url:https://corvel.fr][PREFILL_ADD:sites_keywords:brioche, croissant, baguette]";
    const struct {
        const char* page;
        int max;
        const char* keywords;
        const char* toast;
        const char* kind;
    } limited[] = {
        {"add", 4, "pain, brioche, croissant, baguette", "Toutes les propositions ont été appliquées au formulaire.",
         "success"},
        {"add", 2, "pain, brioche",
         "Propositions appliquées au formulaire : 2 sur 2. Mots-clés non ajoutés (limite de votre pack : 2) : 2.",
         "info"},
        {"update", 4, "pain, brioche, croissant, baguette", "Propositions appliquées au formulaire : 1 sur 2.", "info"},
        {"update", 3, "pain, brioche, croissant",
         "Propositions appliquées au formulaire : 1 sur 2. Mots-clés non ajoutés (limite de votre pack : 3) : 1.",
         "info"},
    };
    for (const auto& c : limited) {
        ui.set_current_page(c.page);
        ui.set_keywords_max(c.max);
        ui.set_update_keywords("pain");
        ui.set_new_site_keywords("pain");
        follow_assistant_link(window, "#applyall");
        const bool add = std::string_view(c.page) == "add";
        EXPECT_EQ(add ? ui.new_site_keywords() : ui.update_keywords(), c.keywords) << c.page << " " << c.max;
        EXPECT_EQ(ui.toast_text(), c.toast) << c.page << " " << c.max;
        EXPECT_EQ(ui.toast_kind(), c.kind) << c.page << " " << c.max;
    }
    // One proposal on its own says the same.
    ui.set_current_page("add");
    ui.set_keywords_max(2);
    ui.set_new_site_keywords("pain");
    apply_assistant_proposal(window, "sites_keywords", "brioche, croissant", "add");
    EXPECT_EQ(ui.new_site_keywords(), "pain, brioche");
    EXPECT_EQ(ui.toast_text(), "Appliqué au formulaire. Mots-clés non ajoutés (limite de votre pack : 2) : 1.");
    ui.set_keywords_max(10);
    chat.messages = {{"user", "10:00", "Optimise tout", 4, 0}};
    ui.set_toast_text(QString());
    follow_assistant_link(window, "#applyall");
    EXPECT_EQ(ui.toast_text(), "") << "no answer, nothing to apply and nothing said";
    ui.set_update_site_id(0);
    ui.set_current_page("dashboard");
    reset_chat(ui);
}

TEST_F(DialogFixture, AssistantLostAnswerIsAskedAgain) {
    ChatState& chat = chat_state();
    chat.loaded = true;
    chat.messages = {{"bot", "", "Bonjour", 0, 0}};
    ui.set_current_page("dashboard");
    render_conversation(ui, chat);
    EXPECT_EQ(ui.assistant_suggestions().size(), 3) << "offered before the first question";
    stage_lost_answer(window);
    ASSERT_EQ(chat.messages.size(), 3u);
    EXPECT_EQ(chat.messages[1].time, chat.messages[2].time);
    EXPECT_EQ(ui.assistant_failed_question(), "Combien de temps pour être visible sur Google ?");
    EXPECT_TRUE(ui.assistant_suggestions().isEmpty()) << "a question was asked";

    ui.set_assistant_busy(true);
    retry_failed_question(window, ctx);
    EXPECT_EQ(chat.messages.size(), 3u) << "nothing while an answer is awaited";
    EXPECT_FALSE(ui.assistant_failed_question().isEmpty());

    ui.set_assistant_busy(false);
    retry_failed_question(window, ctx);
    ASSERT_EQ(chat.messages.size(), 2u) << "the failure text and the question replaced by the question sent again";
    EXPECT_EQ(chat.messages[1].role, "user");
    EXPECT_EQ(chat.messages[1].content, "Combien de temps pour être visible sur Google ?");
    EXPECT_TRUE(ui.assistant_busy());
    EXPECT_TRUE(ui.assistant_failed_question().isEmpty());
    reset_chat(ui);
}

// The user's own words are shown as typed, whatever language they are in;
// the question the program asks in the user's place is in the UI language,
// and the retry sends that same question.
TEST_F(DialogFixture, AssistantShowsTheUsersWordsAsTyped) {
    ChatState& chat = chat_state();
    chat.loaded = true;
    // A question equal to one of the program's texts stays as typed, in
    // its bubble and in its copy; the same words as an answer are
    // translated.
    chat.messages = {{"user", "10:00", "Merci !", 1, 0}, {"bot", "10:00", "Merci !", 2, 0}};
    set_current_lang("de");
    render_conversation(ui, chat);
    set_current_lang("fr");
    const char* shown[] = {"Merci !", "Danke!"};
    ASSERT_EQ(ui.assistant_messages_list().rows().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const AssistantMessageRow& row = ui.assistant_messages_list().rows()[i];
        EXPECT_EQ(ss(row.text), shown[i]) << i;
        ASSERT_EQ(row.blocks.size(), 1) << i;
        EXPECT_EQ(ss(row.blocks[0].toMap().value("text").toString()), shown[i]) << i;
    }
    chat.messages = {{"user", "10:00", "Tableau de bord", 1, 0}};
    set_current_lang("en");
    render_conversation(ui, chat);
    ASSERT_EQ(ui.assistant_messages_list().rows().size(), 1u);
    EXPECT_EQ(ui.assistant_messages_list().rows()[0].text, "Tableau de bord");
    stage_lost_answer(window);
    set_current_lang("fr");
    const auto& rows = ui.assistant_messages_list().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text, "How long until I show up on Google?");
    EXPECT_EQ(ui.assistant_failed_question(), "How long until I show up on Google?");
    retry_failed_question(window, ctx);
    ASSERT_EQ(chat.messages.size(), 2u) << "the question sent again replaces the one that was lost";
    EXPECT_EQ(chat.messages.back().content, "How long until I show up on Google?");
    reset_chat(ui);

    // A typed question that reads like a text of the program is offered
    // again, and sent again, as typed; once.
    chat.loaded = true;
    chat.messages = {{"user", "10:00", "Bonjour", 0, 0}};
    set_current_lang("en");
    ui.set_assistant_busy(true);
    on_chat_answer(window, ctx, chat.generation, "Bonjour", ApiNetworkError{"hors ligne"}, false);
    EXPECT_EQ(ui.assistant_failed_question(), "Bonjour");
    retry_failed_question(window, ctx);
    set_current_lang("fr");
    ASSERT_EQ(chat.messages.size(), 1u) << "the lost question is replaced, not shown twice";
    EXPECT_EQ(chat.messages[0].content, "Bonjour");
    reset_chat(ui);
}

TEST_F(DialogFixture, AssistantSuggestionsFollowThePage) {
    ChatState& chat = chat_state();
    chat.messages = {{"bot", "", "Bonjour", 0, 0}};
    // The questions read in the UI language.
    const struct {
        const char* page;
        const char* lang;
        int keywords_min;
        int count;
        const char* last;
    } cases[] = {
        {"add", "fr", 5, 4, "Génère 5 mots-clés"},
        {"add", "fr", 0, 4, "Génère 1 mots-clés"},
        {"add", "de", 3, 4, "Erstelle 3 Keywords"},
        {"update", "fr", 10, 4, "Réécris ma description"},
        {"seostats", "fr", 10, 3, "Analyser une autre URL"},
        {"seostats", "ja", 10, 3, "別のURLを分析"},
        {"emails", "fr", 10, 3, "Mettre à jour mon référencement"},
        {"emails", "en", 10, 3, "Update my listing"},
        {"support", "fr", 10, 3, "Appeler le 01 99 00 42 42"},
        {"support", "en", 10, 3, "Call 01 99 00 42 42"},
        {"support", "ja", 10, 3, "01 99 00 42 42に電話する"},
    };
    for (const auto& c : cases) {
        set_current_lang(c.lang);
        ui.set_current_page(c.page);
        ui.set_keywords_min(c.keywords_min);
        render_conversation(ui, chat);
        ASSERT_EQ(ui.assistant_suggestions().size(), c.count) << c.page << " " << c.lang;
        EXPECT_EQ(ui.assistant_suggestions().last(), c.last) << c.page << " " << c.lang;
    }
    set_current_lang("fr");
    ui.set_keywords_min(10);
    ui.set_current_page("dashboard");
    reset_chat(ui);
}

// The questions offered and the conversation shown take a new language at
// once, from the conversation held.
TEST_F(DialogFixture, AssistantSuggestionsFollowALanguageChange) {
    ChatState& chat = chat_state();
    chat.messages = {{"bot", "", "Bonjour", 0, 0}};
    set_current_lang("fr");
    ui.set_current_page("support");
    render_conversation(ui, chat);
    ASSERT_EQ(ui.assistant_suggestions(), (QStringList{"Problème technique urgent", "Délai de réponse du support ?",
                                                       "Appeler le 01 99 00 42 42"}));
    switch_ui_language(window, "en");
    EXPECT_EQ(ui.assistant_suggestions(),
              (QStringList{"Urgent technical problem", "How quickly does support reply?", "Call 01 99 00 42 42"}));
    switch_ui_language(window, "fr");
    ui.set_current_page("dashboard");
    reset_chat(ui);
}

TEST_F(DialogFixture, AssistantEditTakesOnlyKnownQuestions) {
    ChatState& chat = chat_state();
    chat.messages = {{"user", "10:00", "Première question", 10, 0}, {"bot", "", "Réponse", 11, 0},
                     {"user", "10:01", "Deuxième question", 2, 0}, {"user", "10:02", "Pas encore envoyée", 0, 0}};
    // By the service's id of the question, wherever it stands in the list.
    const struct { int id; int edit_id; const char* input; } cases[] = {
        {10, 10, "Première question"}, {2, 2, "Deuxième question"}, {11, 0, ""}, {0, 0, ""}, {-1, 0, ""}, {3, 0, ""},
    };
    for (const auto& c : cases) {
        ui.set_assistant_edit_message_id(0);
        ui.set_assistant_input(QString());
        begin_message_edit(window, c.id);
        EXPECT_EQ(ui.assistant_edit_message_id(), c.edit_id) << c.id;
        EXPECT_EQ(ui.assistant_input(), c.input) << c.id;
    }
    // In another language the question comes back as the user wrote it,
    // even when the tables hold its words.
    chat.messages = {{"user", "10:00", "Comment choisir mes mots-clés ?", 12, 0}};
    set_current_lang("de");
    begin_message_edit(window, 12);
    set_current_lang("fr");
    EXPECT_EQ(ui.assistant_input(), "Comment choisir mes mots-clés ?");
    reset_chat(ui);
}

// The answers the tables hold whole (the welcomes, the lost connection,
// the failed answer with the support line) are translated once: their blocks are not looked up a second time.
// A rating is the answer's id and 1 or -1; any other score, an id of the
// user's own question or an answer without an id (a lost one) records nothing.
TEST_F(DialogFixture, AssistantRatesOnlyAnAnswerUpOrDown) {
    ChatState& chat = chat_state();
    const struct { int id; int score; int recorded; } cases[] = {
        {11, 1, 1}, {11, -1, -1}, {11, 0, 5}, {11, 2, 5}, {11, -2, 5}, {10, 1, 5}, {0, 1, 5},
    };
    for (const auto& c : cases) {
        chat.messages = {{"user", "10:00", "Question", 10, 0}, {"bot", "", "Réponse", 11, 5}};
        send_message_feedback(window, ctx, c.id, c.score);
        EXPECT_EQ(chat.messages[1].feedback, c.recorded) << c.id << " " << c.score;
        EXPECT_EQ(chat.messages[0].feedback, 0) << c.id << " " << c.score;
    }
    reset_chat(ui);
}

TEST_F(DialogFixture, AssistantAnswersHeldWholeAreTranslatedOnce) {
    start_logging();  // into the test program's private configuration folder
    const test::LogWatch log;
    test::ScopedEnv report(REPORT_UNTRANSLATED_ENV, "1");
    ChatState& chat = chat_state();
    chat.messages = {{"bot", "", std::string(welcome_text(true)), 0, 0},
                     {"bot", "", std::string(welcome_text(false)), 0, 0},
                     {"bot", "", lost_connection_answer().text, 0, 0},
                     {"bot", "", read_chat_answer(nlohmann::json::object()).text, 0, 0}};
    for (const char* lang : {"de", "ja", "he"}) {
        set_current_lang(lang);
        render_conversation(ui, chat);
        const auto& rows = ui.assistant_messages_list().rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const AssistantMessageRow& row = rows[i];
            EXPECT_FALSE(row.text.contains("Bonjour") || row.text.contains("Connexion") || row.text.contains("Désolé"))
                << lang << " " << ss(row.text);
            if (i >= 2) EXPECT_TRUE(row.text.contains("01 99 00 42 42")) << lang << " " << ss(row.text);
        }
    }
    set_current_lang("fr");
    EXPECT_EQ(log.lines_starting("WARN " + std::string(UNTRANSLATED_REPORT_PREFIX)), std::vector<std::string>{});
    reset_chat(ui);
}

TEST_F(DialogFixture, AssistantConversationShownAsPlainText) {
    ChatState& chat = chat_state();
    chat.messages = {{"bot", "", std::string(welcome_text(false)), 0, 0},
                     {"user", "10:00", "<b>moi</b>", 0, 0},
                     {"bot", "10:01", "Oui<br>Non", 5, 1},
                     {"user", "10:02", " [BAR:SEO:80] et [PREFILL:titre:x]\n", 0, 0}};
    ui.set_ui_lang("en");
    render_conversation(ui, chat);
    const auto& rows = ui.assistant_messages_list().rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].role, "bot");
    EXPECT_FALSE(rows[0].text.contains("<strong>")) << rows[0].text.toStdString();
    EXPECT_EQ(rows[1].role, "user");
    EXPECT_EQ(rows[1].text, "<b>moi</b>") << "the user's words exactly as typed";
    EXPECT_EQ(rows[2].text, "Oui Non") << "an answer's copy is its words on one line";
    EXPECT_EQ(rows[2].feedback, 1);
    // A user's message is one text block of its words as typed: no marker
    // in it becomes a bar or a proposal.
    for (int i : {1, 3}) {
        ASSERT_EQ(rows[i].blocks.size(), 1) << i;
        const QVariantMap block = rows[i].blocks[0].toMap();
        EXPECT_EQ(block.value("kind").toString(), "text") << i;
        EXPECT_EQ(ss(block.value("text").toString()), chat.messages[static_cast<size_t>(i)].content) << i;
    }
    reset_chat(ui);
    EXPECT_TRUE(ui.assistant_messages_list().rows().empty());
}

// An answer's headings, list items, code and table rows come as blocks of
// their own; the program's own texts among them are shown in the UI
// language, cell by cell in a table, code, paths and numbers never.
TEST_F(DialogFixture, AssistantAnswersComeAsTranslatedBlocks) {
    ChatState& chat = chat_state();
    const std::string item = "raccourcir le titre à 60 caractères maximum ;";
    chat.messages = {{"bot", "10:01",
                      "<h3>Détail du score</h3><ul><li>" + item + "</li><li>Garder <b>Corvel</b></li></ul><code>" + item +
                          "</code><table><tr><th>À corriger</th><th>Contenu</th></tr>"
                          "<tr><td>/commander</td><td>64</td><td>Garder Corvel</td></tr></table>",
                      5, 0}};
    set_current_lang("en");
    render_conversation(ui, chat);
    set_current_lang("fr");
    const auto& rows = ui.assistant_messages_list().rows();
    ASSERT_EQ(rows.size(), 1u);
    std::vector<std::string> blocks;
    for (const QVariant& b : rows[0].blocks) {
        const QVariantMap m = b.toMap();
        blocks.push_back(ss(m["kind"].toString()) + "|" + ss(m["text"].toString()) + "|" +
                         ss(m["markdown"].toString()));
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"h|Score breakdown|Score breakdown",
                                                "li|shorten the title to 60 characters at most;|"
                                                "shorten the title to 60 characters at most;",
                                                "li|Garder Corvel|Garder Corvel",
                                                "code|" + item + "|" + item,
                                                "row|To fix  \u00B7  Content|To fix \u00A0\u00B7 \u00A0Content",
                                                "row|/commander  \u00B7  64  \u00B7  Garder Corvel|"
                                                "/commander \u00A0\u00B7 \u00A064 \u00A0\u00B7 \u00A0Garder Corvel"}));
    reset_chat(ui);
}

// The copy of an answer is the text it shows, on one line: the program's
// own texts in the UI language, the service's own words as sent.
TEST_F(DialogFixture, AssistantAnswerCopiedAsItReads) {
    const struct {
        const char* content;
        const char* copy;
    } cases[] = {
        {"<p>Connexion</p><p>Journal en direct</p>", "Anmelden Live-Protokoll"},
        {"<p>Connexion</p><p>Garder <b>Corvel</b></p>", "Anmelden Garder Corvel"},
        {"<p>Garder <b>Corvel</b></p><p>Oui<br>Non</p>", "Garder Corvel Oui Non"},
        {"Un<br>deux &amp; trois</p>", "Un deux & trois"},
    };
    ChatState& chat = chat_state();
    set_current_lang("de");
    for (const auto& c : cases) {
        chat.messages = {{"bot", "10:01", c.content, 5, 0}};
        render_conversation(ui, chat);
        ASSERT_EQ(ui.assistant_messages_list().rows().size(), 1u);
        EXPECT_EQ(ss(ui.assistant_messages_list().rows()[0].text), c.copy) << c.content;
    }
    set_current_lang("fr");
    reset_chat(ui);
}

// A proposal shows its value as the answer gave it, in every UI language;
// only the discovery samples read in the UI language. "Apply all" fills the
// form with the text shown.
TEST_F(DialogFixture, AssistantProposalsAsSentAndSamplesInTheUiLanguage) {
    ChatState& chat = chat_state();
    chat.messages = {{"bot", "10:01",
                      "<p>Voici :</p>[PREFILL:sites_titre:Boulangerie Corvel Lyon 6 — pain au levain & viennoiseries "
                      "artisanales][ACTION:applyall:✅ Tout appliquer:#applyall]",
                      5, 0}};
    const char* sent = "Boulangerie Corvel Lyon 6 — pain au levain & viennoiseries artisanales";
    const struct {
        const char* lang;
        bool samples;
        const char* title;
    } cases[] = {
        {"fr", true, sent},
        {"en", true, "Boulangerie Corvel Lyon 6 — sourdough bread & artisan pastries"},
        {"ja", true, "Boulangerie Corvel リヨン6区 — 天然酵母パンと職人のヴィエノワズリー"},
        {"en", false, sent},
        {"ja", false, sent},
    };
    ui.set_current_page("add");
    for (const auto& c : cases) {
        set_sample_domains_translated(c.samples);
        set_current_lang(c.lang);
        render_conversation(ui, chat);
        ui.set_new_site_title(QString());
        follow_assistant_link(window, "#applyall");
        set_current_lang("fr");
        const auto& rows = ui.assistant_messages_list().rows();
        ASSERT_EQ(rows.size(), 1u);
        QString shown;
        for (const QVariant& b : rows[0].blocks)
            if (b.toMap()["kind"].toString() == "prefill") shown = b.toMap()["text"].toString();
        EXPECT_EQ(shown, c.title) << c.lang << c.samples;
        EXPECT_EQ(ui.new_site_title(), c.title) << c.lang << c.samples;
    }
    set_sample_domains_translated(false);
    ui.set_current_page("dashboard");
    reset_chat(ui);
}

// The panel's first opening loads the conversation, once; a question typed
// meanwhile goes out when the load ends; later openings reload in the
// background only when the copy is more than 15 s old and nothing is
// under way; a failed first load shows its own welcome and is tried again.
TEST_F(DialogFixture, AssistantPanelLoadsOnceAndReloadsWhenOld) {
    using nlohmann::json;
    ChatState& chat = chat_state();
    reset_chat(ui);
    chat.last_send_ms.reset();  // no question of an earlier test holds this one back
    const auto ms_ago = [](std::int64_t ms) {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() - ms;
    };
    const auto reply = [](const char* text) { return ApiResult<json>(json::parse(text)); };
    const char* conversation = R"({"sid": "s1", "messages": [{"id": 1, "role": "user", "content": "Bonjour"},
        {"id": 2, "role": "assistant", "content": "Oui ?"}, {"id": 3, "role": "user", "content": "Mon site"}]})";

    ui.set_assistant_teaser("Une question ?");
    ui.set_assistant_unread_count(2);
    open_assistant_panel(window, ctx);
    EXPECT_TRUE(ui.assistant_open());
    EXPECT_TRUE(ui.assistant_teaser().isEmpty());
    EXPECT_EQ(ui.assistant_unread_count(), 0);
    EXPECT_TRUE(chat.loading);
    EXPECT_TRUE(ui.assistant_loading());
    send_chat_question(window, ctx, "Première");
    send_chat_question(window, ctx, "  Seconde ");
    EXPECT_TRUE(ui.assistant_input().isEmpty());
    EXPECT_TRUE(chat.messages.empty()) << "nothing shown before the load ends";

    on_conversation_loaded(window, ctx, chat.generation, "Bienvenue", reply(conversation));
    EXPECT_TRUE(chat.loaded);
    EXPECT_FALSE(ui.assistant_loading());
    EXPECT_EQ(chat.sid, "s1");
    ASSERT_EQ(chat.messages.size(), 4u) << "the question typed meanwhile is sent, the last one only";
    EXPECT_EQ(chat.messages.back().content, "Seconde");
    EXPECT_TRUE(ui.assistant_busy());

    // The answer arrives; the copy is now checked at each opening.
    on_chat_answer(window, ctx, chat.generation, "Seconde",
                   reply(R"({"response": "Voici", "message_id": 5, "user_message_id": 4})"), false);
    const struct {
        const char* name;
        std::int64_t age_ms;
        bool busy;
        int editing;
        bool reloads;
    } openings[] = {
        {"10 s old", 10000, false, 0, false},
        {"20 s old", 20000, false, 0, true},
        {"20 s old, an answer awaited", 20000, true, 0, false},
        {"20 s old, a question being corrected", 20000, false, 4, false},
    };
    for (const auto& o : openings) {
        chat.last_load_ms = ms_ago(o.age_ms);
        const std::int64_t before = *chat.last_load_ms;
        ui.set_assistant_busy(o.busy);
        ui.set_assistant_edit_message_id(o.editing);
        open_assistant_panel(window, ctx);
        EXPECT_EQ(*chat.last_load_ms > before, o.reloads) << o.name;
        EXPECT_EQ(ui.assistant_messages_list().rows().size(), 5u) << o.name << ": the copy shows at once";
    }
    ui.set_assistant_busy(false);
    ui.set_assistant_edit_message_id(0);

    // A reload of the same conversation changes nothing; another one
    // replaces the copy; one for an earlier conversation is dropped.
    chat.messages[1].content = "Oui ? (copie)";
    on_conversation_reloaded(window, chat.generation, reply(R"({"sid": "s1", "messages": [{"id": 1}, {"id": 2},
        {"id": 3}, {"id": 4}, {"id": 5}]})"));
    EXPECT_EQ(chat.messages[1].content, "Oui ? (copie)");
    on_conversation_reloaded(window, chat.generation - 1, reply(conversation));
    EXPECT_EQ(chat.messages.size(), 5u);
    on_conversation_reloaded(window, chat.generation, reply(R"({"sid": "s1", "messages": []})"));
    EXPECT_EQ(chat.messages.size(), 5u) << "a reply without messages is no conversation";
    on_conversation_reloaded(window, chat.generation, reply(conversation));
    EXPECT_EQ(chat.messages.size(), 3u);

    // A new conversation with nothing asked in it is never reloaded.
    start_new_conversation(window, ctx);
    EXPECT_EQ(chat.sid.size(), 32u);
    ASSERT_EQ(chat.messages.size(), 1u);
    EXPECT_EQ(chat.messages[0].content, welcome_text(false));
    chat.last_load_ms = ms_ago(30000);
    const std::int64_t fresh = *chat.last_load_ms;
    open_assistant_panel(window, ctx);
    EXPECT_EQ(*chat.last_load_ms, fresh);

    // A first load that fails shows the failed-load welcome, drops the
    // question typed meanwhile and is tried again at the next opening.
    reset_chat(ui);
    open_assistant_panel(window, ctx);
    send_chat_question(window, ctx, "Perdue");
    on_conversation_loaded(window, ctx, chat.generation, "Bienvenue", ApiNetworkError{"hors ligne"});
    EXPECT_FALSE(chat.loaded);
    EXPECT_FALSE(chat.loading);
    EXPECT_FALSE(chat.pending_question);
    ASSERT_EQ(chat.messages.size(), 1u);
    EXPECT_EQ(chat.messages[0].content, failed_load_welcome_text());
    open_assistant_panel(window, ctx);
    EXPECT_TRUE(chat.loading);

    // An empty conversation shows the welcome carried by the load.
    on_conversation_loaded(window, ctx, chat.generation, "Bienvenue", reply(R"({"sid": "", "messages": []})"));
    EXPECT_TRUE(chat.loaded);
    EXPECT_EQ(chat.sid, "");
    ASSERT_EQ(chat.messages.size(), 1u);
    EXPECT_EQ(chat.messages[0], (ChatMessage{"bot", "", "Bienvenue", 0, 0}));
    reset_chat(ui);
}

// A question that follows the last one sent within 1.5 s (on the monotonic
// clock, or on a clock that reads earlier than that send) is not taken: it
// stays in the composer. Later, it goes even if the answer is still the
// only thing that came meanwhile.
TEST_F(DialogFixture, AssistantSpacesTwoQuestionsByASecondAndAHalf) {
    using nlohmann::json;
    ChatState& chat = chat_state();
    const struct {
        const char* name;
        std::int64_t moved_back_ms;  // how long ago the first one went
        bool second_sent;
    } cases[] = {
        {"1 s apart", 1000, false},
        {"1.6 s apart", 1600, true},
        {"the clock reads earlier than the first send", -5000, false},
    };
    for (const auto& c : cases) {
        reset_chat(ui);
        chat.last_send_ms.reset();
        chat.loaded = true;
        chat.sid = "s1";
        send_chat_question(window, ctx, "Première");
        ASSERT_TRUE(ui.assistant_busy()) << c.name;
        ASSERT_TRUE(chat.last_send_ms.has_value()) << c.name;
        on_chat_answer(window, ctx, chat.generation, "Première",
                       ApiResult<json>(json::parse(R"({"response": "Voici", "message_id": 2, "user_message_id": 1})")),
                       false);
        ASSERT_FALSE(ui.assistant_busy()) << c.name;
        *chat.last_send_ms -= c.moved_back_ms;
        ui.set_assistant_input("Seconde");
        send_chat_question(window, ctx, "Seconde");
        EXPECT_EQ(ui.assistant_busy(), c.second_sent) << c.name;
        EXPECT_EQ(chat.messages.back().content, c.second_sent ? "Seconde" : "Voici") << c.name;
        EXPECT_EQ(ui.assistant_input(), c.second_sent ? "" : "Seconde") << c.name << ": the composer";
    }
    reset_chat(ui);
    chat.last_send_ms.reset();
}

TEST_F(DialogFixture, AssistantResultsOfAnEarlierConversationAreDropped) {
    ChatState& chat = chat_state();
    chat.loaded = true;
    chat.loading = true;
    chat.fresh_local = true;
    chat.sid = "abc";
    chat.pending_question = "en attente";
    chat.last_send_ms = 1234;
    chat.last_load_ms = 5678;
    chat.messages = {{"user", "10:00", "q", 0, 0}};
    ui.set_assistant_open(true);
    ui.set_assistant_loading(true);
    ui.set_assistant_input("brouillon");
    ui.set_assistant_teaser("Une question ?");
    ui.set_assistant_unread_count(2);
    const std::uint64_t before = chat.generation;
    reset_chat(ui);
    EXPECT_EQ(chat.generation, before + 1);
    // The conversation is forgotten, but the spacing between two questions
    // still counts from the last one sent.
    EXPECT_EQ(chat.sid, "");
    EXPECT_FALSE(chat.loaded || chat.loading || chat.fresh_local);
    EXPECT_FALSE(chat.pending_question.has_value());
    EXPECT_FALSE(chat.last_load_ms.has_value());
    EXPECT_EQ(chat.last_send_ms, std::optional<std::int64_t>(1234));
    EXPECT_FALSE(ui.assistant_open() || ui.assistant_loading());
    EXPECT_EQ(ui.assistant_input(), "");
    EXPECT_EQ(ui.assistant_teaser(), "");
    EXPECT_EQ(ui.assistant_unread_count(), 0);
    EXPECT_TRUE(ui.assistant_messages_list().rows().empty());
    ui.set_assistant_busy(true);
    on_chat_answer(window, ctx, before, "q", ApiResult<nlohmann::json>(nlohmann::json::parse(R"({"response": "tard"})")),
                   false);
    EXPECT_TRUE(chat.messages.empty());
    EXPECT_TRUE(ui.assistant_busy()) << "untouched by a dropped result";
    ui.set_assistant_busy(false);
}

// The answer to a question of a session the window has since left (signed
// out, another account) touches nothing of the session now shown: its
// question in flight still waits.
TEST_F(DialogFixture, AssistantAnswerOfAnEndedSessionLeavesTheNewOneWaiting) {
    ChatState& chat = chat_state();
    reset_chat(ui);
    chat.loaded = true;
    chat.messages = {{"user", "10:00", "Question de la nouvelle session", 0, 0}};
    ui.set_assistant_busy(true);
    ui.set_assistant_progress_text("Tavrin écrit…");
    const ChatSendOutcome late{ApiResult<nlohmann::json>(nlohmann::json::parse(R"({"response": "tard"})")), false};
    on_chat_send_done(window, ctx, chat.generation, "Question de l'ancienne session", late, false);
    EXPECT_TRUE(ui.assistant_busy());
    EXPECT_EQ(ui.assistant_progress_text(), "Tavrin écrit…");
    EXPECT_EQ(chat.messages.size(), 1u);
    // The session's own answer is shown.
    on_chat_send_done(window, ctx, chat.generation, "Question de la nouvelle session", late, true);
    EXPECT_FALSE(ui.assistant_busy());
    EXPECT_EQ(chat.messages.size(), 2u);
    reset_chat(ui);
}

TEST_F(DialogFixture, AssistantAnswerArrivingWhilePanelClosed) {
    ChatState& chat = chat_state();
    reset_chat(ui);
    chat.loaded = true;
    chat.messages = {{"user", "10:00", "Ma question", 0, 0}};
    ui.set_assistant_busy(true);
    on_chat_answer(window, ctx, chat.generation, "Ma question",
                   ApiResult<nlohmann::json>(
                       nlohmann::json::parse(R"({"response": "Voici", "message_id": 9, "user_message_id": 8})")),
                   false);
    EXPECT_FALSE(ui.assistant_busy());
    EXPECT_EQ(ui.assistant_unread_count(), 1);
    EXPECT_EQ(ui.assistant_failed_question(), "");
    ASSERT_EQ(chat.messages.size(), 2u);
    EXPECT_EQ(chat.messages[0].id, 8);
    EXPECT_EQ(chat.messages[1].content, "Voici");

    ui.set_assistant_busy(true);
    on_chat_answer(window, ctx, chat.generation, "Encore", ApiNetworkError{"hors ligne"}, false);
    EXPECT_EQ(ui.assistant_failed_question(), "Encore");
    EXPECT_EQ(chat.messages.back().id, 0);
    EXPECT_EQ(ui.assistant_unread_count(), 2);
    reset_chat(ui);
}

// An answer given on the account's current conversation, because the
// service refused the one asked in, leaves the refused id behind.
TEST_F(DialogFixture, AssistantForgetsAConversationTheServiceRefused) {
    ChatState& chat = chat_state();
    const struct {
        const char* name;
        bool reply;
        bool restarted;
        const char* sid;
    } cases[] = {
        {"answered in the same conversation", true, false, "c1"},
        {"answered on the current conversation", true, true, ""},
        {"no answer at all", false, true, "c1"},
    };
    for (const auto& c : cases) {
        reset_chat(ui);
        chat.loaded = true;
        chat.sid = "c1";
        chat.messages = {{"user", "10:00", "Ma question", 0, 0}};
        ui.set_assistant_busy(true);
        const ApiResult<nlohmann::json> result =
            c.reply ? ApiResult<nlohmann::json>(nlohmann::json::parse(R"({"response": "Voici"})"))
                    : ApiResult<nlohmann::json>(ApiNetworkError{"hors ligne"});
        on_chat_answer(window, ctx, chat.generation, "Ma question", result, c.restarted);
        EXPECT_EQ(chat.sid, c.sid) << c.name;
        EXPECT_EQ(chat.messages.size(), 2u) << c.name;
    }
    reset_chat(ui);
}
