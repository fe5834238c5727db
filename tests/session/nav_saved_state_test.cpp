// The state each history entry keeps of its page (search texts, filters,
// URL lists, the site on the update form) and puts back on a step.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>

#include "ui/window/app_window.h"
#include "ui/nav/nav_hooks.h"
#include "session_support.h"
#include "ui/sites/site_form_results.h"
#include "test_support.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/pages/pages_handlers.h"
#include "help/help.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

class NavSavedState : public test::ServerWindowFixture {
protected:
    NavSavedState() : ServerWindowFixture("a1", "r1") {}
    void SetUp() override {
        UiState& u = ui();
        u.set_app_state("app");
        u.set_current_page("dashboard");
        u.set_current_subpage("manual");
        u.set_update_site_id(0);
        u.set_page_scroll_y(0);
        for (void (UiState::*set)(const QString&) : {&UiState::set_ping_urls, &UiState::set_sites_search,
                                                     &UiState::set_update_search, &UiState::set_sitemap_search})
            (u.*set)(QString());
        u.set_sites_filter("all");
        u.set_analytics_site_names({});
        u.set_analytics_site_index(0);
        u.set_seo_site_index(0);
        u.set_seo_tab("score");
        nav_clear(*window);
    }
    void TearDown() override {
        cached_sites().clear();
        ui().set_app_state("login");
    }

    // Records the page shown, then the dashboard, and returns the first
    // entry's saved state.
    NavState record_then_leave() {
        nav_record_current(*window);
        NavState saved = ui_nav_history().entries.at(0).state;
        open_page(*window, ctx, "dashboard");
        nav_record_current(*window);
        return saved;
    }

    test::ScopedLang french{"fr"};
};

// A text property of the UI state and how to read and write it.
struct TextField {
    const char* key;
    void (UiState::*set)(const QString&);
    QString (UiState::*get)() const;
    const char* saved;
};

}  // namespace

TEST_F(NavSavedState, EachPageKeepsItsFieldsAndGetsThemBack) {
    const struct {
        const char* page;
        std::vector<TextField> fields;
    } cases[] = {
        {"ping", {{"ping-urls", &UiState::set_ping_urls, &UiState::ping_urls, "https://a.fr/\nhttps://a.fr/b"}}},
        {"sites",
         {{"sites-search", &UiState::set_sites_search, &UiState::sites_search, "boulangerie"},
          {"sites-filter", &UiState::set_sites_filter, &UiState::sites_filter, "auto"}}},
        {"sitemap", {{"sm-search", &UiState::set_sitemap_search, &UiState::sitemap_search, "atelier"}}},
    };
    for (const auto& c : cases) {
        SetUp();
        ui().set_current_page(c.page);
        for (const TextField& f : c.fields) (ui().*f.set)(f.saved);
        NavState expected;
        for (const TextField& f : c.fields) expected.emplace_back(f.key, f.saved);
        EXPECT_EQ(record_then_leave(), expected) << c.page;

        for (const TextField& f : c.fields) (ui().*f.set)("autre chose");
        nav_step(*window, ctx, -1);
        EXPECT_EQ(ui().current_page().toStdString(), c.page);
        for (const TextField& f : c.fields) EXPECT_EQ((ui().*f.get)(), f.saved) << c.page << " " << f.key;
    }
}

// A search or a list the user typed, a filter or tab key, is not a program
// text: in another language it comes back as saved, even when it reads like one.
TEST_F(NavSavedState, ATypedTextOrAKeyComesBackAsSaved) {
    test::ScopedLang german{"de"};
    const struct {
        const char* page;
        TextField field;
    } cases[] = {
        {"sites", {"sites-search", &UiState::set_sites_search, &UiState::sites_search, "Sites"}},
        {"sitemap", {"sm-search", &UiState::set_sitemap_search, &UiState::sitemap_search, "Pivomark"}},
        {"ping", {"ping-urls", &UiState::set_ping_urls, &UiState::ping_urls, "Pivomark"}},
        {"history", {"hist-kind", &UiState::set_history_kind_filter, &UiState::history_kind_filter, "Tous"}},
        {"history", {"hist-result", &UiState::set_history_result_filter, &UiState::history_result_filter, "Terminés"}},
        {"history", {"hist-period", &UiState::set_history_period_filter, &UiState::history_period_filter, "Tout"}},
        {"account", {"acc-tab", &UiState::set_account_tab, &UiState::account_tab, "Sécurité"}},
        {"majauto", {"ma-filter", &UiState::set_majauto_filter, &UiState::majauto_filter, "Tous"}},
    };
    for (const auto& c : cases) {
        SetUp();
        ui().set_current_page(c.page);
        (ui().*c.field.set)(c.field.saved);
        record_then_leave();
        (ui().*c.field.set)("autre chose");
        nav_step(*window, ctx, -1);
        EXPECT_EQ((ui().*c.field.get)().toStdString(), c.field.saved) << c.page << " " << c.field.key;
    }
}

TEST_F(NavSavedState, APingListPutBackIsCountedAgain) {
    ui().set_current_page("ping");
    ui().set_ping_urls("https://a.fr/\nmauvaise ligne\nhttps://b.fr/");
    record_then_leave();
    ui().set_ping_urls("");
    update_ping_url_counts(*window);
    nav_step(*window, ctx, -1);
    EXPECT_EQ(ui().ping_valid_count(), 2);
    EXPECT_EQ(ui().ping_invalid_count(), 1);
}

TEST_F(NavSavedState, TheUpdatePageKeepsItsModeSiteSearchAndDomain) {
    SiteItem site;
    site.id = 7;
    site.url = "https://www.boulangerie-martin.fr";
    site.domain = "boulangerie-martin.fr";
    SiteItem nameless = site;
    nameless.id = 8;
    nameless.domain = "";
    cached_sites() = {site, nameless};
    const struct {
        const char* mode;
        int site_id;
        NavState saved;
        const char* title;
        const char* label;
    } cases[] = {
        {"config", 7,
         {{"upd-mode", "config"}, {"upd-site-id", "7"}, {"upd-search", "pain"}, {"upd-domain", "boulangerie-martin.fr"}},
         "Mettre à jour un référencement › boulangerie-martin.fr", "boulangerie-martin.fr"},
        {"manual", 8,
         {{"upd-mode", "manual"}, {"upd-site-id", "8"}, {"upd-search", "pain"},
          {"upd-domain", "https://www.boulangerie-martin.fr"}},
         "Mettre à jour un référencement › https://www.boulangerie-martin.fr", "https://www.boulangerie-martin.fr"},
        {"config", 0,
         {{"upd-mode", "config"}, {"upd-site-id", "0"}, {"upd-search", "pain"}, {"upd-domain", ""}},
         "Mises à Jour Automatiques", ""},
        {"manual", 0, {{"upd-mode", "manual"}, {"upd-site-id", "0"}, {"upd-search", "pain"}, {"upd-domain", ""}},
         "Mettre à jour un référencement", ""},
    };
    for (const auto& c : cases) {
        SetUp();
        ui().set_current_subpage(c.mode);
        open_update_form(*window, ctx, c.site_id);
        ui().set_update_search("pain");
        nav_record_current(*window);
        EXPECT_EQ(ui().subpage_title(), c.label) << c.site_id;
        EXPECT_EQ(record_then_leave(), c.saved) << c.mode << " " << c.site_id;
        EXPECT_EQ(ui().previous_label().toStdString(), std::string("Précédent : ") + c.title);

        ui().set_update_search("");
        ui().set_current_subpage("");
        ui().set_update_site_id(3);
        nav_step(*window, ctx, -1);
        EXPECT_EQ(ui().current_page(), "update");
        EXPECT_EQ(ui().current_subpage(), c.mode) << c.site_id;
        EXPECT_EQ(ui().update_site_id(), c.site_id);
        EXPECT_EQ(ui().update_search(), "pain");
    }
}

TEST_F(NavSavedState, TheAnalyticsSiteIsChosenAgainWhenAnotherIsShown) {
    const struct {
        int saved;
        int shown_at_step;
        QList<QVariant> chosen;  // the index analytics_site_selected is raised with, if any
    } cases[] = {
        {2, 0, {2}},
        {1, 1, {}},  // already shown
        {0, 2, {0}},
        {-2, 1, {-2}},  // a negative index picked is kept as asked
    };
    for (const auto& c : cases) {
        SetUp();
        ui().set_analytics_site_names({"Boulangerie", "Atelier", "Garage"});
        ui().set_current_page("analytics");
        ui().set_analytics_site_index(c.saved);
        EXPECT_EQ(record_then_leave(), (NavState{{"an-site-index", std::to_string(c.saved)}}));
        ui().set_analytics_site_index(c.shown_at_step);
        QSignalSpy chosen(&ui(), &UiState::analytics_site_selected);
        nav_step(*window, ctx, -1);
        EXPECT_EQ(ui().current_page(), "analytics");
        if (c.chosen.isEmpty())
            EXPECT_EQ(chosen.count(), 0) << c.saved;
        else
            EXPECT_EQ(chosen.value(0), c.chosen) << c.saved;
    }
}

TEST_F(NavSavedState, AnIndexBeyondTheSiteListChoosesNothing) {
    ui().set_analytics_site_names({"Boulangerie"});
    ui().set_current_page("analytics");
    record_then_leave();
    ui_nav_history().entries.at(0).state = {{"an-site-index", "4"}};
    QSignalSpy chosen(&ui(), &UiState::analytics_site_selected);
    nav_step(*window, ctx, -1);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(NavSavedState, TheSeoAuditSiteAndTabAreChosenAgain) {
    const struct {
        const char* tab;
        int shown_at_step;
        int site_chosen;  // -1: none
    } cases[] = {
        {"perf", 0, 2},
        {"score", 2, -1},  // the site shown already
    };
    for (const auto& c : cases) {
        SetUp();
        ui().set_current_page("seostats");
        ui().set_seo_site_index(2);
        ui().set_seo_tab(c.tab);
        EXPECT_EQ(record_then_leave(), (NavState{{"seo-site-index", "2"}, {"seo-tab", c.tab}}));
        ui().set_seo_site_index(c.shown_at_step);
        QSignalSpy sites(&ui(), &UiState::seo_select_site);
        QSignalSpy tabs(&ui(), &UiState::seo_select_tab);
        nav_step(*window, ctx, -1);
        EXPECT_EQ(ui().current_page(), "seostats");
        if (c.site_chosen < 0)
            EXPECT_EQ(sites.count(), 0) << c.tab;
        else
            EXPECT_EQ(sites.value(0), QList<QVariant>{c.site_chosen}) << c.tab;
        EXPECT_EQ(tabs.value(0), QList<QVariant>{QString(c.tab)}) << c.tab;
    }
}

TEST_F(NavSavedState, MissingHistoryFiltersComeBackEmpty) {
    ui().set_current_page("history");
    record_then_leave();
    ui_nav_history().entries.at(0).state = {{"hist-kind", "ping"}};
    ui().set_history_period_filter("30");
    ui().set_history_query("ancienne recherche");
    nav_step(*window, ctx, -1);
    EXPECT_EQ(ui().current_page(), "history");
    EXPECT_EQ(ui().history_kind_filter(), "ping");
    EXPECT_EQ(ui().history_result_filter(), "");
    EXPECT_EQ(ui().history_period_filter(), "") << "a missing period is the empty text, not a number of days";
    EXPECT_EQ(ui().history_query(), "");
}

// The automatic-update filter is written back as it was saved, even a key
// none of the page's tabs carries; a missing key gives the empty text.
TEST_F(NavSavedState, TheAutomaticUpdateFilterComesBackAsSaved) {
    const struct {
        NavState saved;
        const char* filter;
    } cases[] = {
        {{{"ma-filter", "inactive"}}, "inactive"},
        {{{"ma-filter", "Active"}}, "Active"},
        {{{"ma-filter", ""}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        ui().set_current_page("majauto");
        record_then_leave();
        ui_nav_history().entries.at(0).state = c.saved;
        ui().set_majauto_filter("all");
        nav_step(*window, ctx, -1);
        EXPECT_EQ(ui().current_page(), "majauto");
        EXPECT_EQ(ui().majauto_filter().toStdString(), c.filter);
    }
}

TEST_F(NavSavedState, TheHelpCentreIsFilteredAgainByItsSavedQuery) {
    ui().set_current_page("faq");
    keep_help_query(*window, "sitemap");
    record_then_leave();
    keep_help_query(*window, "facture");
    nav_step(*window, ctx, -1);
    EXPECT_EQ(ui().current_page(), "faq");
    EXPECT_EQ(ui().help_query(), "sitemap");
    EXPECT_EQ(help_state().query, "sitemap") << "the rows follow the text shown in the field";
    keep_help_query(*window, "");
}
