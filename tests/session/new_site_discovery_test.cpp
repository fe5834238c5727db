// A new site started from the add page in the discovery mode: the example
// address typed, one engine chosen, the start button; the sample service
// starts the job, the progress page follows it, the add page is blocked
// while it runs and the site comes first in the list.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>

#include "demo/demo_router.h"
#include "session_support.h"
#include "sites/site_form.h"
#include "test_support.h"
#include "ui/jobs/jobs_results.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/sites/site_form_results.h"
#include "ui/window/app_window.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

using namespace pm;

namespace {

class NewSiteDiscovery : public test::ServerWindowFixture {
protected:
    NewSiteDiscovery() : ServerWindowFixture("a1", "r1") {}
    void SetUp() override {
        install_demo_answerer();
        {
            std::lock_guard lock(ctx.api->mutex);
            ctx.api->value.demo = true;
        }
        UiState& u = ui();
        u.set_app_state("app");
        u.set_discovery_mode(true);
        u.set_job_running(false);
        u.set_add_site_blocker("");
        u.set_new_site_url("");
        cached_sites().clear();
        install_tools_handlers(*window, ctx);
    }
    void TearDown() override {
        stop_process_polling(ctx);
        // The sample account outlives the test: its job must not refuse the next one's.
        demo_respond(process_demo_state(), "POST", "/process/cancel", nlohmann::json::object());
        cached_sites().clear();
        ui().set_job_running(false);
        ui().set_discovery_mode(false);
        ui().set_app_state("login");
    }

    test::ScopedLang french{"fr"};
};

TEST_F(NewSiteDiscovery, TheExampleSiteStartsItsJobAndComesFirstInTheList) {
    reset_new_site_form(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().new_site_engines().isEmpty(); }));
    // The law firm is already in the sample account: a site of its own.
    new_site_url_edited(*window, "https://www.atelier-corvel.fr");
    ui().set_new_site_title("Atelier Corvel");
    ui().set_new_site_description("Menuiserie sur mesure à Lyon.");
    new_site_keywords_edited(*window, "menuiserie lyon, escalier bois, cuisine sur mesure, placard, dressing, "
                                      "parquet, terrasse bois, porte intérieure, fenêtre bois, atelier bois");
    emit ui().toggle_new_site_engine("google");
    ASSERT_EQ(ui().add_engines_selected(), 1);

    QSignalSpy opened(&ui(), &UiState::open_page);
    ui().set_credits_remaining(2);
    emit ui().submit_new_site();
    EXPECT_TRUE(ui().new_site_preparing());
    ASSERT_TRUE(test::run_events_until([&] { return ui().job_running(); }));
    EXPECT_FALSE(ui().new_site_preparing());
    EXPECT_EQ(ui().credits_remaining(), 1) << "the started referencing uses a credit";
    EXPECT_TRUE(ui().new_site_problems().isEmpty());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "progress");
    EXPECT_TRUE(ui().new_site_url().isEmpty()) << "the form starts afresh for the next site";
    EXPECT_FALSE(ui().add_site_blocker().isEmpty());

    refresh_sites_list(*window, ctx, true);
    ASSERT_TRUE(test::run_events_until(
        [&] { return !cached_sites().empty() && cached_sites().front().url.find("atelier-corvel") != std::string::npos; }));
}

TEST_F(NewSiteDiscovery, TheExampleAddressIsRefusedAsTheSiteAlreadyThere) {
    reset_new_site_form(*window, ctx);
    ASSERT_TRUE(test::run_events_until([&] { return !ui().new_site_engines().isEmpty(); }));
    new_site_url_edited(*window, QString::fromStdString(site_form_example().url));
    emit ui().toggle_new_site_engine("google");
    emit ui().submit_new_site();
    ASSERT_TRUE(test::run_events_until([&] { return !ui().new_site_problems().isEmpty(); }));
    EXPECT_GT(ui().new_site_duplicate_id(), 0) << ui().new_site_problems().join(" | ").toStdString();
    EXPECT_FALSE(ui().job_running());
    EXPECT_FALSE(ui().new_site_preparing());
}

// The example's texts filled into the form follow a change of language
// while the form holds them as they came; an edit of any of them keeps what
// the form holds.
TEST_F(NewSiteDiscovery, TheExampleFollowsTheLanguageUntilTheUserChangesIt) {
    struct Case {
        const char* name;
        std::function<void(UiState&)> edit;
        bool follows;  // the texts become the German example's
    };
    const Case cases[] = {
        {"untouched", [](UiState&) {}, true},
        {"title edited", [](UiState& u) { u.set_new_site_title(u.new_site_title() + " Paris"); }, false},
        {"keywords edited", [](UiState& u) { u.set_new_site_keywords(u.new_site_keywords() + ", avocat"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget_language_rebuilds();
        switch_ui_language(*window, "fr");
        const SiteFormInput french = site_form_example();
        fill_site_form_example(*window);
        c.edit(ui());
        const QString title = ui().new_site_title(), keywords = ui().new_site_keywords();
        switch_ui_language(*window, "de");
        const SiteFormInput german = site_form_example();
        ASSERT_NE(german.title, french.title);
        EXPECT_EQ(ss(ui().new_site_title()), c.follows ? german.title : ss(title));
        EXPECT_EQ(ss(ui().new_site_description()), c.follows ? german.description : french.description);
        EXPECT_EQ(ss(ui().new_site_keywords()), c.follows ? german.keywords : ss(keywords));
    }
    forget_language_rebuilds();
}

}  // namespace
