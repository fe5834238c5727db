// The main window's keyboard shortcuts: every rule as a table of cases, then
// what each action does to the UI state.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ui/window/ui_state.h"
#include "ui/keys/window_keys.h"

using namespace pm;

namespace {

constexpr auto ALT = Qt::AltModifier;
constexpr auto CTRL = Qt::ControlModifier;
constexpr auto SHIFT = Qt::ShiftModifier;
constexpr auto META = Qt::MetaModifier;
constexpr auto NONE = Qt::NoModifier;

WindowFlags in_app(std::function<void(WindowFlags&)> more = {}) {
    WindowFlags f;
    f.in_app = true;
    if (more) more(f);
    return f;
}

WindowFlags on_login(std::function<void(WindowFlags&)> more = {}) {
    WindowFlags f;
    if (more) more(f);
    return f;
}

struct Case {
    const char* what;
    WindowFlags flags;
    int key;
    Qt::KeyboardModifiers mods;
    RootKey want;
};

TEST(WindowKeys, EveryRuleAsATable) {
    auto palette = [](WindowFlags& f) { f.search_palette_open = true; };
    auto menu = [](WindowFlags& f) { f.account_menu_open = true; };
    const std::vector<Case> cases = {
        // Rule 1: the search palette.
        {"Control+K in the app", in_app(), Qt::Key_K, CTRL, RootKey::OpenSearchPalette},
        {"Control+Shift+K", in_app(), Qt::Key_K, CTRL | SHIFT, RootKey::OpenSearchPalette},
        {"Meta+K", in_app(), Qt::Key_K, META, RootKey::OpenSearchPalette},
        {"Control+Alt+K: alt is not looked at", in_app(), Qt::Key_K, CTRL | ALT, RootKey::OpenSearchPalette},
        {"Control+K with the palette open runs it again", in_app(palette), Qt::Key_K, CTRL,
         RootKey::OpenSearchPalette},
        {"Control+K above a confirmation", in_app([](WindowFlags& f) { f.delete_site_id = 4; }), Qt::Key_K, CTRL,
         RootKey::OpenSearchPalette},
        {"Alt+K", in_app(), Qt::Key_K, ALT, RootKey::Reject},
        {"K alone", in_app(), Qt::Key_K, NONE, RootKey::Reject},
        {"Control+K on the login screen", on_login(), Qt::Key_K, CTRL, RootKey::Reject},

        // Rule 2: the page history.
        {"Alt+Left", in_app(), Qt::Key_Left, ALT, RootKey::Back},
        {"Alt+Right", in_app(), Qt::Key_Right, ALT, RootKey::Forward},
        {"Alt+Shift+Left", in_app(), Qt::Key_Left, ALT | SHIFT, RootKey::Back},
        {"Alt+Meta+Right: Super with Alt is left to the desktop", in_app(), Qt::Key_Right, ALT | META, RootKey::Reject},
        {"Alt+Control+Left", in_app(), Qt::Key_Left, ALT | CTRL, RootKey::Reject},
        {"Left alone", in_app(), Qt::Key_Left, NONE, RootKey::Reject},
        {"Meta+[", in_app(), Qt::Key_BracketLeft, META, RootKey::Back},
        {"Meta+]", in_app(), Qt::Key_BracketRight, META, RootKey::Forward},
        {"[ alone", in_app(), Qt::Key_BracketLeft, NONE, RootKey::Reject},
        {"Alt+Left above the account menu", in_app(menu), Qt::Key_Left, ALT, RootKey::Back},
        {"Backspace", in_app(), Qt::Key_Backspace, NONE, RootKey::Back},
        {"Shift+Backspace", in_app(), Qt::Key_Backspace, SHIFT, RootKey::Back},
        {"Control+Backspace", in_app(), Qt::Key_Backspace, CTRL, RootKey::Reject},
        {"Alt+Backspace", in_app(), Qt::Key_Backspace, ALT, RootKey::Reject},
        {"Meta+Backspace", in_app(), Qt::Key_Backspace, META, RootKey::Reject},
        {"Backspace above the account menu", in_app(menu), Qt::Key_Backspace, NONE, RootKey::Reject},
        {"Backspace above the assistant", in_app([](WindowFlags& f) { f.assistant_open = true; }),
         Qt::Key_Backspace, NONE, RootKey::Reject},
        {"Backspace above a site deletion", in_app([](WindowFlags& f) { f.delete_site_id = 3; }),
         Qt::Key_Backspace, NONE, RootKey::Reject},
        {"Backspace above the cancellation request",
         in_app([](WindowFlags& f) { f.cancellation_request_open = true; }), Qt::Key_Backspace, NONE,
         RootKey::Reject},
        {"Backspace above a subscription cancellation",
         in_app([](WindowFlags& f) { f.cancel_subscription_pending = true; }), Qt::Key_Backspace, NONE,
         RootKey::Reject},
        {"Backspace above the job cancellation", in_app([](WindowFlags& f) { f.cancel_job_confirm_open = true; }),
         Qt::Key_Backspace, NONE, RootKey::Reject},
        {"Backspace above the client card", in_app([](WindowFlags& f) { f.client_card_open = true; }),
         Qt::Key_Backspace, NONE, RootKey::Reject},
        {"Backspace above the cancellation validation",
         in_app([](WindowFlags& f) { f.validate_cancellation_open = true; }), Qt::Key_Backspace, NONE,
         RootKey::Reject},
        {"no history key while the palette is open", in_app(palette), Qt::Key_Left, ALT, RootKey::Reject},
        {"nor Meta+[ while the palette is open", in_app(palette), Qt::Key_BracketLeft, META, RootKey::Reject},
        {"no history key on the login screen", on_login(), Qt::Key_Left, ALT, RootKey::Reject},
        {"nor Backspace on the login screen", on_login(), Qt::Key_Backspace, NONE, RootKey::Reject},

        // Rule 3: Escape closes one overlay, first match in this order.
        {"Escape: the palette before a deletion", in_app([](WindowFlags& f) {
             f.search_palette_open = true;
             f.delete_site_id = 9;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseSearchPalette},
        {"Escape: a deletion before the menu", in_app([](WindowFlags& f) {
             f.delete_site_id = 9;
             f.account_menu_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CancelSiteDeletion},
        {"Escape: a negative site id counts", in_app([](WindowFlags& f) { f.delete_site_id = -2; }), Qt::Key_Escape,
         NONE, RootKey::CancelSiteDeletion},
        {"Escape: the cancellation request before a subscription", in_app([](WindowFlags& f) {
             f.cancellation_request_open = true;
             f.cancel_subscription_pending = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseCancellationRequest},
        {"Escape: a subscription before the job", in_app([](WindowFlags& f) {
             f.cancel_subscription_pending = true;
             f.cancel_job_confirm_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseSubscriptionCancellation},
        {"Escape: the job before the client card", in_app([](WindowFlags& f) {
             f.cancel_job_confirm_open = true;
             f.client_card_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseJobCancellation},
        {"Escape: the client card before the validation", in_app([](WindowFlags& f) {
             f.client_card_open = true;
             f.validate_cancellation_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseClientCard},
        {"Escape: the validation before the menu", in_app([](WindowFlags& f) {
             f.validate_cancellation_open = true;
             f.account_menu_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseCancellationValidation},
        {"Escape: a running validation is skipped", in_app([](WindowFlags& f) {
             f.validate_cancellation_open = true;
             f.validate_cancellation_busy = true;
             f.account_menu_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseAccountMenu},
        {"Escape: a running validation alone is rejected", in_app([](WindowFlags& f) {
             f.validate_cancellation_open = true;
             f.validate_cancellation_busy = true;
         }),
         Qt::Key_Escape, NONE, RootKey::Reject},
        {"Escape: the menu before the assistant", in_app([](WindowFlags& f) {
             f.account_menu_open = true;
             f.assistant_open = true;
         }),
         Qt::Key_Escape, NONE, RootKey::CloseAccountMenu},
        {"Escape: the assistant last", in_app([](WindowFlags& f) { f.assistant_open = true; }), Qt::Key_Escape, NONE,
         RootKey::ToggleAssistant},
        {"Escape with nothing open", in_app(), Qt::Key_Escape, NONE, RootKey::Reject},
        {"Escape closes the menu above the login screen", on_login(menu), Qt::Key_Escape, NONE,
         RootKey::CloseAccountMenu},
        {"Escape with modifiers still closes", in_app(palette), Qt::Key_Escape, SHIFT | CTRL,
         RootKey::CloseSearchPalette},

        // Rule 4.
        {"any other key", in_app(), Qt::Key_A, NONE, RootKey::Reject},
        {"Control+Left", in_app(), Qt::Key_Left, CTRL, RootKey::Reject},
    };
    for (const Case& c : cases)
        EXPECT_EQ(root_key_action({c.key, c.mods}, c.flags), c.want) << c.what;
}

TEST(WindowKeys, OverlayFlagCountsTheNineOverlaysOnly) {
    std::vector<std::pair<const char*, std::function<void(WindowFlags&)>>> overlays = {
        {"palette", [](WindowFlags& f) { f.search_palette_open = true; }},
        {"assistant", [](WindowFlags& f) { f.assistant_open = true; }},
        {"menu", [](WindowFlags& f) { f.account_menu_open = true; }},
        {"deletion", [](WindowFlags& f) { f.delete_site_id = -1; }},
        {"cancellation request", [](WindowFlags& f) { f.cancellation_request_open = true; }},
        {"subscription", [](WindowFlags& f) { f.cancel_subscription_pending = true; }},
        {"job", [](WindowFlags& f) { f.cancel_job_confirm_open = true; }},
        {"client card", [](WindowFlags& f) { f.client_card_open = true; }},
        {"validation", [](WindowFlags& f) { f.validate_cancellation_open = true; }},
    };
    EXPECT_FALSE(overlay_open(WindowFlags{}));
    for (auto& [what, set] : overlays) {
        WindowFlags f;
        set(f);
        EXPECT_TRUE(overlay_open(f)) << what;
    }
}

TEST(WindowKeys, HistoryArrowsAreOneRule) {
    EXPECT_EQ(history_arrow_step({Qt::Key_Left, ALT}), -1);
    EXPECT_EQ(history_arrow_step({Qt::Key_Right, ALT | SHIFT}), 1);
    EXPECT_EQ(history_arrow_step({Qt::Key_Left, ALT | CTRL}), 0);
    EXPECT_EQ(history_arrow_step({Qt::Key_Right, ALT | META}), 0) << "Super with Alt is left to the desktop";
    EXPECT_EQ(history_arrow_step({Qt::Key_Left, ALT, true}), 0) << "a key held down steps once";
    EXPECT_EQ(history_arrow_step({Qt::Key_Right, ALT | SHIFT, true}), 0) << "a key held down steps once";
    EXPECT_EQ(history_arrow_step({Qt::Key_Left, NONE}), 0);
    EXPECT_EQ(history_arrow_step({Qt::Key_Up, ALT}), 0);
}

// Counts the emissions of one callback of the UI state.
struct Count {
    int n = 0;
    QString last;
};

TEST(WindowKeys, ActionsChangeTheUiState) {
    UiState& ui = *UiState::instance();
    Count searches, backs, forwards, toggles;
    QObject scope;
    QObject::connect(&ui, &UiState::search_changed, &scope, [&](const QString& q) {
        ++searches.n;
        searches.last = q;
    });
    QObject::connect(&ui, &UiState::navigate_back, &scope, [&] { ++backs.n; });
    QObject::connect(&ui, &UiState::navigate_forward, &scope, [&] { ++forwards.n; });
    QObject::connect(&ui, &UiState::toggle_assistant, &scope, [&] { ++toggles.n; });

    ui.set_app_state("app");
    ui.set_search_query("ancienne recherche");
    WindowKeys keys;
    EXPECT_TRUE(keys.key_pressed(Qt::Key_K, CTRL));
    EXPECT_TRUE(ui.search_palette_open());
    EXPECT_EQ(ui.search_query(), "");
    EXPECT_EQ(searches.n, 1);
    EXPECT_EQ(searches.last, "");
    EXPECT_TRUE(keys.overlay_open());

    EXPECT_FALSE(keys.key_pressed(Qt::Key_Left, ALT)) << "no history step under the palette";
    EXPECT_TRUE(keys.key_pressed(Qt::Key_Escape, NONE));
    EXPECT_FALSE(ui.search_palette_open());
    EXPECT_FALSE(keys.overlay_open());
    EXPECT_TRUE(keys.key_pressed(Qt::Key_Left, ALT));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(keys.key_pressed(Qt::Key_Left, ALT, true)) << "Alt+Left held down";
    EXPECT_TRUE(keys.key_pressed(Qt::Key_BracketRight, META));
    EXPECT_EQ(backs.n, 1);
    EXPECT_EQ(forwards.n, 1);

    ui.set_delete_site_id(12);
    ui.set_account_menu_open(true);
    EXPECT_TRUE(keys.key_pressed(Qt::Key_Escape, NONE));
    EXPECT_EQ(ui.delete_site_id(), 0);
    EXPECT_TRUE(ui.account_menu_open()) << "one overlay per Escape";
    EXPECT_TRUE(keys.key_pressed(Qt::Key_Escape, NONE));
    EXPECT_FALSE(ui.account_menu_open());

    ui.set_cancellation_request_open(true);
    ui.set_cancel_subscription_site("exemple.fr");
    ui.set_cancel_job_confirm_open(true);
    ui.set_client_card_open(true);
    ui.set_validate_cancellation_open(true);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(keys.key_pressed(Qt::Key_Escape, NONE));
    EXPECT_FALSE(ui.cancellation_request_open());
    EXPECT_EQ(ui.cancel_subscription_site(), "");
    EXPECT_FALSE(ui.cancel_job_confirm_open());
    EXPECT_FALSE(ui.client_card_open());
    EXPECT_FALSE(ui.validate_cancellation_open());

    ui.set_assistant_open(true);
    EXPECT_TRUE(keys.key_pressed(Qt::Key_Escape, NONE));
    EXPECT_EQ(toggles.n, 1) << "the assistant closes through its own callback";
    ui.set_assistant_open(false);
    EXPECT_FALSE(keys.key_pressed(Qt::Key_Escape, NONE));

    // The About, update, offers e-mail and company-number dialogs are no
    // overlays: the window's Escape leaves them to their own keys, and
    // Backspace steps back beneath each of them.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> dialogs = {
        {"about", [&](bool on) { ui.set_about_open(on); }},
        {"update", [&](bool on) { ui.set_update_available(on); }},
        {"offers", [&](bool on) { ui.set_discovery_email_open(on); }},
        {"company number", [&](bool on) { ui.set_company_number_open(on); }},
    };
    for (auto& [what, open] : dialogs) {
        open(true);
        const int before = backs.n;
        EXPECT_FALSE(keys.overlay_open()) << what;
        EXPECT_FALSE(keys.key_pressed(Qt::Key_Escape, NONE)) << what;
        EXPECT_TRUE(keys.key_pressed(Qt::Key_Backspace, NONE)) << what;
        EXPECT_EQ(backs.n, before + 1) << what;
        open(false);
    }
    ui.set_app_state("login");
}

}  // namespace
