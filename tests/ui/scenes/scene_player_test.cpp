// The scene player on a window: the steps of a scene raise the window's
// callbacks and set its state, the later ones only while the window lives;
// a step the window has nothing for is skipped without harm.
#include <QCoreApplication>
#include <QDate>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ui/window/app_window.h"
#include "demo/demo_scene_plan.h"
#include "demo/demo_sites.h"
#include "demo/demo_state.h"
#include "help/help.h"
#include "text/i18n.h"
#include "ui/scenes/scene_handlers.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "event_wait.h"

using namespace pm;

namespace {

// Records the pages and e-mails a scene asks for.
struct Recorder {
    std::vector<QString> pages;
    std::vector<int> mails;
    std::vector<QMetaObject::Connection> links;
    explicit Recorder(UiState& ui) {
        links.push_back(QObject::connect(&ui, &UiState::open_page, [this](const QString& p) { pages.push_back(p); }));
        links.push_back(QObject::connect(&ui, &UiState::open_mail, [this](int id) { mails.push_back(id); }));
    }
    ~Recorder() {
        for (const auto& link : links) QObject::disconnect(link);
    }
};

SceneAction action(SceneOp op, std::string name, std::string text = {}, double number = 0) {
    SceneAction a;
    a.op = op;
    a.name = std::move(name);
    a.text = std::move(text);
    a.number = number;
    return a;
}

// A window on the shared UI state, and what its scenes ask for.
class ScenePlayer : public ::testing::Test {
protected:
    UiState& ui = *UiState::instance();
    AppWindow window{nullptr, &ui};
    const HandlerContext ctx{};
    Recorder recorder{ui};
};

}  // namespace

TEST_F(ScenePlayer, FirstStepsRunAtOnce) {
    play_demo_scene(window, ctx, "en:dashboard");
    EXPECT_EQ(recorder.pages, std::vector<QString>{"dashboard"});
    EXPECT_EQ(ui.lang_code(), "en");

    play_demo_scene(window, ctx, "dark");
    EXPECT_TRUE(ui.dark());

    play_demo_scene(window, ctx, "history-filtered");
    EXPECT_EQ(recorder.pages.back(), "history");
    EXPECT_EQ(ui.history_kind_filter(), "update");

    ui.set_dark(false);
    ui.set_history_kind_filter("");
    apply_ui_language(window.ui(), set_current_lang("fr"));
}

// In another UI language the addresses a scene types are the language's
// sample sites, but the ping form's list stays as written until the ping
// scene translates it.
TEST_F(ScenePlayer, TypedAddressesFollowTheLanguageButThePingListStaysAsWritten) {
    apply_ui_language(window.ui(), set_current_lang("en"));
    const struct {
        const char* scene;
        QString (UiState::*read)() const;
        std::string expected;
    } cases[] = {
        {"ping-form", &UiState::ping_urls, law_firm_ping_urls()},
        {"majauto-cancel", &UiState::cancel_subscription_site, demo_site_address(DemoTrade::bakery, "en")},
    };
    for (const auto& c : cases) {
        play_demo_scene(window, ctx, c.scene);
        EXPECT_EQ((ui.*c.read)().toStdString(), c.expected) << c.scene;
    }
    // Both sample sites have an English address of their own.
    EXPECT_NE(demo_site_address(DemoTrade::law_firm, "en"), demo_site_address(DemoTrade::law_firm, "fr"));
    EXPECT_NE(demo_site_address(DemoTrade::bakery, "en"), demo_site_address(DemoTrade::bakery, "fr"));
    ui.set_ping_urls(QString());
    ui.set_cancel_subscription_site(QString());
    apply_ui_language(window.ui(), set_current_lang("fr"));
}

TEST_F(ScenePlayer, ActionsTheWindowHasNothingForAreSkipped) {
    const struct {
        SceneAction action;
        bool done;
    } cases[] = {
        {action(SceneOp::set_text, "no_such_state", "x"), false},
        {action(SceneOp::call, "no_such_callback"), false},
        {action(SceneOp::call, "open_page"), false},  // it takes a page id
        {action(SceneOp::call_number, "open_mail", "", 7), true},
        {action(SceneOp::call_text, "open_page", "sites"), true},
        {action(SceneOp::set_flag, "dark", "", 0), true},
        {action(SceneOp::help_entry, "", "deux"), false},  // no article named
    };
    for (const auto& c : cases) EXPECT_EQ(run_scene_action(window, ctx, c.action), c.done) << c.action.name;
    EXPECT_FALSE(ui.property("no_such_state").isValid()) << "no property is made up on the window";
    EXPECT_EQ(recorder.mails, std::vector<int>{7});
    EXPECT_EQ(recorder.pages, std::vector<QString>{"sites"});
}

// The form's engines emptied, and its notice that a running job blocks a
// new referencing worked out again.
TEST_F(ScenePlayer, ClearingTheEnginesLeavesNoneChosen) {
    ui.set_add_engines_selected(2);
    ui.set_job_running(true);
    EXPECT_TRUE(run_scene_action(window, ctx, action(SceneOp::clear_engine_choices, "")));
    EXPECT_EQ(ui.add_engines_selected(), 0);
    EXPECT_FALSE(ui.add_site_blocker().isEmpty());
    ui.set_job_running(false);
    EXPECT_TRUE(run_scene_action(window, ctx, action(SceneOp::clear_engine_choices, "")));
    EXPECT_TRUE(ui.add_site_blocker().isEmpty());
}

TEST_F(ScenePlayer, HelpEntryOpensItsArticle) {
    help_state() = HelpState{};
    play_demo_scene(window, ctx, "faq-open");
    EXPECT_EQ(recorder.pages, std::vector<QString>{"faq"});
    EXPECT_TRUE(help_state().open);
    EXPECT_EQ(help_state().section, 2u);
    EXPECT_EQ(help_state().article, 0u);
    play_demo_scene(window, ctx, "faq-open");
    EXPECT_TRUE(help_state().open) << "the scene opens the article, it never closes it";
    help_state() = HelpState{};
}

TEST_F(ScenePlayer, LaterStepsWaitTheirTime) {
    play_demo_scene(window, ctx, "emails-open");
    EXPECT_EQ(recorder.pages, std::vector<QString>{"emails"});
    EXPECT_TRUE(recorder.mails.empty()) << "the e-mail opens 1.5 s later";
    EXPECT_TRUE(test::run_events_until([&] { return !recorder.mails.empty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(recorder.mails, std::vector<int>{1});
}

TEST_F(ScenePlayer, LaterStepsDoNothingOnceTheWindowIsGone) {
    auto gone = std::make_unique<AppWindow>(nullptr, &ui);
    play_demo_scene(*gone, ctx, "emails-open");
    gone.reset();
    // Another scene's step of the same moment shows the first one's time has come.
    run_scene_steps(window, ctx, {{1500, action(SceneOp::call_text, "open_page", "faq")}});
    EXPECT_TRUE(test::run_events_until([&] { return recorder.pages.size() == 2; }, std::chrono::seconds(20)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.mails.empty());
}

TEST_F(ScenePlayer, LawFirmScenesTurnTheStoryOn) {
    std::atomic<bool>& story = process_demo_state().lesgard_scenario;
    story = false;
    play_demo_scene(window, ctx, "sites");
    EXPECT_FALSE(story);
    play_demo_scene(window, ctx, "lesgard-update-form");
    EXPECT_TRUE(story);
    story = false;
}

// The step fills the range fields with the last 30 days and the 30 before;
// applying them is left to the visitor.
TEST_F(ScenePlayer, TheLawFirmStepFillsTheRangeFieldsWithoutApplyingThem) {
    int applied = 0;
    const QMetaObject::Connection link =
        QObject::connect(&ui, &UiState::apply_analytics_date_range, [&] { ++applied; });
    ui.set_analytics_period_days(30);
    run_scene_steps(window, ctx, {{0, action(SceneOp::law_firm_statistics, "")}});
    EXPECT_TRUE(test::run_events_until([&] { return !ui.analytics_compare_to().isEmpty(); }, std::chrono::seconds(20)));
    QObject::disconnect(link);
    const QDate today = QDate::currentDate();
    const LawFirmPeriods periods = law_firm_periods(today.year(), today.month(), today.day());
    EXPECT_EQ((QStringList{ui.analytics_range_from(), ui.analytics_range_to(), ui.analytics_compare_from(),
                           ui.analytics_compare_to()}),
              (QStringList{QString::fromStdString(periods.from), QString::fromStdString(periods.to),
                           QString::fromStdString(periods.compare_from), QString::fromStdString(periods.compare_to)}));
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(ui.analytics_custom_range_active());
    EXPECT_EQ(ui.analytics_period_days(), 30) << "the preset period stays in force";
    for (const auto setter : {&UiState::set_analytics_range_from, &UiState::set_analytics_range_to,
                              &UiState::set_analytics_compare_from, &UiState::set_analytics_compare_to})
        (ui.*setter)(QString());
}

TEST_F(ScenePlayer, TheLawFirmStepChoosesTheFirmsSiteByItsTitle) {
    std::vector<int> chosen;
    const QMetaObject::Connection link =
        QObject::connect(&ui, &UiState::analytics_site_selected, [&](int index) { chosen.push_back(index); });
    const struct {
        QStringList sites;
        std::vector<int> chosen;
    } cases[] = {
        {{"Boulangerie Corvel", "Cabinet Lesgard — avocats", "lesgard-bis"}, {1}},  // the first, whatever the case
        {{"Boulangerie Corvel"}, {}},                                             // none: the choice stays
    };
    for (const auto& c : cases) {
        chosen.clear();
        ui.set_analytics_site_names(c.sites);
        EXPECT_TRUE(run_scene_action(window, ctx, action(SceneOp::law_firm_statistics, "")));
        EXPECT_EQ(chosen, c.chosen) << c.sites.join(", ").toStdString();
    }
    QObject::disconnect(link);
    ui.set_analytics_site_names({});
}
