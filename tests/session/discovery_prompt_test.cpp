// The discovery mode's e-mail prompt: when leaving the mode or closing the
// window opens it, and how "Plus tard", "Non merci" and the thanks button
// end it (signed out, or the program closed).
#include <gtest/gtest.h>
#include <QQuickWindow>

#include "ui/window/app_window.h"
#include "ui/session/discovery_results.h"
#include "session/lead_postpone.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "offline_window.h"

using namespace pm;

namespace {

struct DiscoveryPromptFixture : test::OfflineWindowFixture {
    Prefs& prefs = ui_thread_state().prefs;
    void SetUp() override {
        prefs = Prefs{};
        ui.set_discovery_email_open(false);
        ui.set_discovery_email_at_exit(false);
        ui.set_discovery_email_sending(false);
        ui.set_screenshot_mode(false);
        ui.set_discovery_email_state(QString());
        enter_discovery();
    }
    void TearDown() override {
        SetUp();
        ui.set_discovery_mode(false);
        ui.set_app_state(QStringLiteral("login"));
    }
    void enter_discovery() {
        ui.set_discovery_mode(true);
        ui.set_app_state(QStringLiteral("app"));
    }
    // A half-filled form, as the visitor leaves it.
    void type_in_prompt() {
        ui.set_discovery_email_address(QStringLiteral("ana@example.fr"));
        ui.set_discovery_email_consent(true);
        ui.set_discovery_email_error(QStringLiteral("Cette adresse mail ne semble pas valide."));
        ui.set_discovery_email_state(QStringLiteral("merci"));
    }
    bool signed_out() const { return !ui.discovery_mode() && ui.app_state() == QLatin1String("login"); }
    void expect_empty_form() const {
        EXPECT_TRUE(ui.discovery_email_address().isEmpty());
        EXPECT_FALSE(ui.discovery_email_consent());
        EXPECT_TRUE(ui.discovery_email_error().isEmpty());
        EXPECT_FALSE(ui.discovery_email_sending());
        EXPECT_EQ(ui.discovery_email_state(), QStringLiteral("form"));
    }
};

TEST_F(DiscoveryPromptFixture, LeavingTheModeAsksUnlessSentOrPostponedLately) {
    const std::string today = postponed_lead_value(local_today());
    const struct {
        const char* what;
        bool demo, suppressed;
        std::string lead;
        bool prompt;
    } cases[] = {
        {"never asked", true, false, "", true},
        {"postponed today", true, false, today, false},
        {"postponed long ago", true, false, "plus_tard:2000-01-01", true},
        {"unreadable postponement", true, false, "plus_tard:hier", true},
        {"address sent", true, false, "envoye", false},
        {"screenshot tour", true, true, "", false},
        {"not in discovery mode", false, false, "", false},
    };
    for (const auto& c : cases) {
        SetUp();
        ui.set_discovery_mode(c.demo);
        ui.set_screenshot_mode(c.suppressed);
        prefs.lead_decouverte = c.lead;
        type_in_prompt();
        quit_discovery_mode(window, ctx);
        EXPECT_EQ(ui.discovery_email_open(), c.prompt) << c.what;
        EXPECT_EQ(signed_out(), !c.prompt) << c.what;
        if (c.prompt) {
            EXPECT_FALSE(ui.discovery_email_at_exit()) << c.what;
            expect_empty_form();
        }
    }
}

TEST_F(DiscoveryPromptFixture, ClosingTheWindowAsksOnceThenCloses) {
    type_in_prompt();
    EXPECT_TRUE(keep_window_for_discovery_prompt(window));
    EXPECT_TRUE(ui.discovery_email_open());
    EXPECT_TRUE(ui.discovery_email_at_exit());
    EXPECT_TRUE(prefs.lead_fermeture);
    expect_empty_form();
    // A second close while the prompt shows, or in a later visit, closes.
    EXPECT_FALSE(keep_window_for_discovery_prompt(window));
    ui.set_discovery_email_open(false);
    EXPECT_FALSE(keep_window_for_discovery_prompt(window));
    EXPECT_FALSE(ui.discovery_email_open());

    const struct {
        const char* what;
        bool demo;
        std::string lead;
    } closes[] = {{"not in discovery mode", false, ""}, {"address sent", true, "envoye"}};
    for (const auto& c : closes) {
        SetUp();
        ui.set_discovery_mode(c.demo);
        prefs.lead_decouverte = c.lead;
        EXPECT_FALSE(keep_window_for_discovery_prompt(window)) << c.what;
        EXPECT_FALSE(ui.discovery_email_open()) << c.what;
        EXPECT_FALSE(prefs.lead_fermeture) << c.what;
    }
}

// Closing a full-screen window brings it back to its normal size for the prompt.
TEST_F(DiscoveryPromptFixture, ClosingAFullScreenWindowLeavesFullScreenForThePrompt) {
    auto* shown = new QQuickWindow;  // the handle owns its window
    AppWindow full(shown, UiState::instance());
    shown->showFullScreen();
    ASSERT_EQ(shown->visibility(), QWindow::FullScreen);
    EXPECT_TRUE(keep_window_for_discovery_prompt(full));
    EXPECT_TRUE(ui.discovery_email_open());
    EXPECT_NE(shown->visibility(), QWindow::FullScreen);
}

TEST_F(DiscoveryPromptFixture, LaterStoresTodayAndSignsOut) {
    show_discovery_email_prompt(ui, false);
    type_in_prompt();
    postpone_discovery_email(window, ctx);
    EXPECT_EQ(prefs.lead_decouverte, postponed_lead_value(local_today()));
    EXPECT_FALSE(ui.discovery_email_open());
    expect_empty_form();
    EXPECT_TRUE(signed_out());
}

TEST_F(DiscoveryPromptFixture, LaterDoesNothingWhileTheAddressIsSent) {
    show_discovery_email_prompt(ui, false);
    ui.set_discovery_email_sending(true);
    postpone_discovery_email(window, ctx);
    EXPECT_TRUE(prefs.lead_decouverte.empty());
    EXPECT_TRUE(ui.discovery_email_open());
    EXPECT_FALSE(signed_out());
}

TEST_F(DiscoveryPromptFixture, NoThanksAtClosingEndsTheProgramWithNothingStored) {
    ASSERT_TRUE(keep_window_for_discovery_prompt(window));
    ui.set_discovery_email_sending(true);  // still allowed while sending
    postpone_discovery_email(window, ctx);
    EXPECT_TRUE(prefs.lead_decouverte.empty());
    EXPECT_FALSE(ui.discovery_email_open());
    EXPECT_FALSE(ui.discovery_email_at_exit());
    expect_empty_form();
    EXPECT_FALSE(signed_out());  // the program ends instead
}

TEST_F(DiscoveryPromptFixture, ThanksButtonFollowsHowThePromptOpened) {
    for (bool at_exit : {false, true}) {
        SetUp();
        show_discovery_email_prompt(ui, at_exit);
        ui.set_discovery_email_state(QStringLiteral("merci"));
        finish_discovery_email_prompt(window, ctx);
        EXPECT_FALSE(ui.discovery_email_open()) << at_exit;
        expect_empty_form();
        EXPECT_EQ(signed_out(), !at_exit) << at_exit;
    }
}

}  // namespace
