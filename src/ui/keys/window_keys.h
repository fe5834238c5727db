// The main window's own keyboard shortcuts: the keys that no element inside
// a layer took. Control+K (or Meta+K) opens the search palette; Alt+arrows,
// Meta+[ / Meta+] and Backspace step through the page history; Escape closes
// one overlay, in a fixed order that is not the drawing order.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UiState;

namespace pm {

// The flags of UiState that the shortcuts and the overlay flag read.
struct WindowFlags {
    bool in_app = false;  // app_state is exactly "app"
    bool search_palette_open = false;
    bool assistant_open = false;
    bool account_menu_open = false;
    int delete_site_id = 0;  // any value but 0 (negative ones too) is a pending deletion
    bool cancellation_request_open = false;
    bool cancel_subscription_pending = false;  // cancel_subscription_site is not empty
    bool cancel_job_confirm_open = false;
    bool client_card_open = false;
    bool validate_cancellation_open = false;
    bool validate_cancellation_busy = false;
};

WindowFlags window_flags(const UiState& ui);

// An overlay that takes the keyboard from the page is open: the search
// palette, the assistant panel, the account menu, the client card or one of
// the five confirmations.
bool overlay_open(const WindowFlags& f);

struct KeyPress {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool repeat = false;  // sent again by a key held down
};

enum class RootKey {
    Reject,
    OpenSearchPalette,
    Back,
    Forward,
    CloseSearchPalette,
    CancelSiteDeletion,
    CloseCancellationRequest,
    CloseSubscriptionCancellation,
    CloseJobCancellation,
    CloseClientCard,
    CloseCancellationValidation,
    CloseAccountMenu,
    ToggleAssistant,
};

// The history step of Alt+Left (-1) and Alt+Right (+1) without Control or
// Meta, Shift not looked at; a key held down steps once, its repeats do
// nothing; 0 for any other key.
int history_arrow_step(const KeyPress& k);

// What a key press that reached the window's key handler does; the first
// rule that applies decides.
RootKey root_key_action(const KeyPress& k, const WindowFlags& f);

// Carries out an action on the UI state; false for Reject (the key goes on
// to the window's default handling).
bool apply_root_key(UiState& ui, RootKey action);

// The QML side: the window's key handler passes every key press here, and
// the window reads `overlay_open` for its focus rule.
class WindowKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool overlay_open READ overlay_open NOTIFY overlay_open_changed)

public:
    explicit WindowKeys(QObject* parent = nullptr);

    Q_INVOKABLE bool key_pressed(int key, int modifiers, bool repeat = false);
    // Sees the window's key presses before the focused element does, so
    // that the palette's shortcut wins over a text field's own binding of
    // the same keys (Control+K deletes to the end of the line there).
    Q_INVOKABLE void watch(QObject* window);
    bool overlay_open() const { return overlay_open_; }
    Q_SIGNAL void overlay_open_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    bool overlay_open_ = false;
};

}  // namespace pm
