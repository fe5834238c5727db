#include "ui/keys/window_keys.h"

#include <QKeyEvent>

#include "ui/window/ui_state.h"

namespace pm {

WindowFlags window_flags(const UiState& ui) {
    WindowFlags f;
    f.in_app = ui.app_state() == QLatin1String("app");
    f.search_palette_open = ui.search_palette_open();
    f.assistant_open = ui.assistant_open();
    f.account_menu_open = ui.account_menu_open();
    f.delete_site_id = ui.delete_site_id();
    f.cancellation_request_open = ui.cancellation_request_open();
    f.cancel_subscription_pending = !ui.cancel_subscription_site().isEmpty();
    f.cancel_job_confirm_open = ui.cancel_job_confirm_open();
    f.client_card_open = ui.client_card_open();
    f.validate_cancellation_open = ui.validate_cancellation_open();
    f.validate_cancellation_busy = ui.validate_cancellation_busy();
    return f;
}

bool overlay_open(const WindowFlags& f) {
    return f.search_palette_open || f.assistant_open || f.account_menu_open || f.delete_site_id != 0 ||
           f.cancellation_request_open || f.cancel_subscription_pending || f.cancel_job_confirm_open ||
           f.client_card_open || f.validate_cancellation_open;
}

int history_arrow_step(const KeyPress& k) {
    if (!(k.modifiers & Qt::AltModifier) || (k.modifiers & (Qt::ControlModifier | Qt::MetaModifier)) || k.repeat)
        return 0;
    if (k.key == Qt::Key_Left) return -1;
    if (k.key == Qt::Key_Right) return 1;
    return 0;
}

namespace {

bool held(const KeyPress& k, Qt::KeyboardModifier m) { return k.modifiers & m; }

RootKey history_key(const KeyPress& k, const WindowFlags& f) {
    if (int step = history_arrow_step(k)) return step < 0 ? RootKey::Back : RootKey::Forward;
    if (held(k, Qt::MetaModifier) && k.key == Qt::Key_BracketLeft) return RootKey::Back;
    if (held(k, Qt::MetaModifier) && k.key == Qt::Key_BracketRight) return RootKey::Forward;
    // Backspace steps back unless an overlay is open; the About, update,
    // offers e-mail and company-number dialogs are no overlays.
    if (k.key == Qt::Key_Backspace && !held(k, Qt::AltModifier) && !held(k, Qt::ControlModifier) &&
        !held(k, Qt::MetaModifier) && !overlay_open(f))
        return RootKey::Back;
    return RootKey::Reject;
}

RootKey escape_key(const WindowFlags& f) {
    if (f.search_palette_open) return RootKey::CloseSearchPalette;
    if (f.delete_site_id != 0) return RootKey::CancelSiteDeletion;
    if (f.cancellation_request_open) return RootKey::CloseCancellationRequest;
    if (f.cancel_subscription_pending) return RootKey::CloseSubscriptionCancellation;
    if (f.cancel_job_confirm_open) return RootKey::CloseJobCancellation;
    if (f.client_card_open) return RootKey::CloseClientCard;
    if (f.validate_cancellation_open && !f.validate_cancellation_busy) return RootKey::CloseCancellationValidation;
    if (f.account_menu_open) return RootKey::CloseAccountMenu;
    if (f.assistant_open) return RootKey::ToggleAssistant;
    return RootKey::Reject;
}

}  // namespace

RootKey root_key_action(const KeyPress& k, const WindowFlags& f) {
    if (f.in_app && (held(k, Qt::ControlModifier) || held(k, Qt::MetaModifier)) && k.key == Qt::Key_K)
        return RootKey::OpenSearchPalette;
    if (f.in_app && !f.search_palette_open) {
        RootKey step = history_key(k, f);
        if (step != RootKey::Reject) return step;
    }
    if (k.key == Qt::Key_Escape) return escape_key(f);
    return RootKey::Reject;
}

bool apply_root_key(UiState& ui, RootKey action) {
    switch (action) {
    case RootKey::Reject: return false;
    case RootKey::OpenSearchPalette:
        ui.set_search_query(QString());
        emit ui.search_changed(QString());
        ui.set_search_palette_open(true);
        return true;
    case RootKey::Back: emit ui.navigate_back(); return true;
    case RootKey::Forward: emit ui.navigate_forward(); return true;
    case RootKey::CloseSearchPalette: ui.set_search_palette_open(false); return true;
    case RootKey::CancelSiteDeletion: ui.set_delete_site_id(0); return true;
    case RootKey::CloseCancellationRequest: ui.set_cancellation_request_open(false); return true;
    case RootKey::CloseSubscriptionCancellation: ui.set_cancel_subscription_site(QString()); return true;
    case RootKey::CloseJobCancellation: ui.set_cancel_job_confirm_open(false); return true;
    case RootKey::CloseClientCard: ui.set_client_card_open(false); return true;
    case RootKey::CloseCancellationValidation: ui.set_validate_cancellation_open(false); return true;
    case RootKey::CloseAccountMenu: ui.set_account_menu_open(false); return true;
    case RootKey::ToggleAssistant: emit ui.toggle_assistant(); return true;
    }
    return false;
}

WindowKeys::WindowKeys(QObject* parent) : QObject(parent) {
    UiState* ui = UiState::instance();
    for (auto changed : {&UiState::search_palette_open_changed, &UiState::assistant_open_changed,
                         &UiState::account_menu_open_changed, &UiState::delete_site_id_changed,
                         &UiState::cancellation_request_open_changed, &UiState::cancel_subscription_site_changed,
                         &UiState::cancel_job_confirm_open_changed, &UiState::client_card_open_changed,
                         &UiState::validate_cancellation_open_changed})
        connect(ui, changed, this, &WindowKeys::refresh);
    refresh();
}

bool WindowKeys::key_pressed(int key, int modifiers, bool repeat) {
    UiState& ui = *UiState::instance();
    KeyPress k{key, Qt::KeyboardModifiers(modifiers), repeat};
    return apply_root_key(ui, root_key_action(k, window_flags(ui)));
}

void WindowKeys::watch(QObject* window) {
    if (window) window->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* press = static_cast<const QKeyEvent*>(event);
    UiState& ui = *UiState::instance();
    const RootKey action = root_key_action({press->key(), press->modifiers()}, window_flags(ui));
    if (action != RootKey::OpenSearchPalette) return false;
    return apply_root_key(ui, action);
}

void WindowKeys::refresh() {
    bool open = pm::overlay_open(window_flags(*UiState::instance()));
    if (open == overlay_open_) return;
    overlay_open_ = open;
    emit overlay_open_changed();
}

}  // namespace pm
