// The sites list's reload on the UI thread: the loading flag only while no
// list is kept, the failure kept for the page's banner rather than a toast,
// the kept cards left in place until a reply replaces them.
#include <gtest/gtest.h>

#include <memory>

#include "ui/window/app_window.h"
#include "session_support.h"
#include "test_support.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/session_results.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/ui_state.h"

using namespace pm;

namespace {

constexpr const char* kTwoSites =
    R"({"sites":[{"id":1,"url":"https://boulangerie-martin.fr","title":"Boulangerie"},)"
    R"({"id":2,"url":"http://garage.fr","title":"Garage"}],"count":2,"credits_remaining":4})";

class SitesRefresh : public test::ServerWindowFixture {
protected:
    SitesRefresh() : ServerWindowFixture("a1", "r1") {}
    void SetUp() override {
        UiState& u = ui();
        u.set_app_state("app");
        u.set_discovery_mode(false);
        u.set_current_page("sites");
        u.set_sites_search("");
        u.set_sites_filter("all");
        u.set_sites_loading(false);
        u.set_sites_error("");
        u.set_sites_total(0);
        u.set_credits_remaining(0);
        u.set_toast_text("");
        u.set_visible_sites({});
        cached_sites().clear();
    }
    void TearDown() override {
        cached_sites().clear();
        ui().set_visible_sites({});
        ui().set_app_state("login");
    }
    void keep_one_site() {
        SiteItem kept;
        kept.id = 9;
        kept.url = "https://ancien.fr";
        cached_sites() = {kept};
        apply_sites_filter(*window);
    }

    test::ScopedLang french{"fr"};
};

TEST_F(SitesRefresh, LoadingShowsOnlyWithoutAKeptListAndFailuresFillTheBanner) {
    struct Case {
        const char* name;
        bool kept;
        int status;
        bool loading_while_fetching;
        bool error_after;
        int rows_after;
    } cases[] = {
        {"first load", false, 200, true, false, 2},
        {"reload with cards kept", true, 200, false, false, 2},
        {"first load fails", false, 500, true, true, 0},
        {"reload fails with cards kept", true, 500, false, true, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        server.on("GET", "/sites", c.status == 200 ? fakeapi::json(200, kTwoSites) : fakeapi::json(500, "{}"));
        if (c.kept) keep_one_site();
        ui().set_sites_error("Une erreur précédente");
        refresh_sites_list(*window, ctx, true);
        EXPECT_EQ(ui().sites_loading(), c.loading_while_fetching) << c.name;
        EXPECT_EQ(ui().sites_error(), "") << c.name << ": emptied when the fetch starts";
        EXPECT_EQ(ui().visible_sites().size(), c.kept ? 1 : 0) << c.name << ": kept cards stay meanwhile";
        ASSERT_TRUE(test::run_events_until([&] { return server.request_count() > 0 && !ui().sites_loading() &&
                                                        (c.status != 200 || ui().sites_total() == 2) &&
                                                        (c.status == 200 || !ui().sites_error().isEmpty()); }))
            << c.name;
        test::drain_events();
        EXPECT_EQ(!ui().sites_error().isEmpty(), c.error_after) << c.name;
        EXPECT_EQ(ui().visible_sites().size(), c.rows_after) << c.name;
        EXPECT_EQ(ui().toast_text(), "") << c.name << ": the banner tells, not a toast";
        if (c.status == 200) EXPECT_EQ(ui().credits_remaining(), 4) << c.name;
    }
}

// An unforced refresh within 20 s of the last fetched list only filters the
// kept list again; a forced one, or one after a change of account, fetches.
TEST_F(SitesRefresh, AnUnforcedRefreshKeepsAListFetchedLessThanTwentySecondsAgo) {
    server.on("GET", "/sites", fakeapi::json(200, kTwoSites));
    reset_sites_list(*window);
    refresh_sites_list(*window, ctx, false);
    ASSERT_TRUE(test::run_events_until([&] { return ui().sites_total() == 2 && !ui().sites_loading(); }));
    test::drain_events();
    ASSERT_EQ(server.request_count(), 1u) << "no list yet: the first refresh fetches";

    ui().set_sites_search("garage");
    ui().set_sites_error("Une erreur précédente");
    refresh_sites_list(*window, ctx, false);
    test::drain_events();
    EXPECT_EQ(server.request_count(), 1u) << "a recent list is kept";
    EXPECT_EQ(ui().visible_sites().size(), 1) << "and filtered again";
    EXPECT_EQ(ui().sites_error(), "Une erreur précédente") << "nothing of a fetch starts";

    refresh_sites_list(*window, ctx, true);
    ASSERT_TRUE(test::run_events_until([&] { return server.request_count() == 2u && !ui().sites_loading(); }));
    test::drain_events();

    reset_sites_list(*window);
    refresh_sites_list(*window, ctx, false);
    ASSERT_TRUE(test::run_events_until([&] { return server.request_count() == 3u; }))
        << "another account's list is fetched";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().sites_loading(); }));
    test::drain_events();
    ui().set_sites_search("");
}

// Another account never sees the cards of the previous one while its own
// list loads.
TEST_F(SitesRefresh, AChangeOfAccountForgetsTheKeptList) {
    keep_one_site();
    ui().set_sites_total(1);
    ui().set_credits_remaining(5);
    reset_session_ui(*window);
    EXPECT_TRUE(ui().sites_loading()) << "placeholders from the reset on, before any fetch";
    EXPECT_TRUE(cached_sites().empty());
    EXPECT_EQ(ui().visible_sites().size(), 0);
    EXPECT_EQ(ui().sites_total(), 0);
    EXPECT_EQ(ui().credits_remaining(), 0);
    server.on("GET", "/sites", fakeapi::json(200, kTwoSites));
    refresh_sites_list(*window, ctx, true);
    EXPECT_TRUE(ui().sites_loading()) << "placeholders until the new account's list arrives";
    ASSERT_TRUE(test::run_events_until([&] { return !ui().sites_loading(); }));
    test::drain_events();
}

// The sites page and the update page's chooser share one list: each page
// is made from its own filtering of the kept sites, not from the other
// page's, while a fresh list is on its way (the reload itself is the
// window's handler, not connected here).
TEST_F(SitesRefresh, EachPageOpensOnItsOwnListOfTheKeptSites) {
    SiteItem bakery, garage;
    bakery.id = 1;
    bakery.url = "https://boulangerie-martin.fr";
    bakery.title = "Boulangerie";
    garage.id = 2;
    garage.url = "http://garage.fr";
    garage.title = "Garage";
    cached_sites() = {bakery, garage};
    ui().set_update_search("garage");
    auto shown_ids = [&] {
        std::vector<int> ids;
        for (const QVariant& row : ui().visible_sites()) ids.push_back(row.toMap().value("id").toInt());
        return ids;
    };

    open_update_form(*window, ctx, 0);
    EXPECT_EQ(ui().current_page(), "update");
    EXPECT_EQ(shown_ids(), std::vector<int>({2})) << "the update page's search";
    open_page(*window, ctx, "sites");
    EXPECT_EQ(shown_ids(), std::vector<int>({1, 2})) << "the sites page's own list at once";
    ui().set_update_search("");
}

// Every page but the update form leaves the list filtered for the page
// shown: leaving the update page for another one drops its search.
TEST_F(SitesRefresh, AnyPageOpenedRefiltersTheList) {
    SiteItem bakery, garage;
    bakery.id = 1;
    bakery.title = "Boulangerie";
    garage.id = 2;
    garage.title = "Garage";
    cached_sites() = {bakery, garage};
    ui().set_update_search("garage");
    auto shown_count = [&] { return ui().visible_sites().size(); };
    for (const char* page : {"dashboard", "expert", "prefs"}) {
        open_update_form(*window, ctx, 0);
        ASSERT_EQ(shown_count(), 1) << "the update page's search";
        open_page(*window, ctx, page);
        EXPECT_EQ(ui().current_page(), page);
        EXPECT_EQ(shown_count(), 2) << page;
    }
    ui().set_update_search("");
}

}  // namespace
