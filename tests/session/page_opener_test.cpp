// The page opener and the back/forward history on the window: what each
// page id starts, the account menu closed, the history's controls and a
// step putting a page back.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <memory>

#include "ui/window/app_window.h"
#include "ui/nav/nav_hooks.h"
#include "session_support.h"
#include "test_support.h"
#include "ui/window/ui_state.h"
#include "offline_window.h"

using namespace pm;

namespace {

// The callbacks a page may raise to get its content loaded.
const char* const LOADERS[] = {
    "refresh_dashboard", "refresh_sites_list",    "refresh_ping_tool", "refresh_sitemap_tool",
    "refresh_job_history", "refresh_account",     "refresh_invoices",  "support_refresh",
    "load_majauto_info", "refresh_analytics",     "seo_refresh", "show_mail_page",
    "open_site_update",  "admin_search",  "admin_live_refresh", "reload_analytics_page",
};

class PageOpener : public ::testing::Test {
protected:
    void SetUp() override {
        UiState& u = ui();
        u.set_app_state("app");
        u.set_current_page("dashboard");
        u.set_is_admin(false);
        u.set_update_site_id(0);
        u.set_open_mail_id(0);
        u.set_mail_list_loading(false);
        u.mail_rows_list().replace({});
        u.set_page_scroll_y(0);
        u.set_analytics_site_names({});
        nav_clear(*window);
        const QMetaObject* meta = u.metaObject();
        for (const char* name : LOADERS)
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
                if (QMetaMethod m = meta->method(i); m.methodType() == QMetaMethod::Signal && m.name() == name)
                    spies[name] = std::make_unique<QSignalSpy>(&u, m);
    }
    void TearDown() override { ui().set_app_state("login"); }

    UiState& ui() { return window->ui(); }
    // The loaders raised since the last call.
    std::vector<std::string> raised() {
        std::vector<std::string> out;
        for (auto& [name, spy] : spies)
            if (!spy->isEmpty()) out.push_back(name);
        for (auto& [name, spy] : spies) spy->clear();
        return out;
    }

    test::ScopedLang french{"fr"};
    HandlerContext ctx = test::offline_context();
    std::unique_ptr<AppWindow> window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(PageOpener, EachPageStartsItsOwnLoad) {
    struct Case {
        const char* page;
        const char* shown;
        Names loads;
    };
    const Case cases[] = {
        {"dashboard", "dashboard", {"refresh_dashboard"}},
        {"sites", "sites", {"refresh_sites_list"}},
        {"ping", "ping", {"refresh_ping_tool"}},
        {"sitemap", "sitemap", {"refresh_sitemap_tool"}},
        {"history", "history", {"refresh_job_history"}},
        {"account", "account", {"refresh_account"}},
        {"invoices", "invoices", {"refresh_invoices"}},
        {"support", "support", {"support_refresh"}},
        {"majauto", "majauto", {"load_majauto_info"}},
        {"analytics", "analytics", {"reload_analytics_page"}},  // no site list yet: the first load
        {"seostats", "seostats", {"seo_refresh"}},
        {"emails", "emails", {"show_mail_page"}},
        {"update", "update", {"refresh_sites_list"}},  // no site chosen: the list to choose from
        {"admin", "dashboard", {}},  // not an administrator: the dashboard shown, nothing loaded
        {"expert", "expert", {}},
        {"faq", "faq", {}},
        {"Sites", "Sites", {}},
        {"sites ", "sites ", {}},
    };
    for (const Case& c : cases) {
        ui().set_account_menu_open(true);
        open_page(*window, ctx, c.page);
        EXPECT_EQ(ui().current_page().toStdString(), c.shown) << c.page;
        EXPECT_EQ(raised(), c.loads) << c.page;
        EXPECT_FALSE(ui().account_menu_open()) << c.page;
    }
}

TEST_F(PageOpener, PagesWithConditions) {
    ui().set_is_admin(true);
    open_page(*window, ctx, "admin");
    EXPECT_EQ(ui().current_page(), "admin");
    EXPECT_EQ(raised(), (Names{"admin_live_refresh", "admin_search"}));

    ui().set_update_site_id(7);
    ui().set_current_subpage("config");
    open_page(*window, ctx, "update");
    EXPECT_EQ(ui().current_page(), "update");
    EXPECT_EQ(ui().update_site_id(), 7) << "the form comes back on the last chosen site";
    EXPECT_EQ(raised(), Names{}) << "its details are fetched, the list is not";
    EXPECT_EQ(ui().current_subpage(), "manual") << "the form opens in its manual mode";

    ui().set_open_mail_id(42);
    ui().set_mail_list_loading(true);
    open_page(*window, ctx, "emails");
    EXPECT_EQ(ui().open_mail_id(), 0) << "the list is shown, not the message";
    EXPECT_EQ(raised(), Names{}) << "a list loading already is not asked again";

    ui().set_job_finished(true);
    open_page(*window, ctx, "add");
    EXPECT_FALSE(ui().job_finished());

    ui().set_analytics_site_names({"Boulangerie"});
    open_page(*window, ctx, "analytics");
    EXPECT_EQ(raised(), Names{"refresh_analytics"}) << "a known site list is refreshed in place";
}

// A page chosen in the side menu comes without the client card shown there
// before (the update form comes back on its last site, in its manual mode),
// and is in the history at once.
TEST_F(PageOpener, AMenuChoiceOpensThePageFreshAndRecordsIt) {
    ui().set_is_admin(true);
    ui().set_client_card_open(true);
    open_menu_page(*window, ctx, "admin");
    EXPECT_EQ(ui().current_page(), "admin");
    EXPECT_FALSE(ui().client_card_open());

    ui().set_update_site_id(7);
    ui().set_current_subpage("config");
    open_menu_page(*window, ctx, "update");
    EXPECT_EQ(ui().current_page(), "update");
    EXPECT_EQ(ui().update_site_id(), 7) << "the last chosen site";
    EXPECT_EQ(ui().current_subpage(), "manual") << "in its manual mode";
    raised();

    ui().set_open_mail_id(42);
    ui().set_mail_list_loading(true);
    open_menu_page(*window, ctx, "emails");
    EXPECT_EQ(ui().open_mail_id(), 0);

    open_menu_page(*window, ctx, "faq");
    ASSERT_FALSE(ui_nav_history().entries.empty());
    EXPECT_EQ(ui_nav_history().entries.back().page, "faq") << "recorded without waiting for the recorder";
    EXPECT_TRUE(ui().nav_can_back());
    ui().set_client_card_open(false);
}

TEST_F(PageOpener, HistoryBackAndForward) {
    nav_record_current(*window);
    EXPECT_FALSE(ui().nav_can_back());
    EXPECT_FALSE(ui().nav_can_forward());
    EXPECT_EQ(ui().previous_label(), "Précédent");

    open_page(*window, ctx, "sites");
    nav_record_current(*window);
    EXPECT_TRUE(ui().nav_can_back());
    EXPECT_EQ(ui().previous_label(), "Précédent : Tableau de Bord");
    raised();

    nav_step(*window, ctx, -1);
    EXPECT_EQ(ui().current_page(), "dashboard");
    EXPECT_EQ(raised(), Names{"refresh_dashboard"}) << "the page put back is reloaded";
    EXPECT_FALSE(ui().nav_can_back());
    EXPECT_TRUE(ui().nav_can_forward());
    EXPECT_EQ(ui().next_label(), "Suivant : Vos Sites");
    EXPECT_TRUE(ui().restoring_page_scroll());

    {
        // The tooltip names the pages in the language chosen meanwhile.
        follow_language_in_nav_controls(*window);
        ui().set_ui_lang("fr");
        test::ScopedLang english("en");
        ui().set_ui_lang("en");
        EXPECT_EQ(ui().next_label(), "Next: Your Sites");
        EXPECT_EQ(ui().previous_label(), "Previous");
    }
    ui().set_ui_lang("fr");
    EXPECT_EQ(ui().next_label(), "Suivant : Vos Sites");

    nav_step(*window, ctx, -1);  // already at the start
    EXPECT_EQ(ui().current_page(), "dashboard");
    EXPECT_EQ(ui_nav_history().entries.size(), 2u);

    ui().set_app_state("login");
    nav_step(*window, ctx, 1);
    EXPECT_EQ(ui().current_page(), "dashboard") << "no step on the login screen";
}

TEST_F(PageOpener, AnOpenEmailIsAPlaceOfItsOwn) {
    open_page(*window, ctx, "emails");
    ui().set_page_scroll_y(-300);
    nav_record_current(*window);
    ui().set_open_mail_id(42);
    ui().set_mail_view_subject("Votre facture");
    nav_record_current(*window);
    EXPECT_EQ(ui().page_scroll_y(), 0) << "a new sub-page starts at the top";
    EXPECT_EQ(ui().subpage_title(), "Votre facture");
    EXPECT_EQ(ui().previous_label(), "Précédent : Mes E-mails");
    raised();

    nav_step(*window, ctx, -1);
    EXPECT_EQ(ui().open_mail_id(), 0);
    EXPECT_EQ(ui().page_scroll_y(), -300);
    EXPECT_EQ(ui().next_label(), "Suivant : Mes E-mails › Votre facture");
    EXPECT_EQ(ui().subpage_title(), "");
}

// Opening the help centre again while it is shown builds its rows again.
TEST_F(PageOpener, TheHelpCentreIsRebuiltEachTimeItOpens) {
    open_page(*window, ctx, "faq");
    ASSERT_FALSE(ui().help_sections_list().rows().empty());
    ui().help_sections_list().replace({});
    open_page(*window, ctx, "faq");
    EXPECT_FALSE(ui().help_sections_list().rows().empty());
}

// The sub-page's title is the subject as the e-mail view shows it (already
// in the UI language, never looked up twice), or "E-mail" in that language.
TEST_F(PageOpener, TheSubPageTitleIsShownInTheUiLanguage) {
    test::ScopedLang german{"de"};
    struct Case {
        const char* subject;
        const char* shown;
    } cases[] = {
        {"Vos Factures", "Vos Factures"},
        {"", "E-Mail"},
        {"Une question", "Une question"},
    };
    open_page(*window, ctx, "emails");
    for (const Case& c : cases) {
        ui().set_open_mail_id(7);
        ui().set_mail_view_subject(c.subject);
        nav_record_current(*window);
        EXPECT_EQ(ui().subpage_title().toStdString(), c.shown) << c.subject;
        ui().set_open_mail_id(0);
        nav_record_current(*window);
    }
    ui().set_mail_view_subject("");
}

// The header's breadcrumb closes what is open inside the page: the page
// itself is shown again and its sub-page title is gone for good, not only
// until the recorder's next pass.
TEST_F(PageOpener, ClosingASubPageShowsThePageItself) {
    ui().set_is_admin(true);
    AdminClientCard card;
    card.name = "Marion Lefèvre";
    card.email = "marion@exemple.fr";
    ui().set_client_card(card);
    struct Case {
        const char* page;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"admin", [&] { ui().set_client_card_open(true); }},
        {"emails", [&] {
             ui().set_open_mail_id(42);
             ui().set_mail_view_subject("Votre facture");
         }},
        {"update", [&] {
             ui().set_update_site_id(7);
             ui().set_current_subpage("config");
         }},
    };
    for (const Case& c : cases) {
        open_page(*window, ctx, c.page);
        c.open();
        nav_record_current(*window);
        ASSERT_NE(ui().subpage_title(), "") << c.page;
        leave_sub_page(*window, ctx);
        EXPECT_EQ(ui().current_page(), c.page);
        EXPECT_EQ(ui().subpage_title(), "") << c.page;
        nav_record_current(*window);
        EXPECT_EQ(ui().subpage_title(), "") << c.page << ": the recorder does not bring it back";
    }
    EXPECT_FALSE(ui().client_card_open());
    EXPECT_EQ(ui().open_mail_id(), 0);
    EXPECT_EQ(ui().update_site_id(), 0);
    EXPECT_EQ(ui().current_subpage(), "manual");

    // Only the update page has a mode of its own to leave.
    for (const char* page : {"faq", "emails", "admin"}) {
        open_page(*window, ctx, page);
        ui().set_open_mail_id(42);
        ui().set_current_subpage("config");
        leave_sub_page(*window, ctx);
        EXPECT_EQ(ui().current_subpage(), "config") << page;
        if (std::string_view(page) == "faq") EXPECT_EQ(ui().open_mail_id(), 42) << "another page keeps what it holds";
    }
    ui().set_open_mail_id(0);
    ui().set_current_subpage("manual");
}

TEST_F(PageOpener, ClearingEmptiesTheHistory) {
    nav_record_current(*window);
    open_page(*window, ctx, "sites");
    nav_record_current(*window);
    ui().set_dashboard_scroll_y(-400);
    ui().set_analytics_scroll_y(-300);
    nav_clear(*window);
    EXPECT_EQ(ui().dashboard_scroll_y(), 0) << "the next session's dashboard opens at its top";
    EXPECT_EQ(ui().analytics_scroll_y(), 0) << "and so do its statistics";
    EXPECT_TRUE(ui_nav_history().entries.empty());
    EXPECT_FALSE(ui().nav_can_back());
    EXPECT_FALSE(ui().restoring_page_scroll());
    EXPECT_EQ(ui().previous_label(), "Précédent");
}

// A step to an e-mail entry of the page already shown whose search is not
// the one typed since: the list of that search is asked for again, then
// its e-mail opened, as when the step comes from another page.
TEST_F(PageOpener, AStepToAnotherSearchOfTheEmailsPageLoadsItsList) {
    const auto shown_list = [&] {
        MailRow row;
        row.id = 5;
        row.subject = "Votre facture";
        ui().mail_rows_list().replace({row});
    };
    open_page(*window, ctx, "emails");
    shown_list();
    ui().set_mail_search("");
    ui().set_open_mail_id(5);
    nav_record_current(*window);
    ui().set_open_mail_id(0);
    nav_record_current(*window);
    ui().set_mail_search("relance");
    shown_list();
    raised();

    nav_step(*window, ctx, -1);
    EXPECT_EQ(ui().mail_search(), "");
    EXPECT_EQ(raised(), (Names{"show_mail_page"})) << "the emptied list is loaded again";
    ui().set_mail_search("");
    ui().mail_rows_list().replace({});
}

// A step back to the second page of an e-mail search whose list was emptied
// since (another search typed): that page is the one loaded, whether the
// step starts on the e-mails page or on another one. The list's loader is
// stood in for by its guard: one load at a time, the others refused.
TEST_F(PageOpener, AStepBackToAnEmailsPageLoadsThatPage) {
    const struct {
        const char* what;
        const char* step_from;
    } cases[] = {
        {"from the e-mails page", "emails"},
        {"from another page", "faq"},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<int> loaded;
        QObject scope;
        QObject::connect(&ui(), &UiState::show_mail_page, &scope, [&](int page) {
            if (ui().mail_list_loading()) return;
            ui().set_mail_list_loading(true);
            loaded.push_back(page);
        });
        MailRow row;
        row.id = 5;
        row.subject = "Votre facture";
        open_page(*window, ctx, "emails");
        ui().set_mail_list_loading(false);
        ui().set_mail_search("facture");
        ui().set_mail_page(2);
        ui().mail_rows_list().replace({row});
        ui().set_open_mail_id(5);
        nav_record_current(*window);
        ui().set_open_mail_id(0);
        if (std::string(c.step_from) != "emails") open_page(*window, ctx, c.step_from);
        ui().set_mail_search("relance");
        ui().set_mail_page(1);
        ui().mail_rows_list().replace({});
        nav_record_current(*window);
        loaded.clear();

        nav_step(*window, ctx, -1);
        EXPECT_EQ(ui().mail_search(), "facture") << c.what;
        EXPECT_EQ(loaded, (std::vector<int>{2})) << c.what;
        EXPECT_EQ(ui().current_page(), "emails") << c.what;
        ui().set_open_mail_id(0);
        ui().set_mail_list_loading(false);
        ui().set_mail_search("");
        ui().set_mail_page(1);
        ui().mail_rows_list().replace({});
    }
}
