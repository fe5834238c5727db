#include "ui/window/window_handlers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/logger.h"
#include "desktop/audio.h"
#include "text/brand.h"
#include "ui/desktop/desktop_handlers.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/nav/nav_hooks.h"
#include "app/prefs.h"
#include "text/translate.h"
#include "text/ui_language.h"
#include "text/unicode.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "update/update_manifest.h"

namespace pm {

UiThreadState& ui_thread_state() {
    static auto* s = new UiThreadState;
    return *s;
}

void save_current_prefs() { save_prefs(ui_thread_state().prefs); }

// --- Toast

void show_toast(AppWindow& window, const std::string& text, const std::string& kind) {
    UiState& ui = window.ui();
    ui.set_toast_text(qs(translate(text)));
    keep_language_rebuild("toast", [text](AppWindow& w) { w.ui().set_toast_text(qs(translate(text))); });
    ui.set_toast_kind(qs(kind));
    ui.set_toast_visible(true);
    static QTimer* hide_timer = nullptr;  // the one hide timer of the UI thread
    if (!hide_timer) {
        hide_timer = new QTimer;
        hide_timer->setSingleShot(true);
        hide_timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
        hide_timer->setInterval(4200);
    }
    QObject::disconnect(hide_timer, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(hide_timer, &QTimer::timeout, [weak = WeakWindow(&window)]() {
        if (AppWindow* w = weak.data()) w->ui().set_toast_visible(false);
    });
    hide_timer->start();
}

// --- Clipboard

void copy_text_for_user(AppWindow& window, const std::string& text, const std::string& confirmation) {
    if (const std::optional<std::string> error = put_on_clipboard(text)) {
        log_line("WARN", "presse-papiers: " + *error);
        show_toast(window, "Copie impossible pour le moment.", "error");
        return;
    }
    show_toast(window, confirmation, "success");
}

// --- Window title

std::string window_title_for_job(bool running, int progress, const std::string& kind, bool paused,
                                 int failed_step_requests, const std::string& brand) {
    if (!running) return {};
    std::string kind_text = kind == "new"       ? "Référencement"
                            : kind == "ping"    ? "Ping URL"
                            : kind == "sitemap" ? "Sitemap"
                                                : "Mise à jour";
    std::string state = paused ? " (en pause)" : failed_step_requests >= 3 ? " (connexion perdue)" : "";
    return std::to_string(std::clamp(progress, 0, 100)) + " % – " + kind_text + state + " – " + brand;
}

void update_window_title(AppWindow& window) {
    UiState& ui = window.ui();
    std::string title =
        window_title_for_job(ui.job_running(), ui.job_progress(), ss(ui.job_kind()), ui.job_paused(),
                             ui_thread_state().failed_step_requests, ss(ui.brand_name()));
    ui.set_window_title(qs(title));
}

// --- Back and forward

// Alt+Left/Right are the window's own shortcuts (WindowKeys), which also
// know when the search palette is open; only the mouse's side buttons are
// taken here, before any item sees them.
int navigation_step(Qt::MouseButton button) {
    return button == Qt::BackButton ? -1 : button == Qt::ForwardButton ? 1 : 0;
}

int navigation_step_for_event(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return 0;
    return navigation_step(static_cast<QMouseEvent*>(event)->button());
}

WindowEventHook::WindowEventHook(AppWindow& window, HandlerContext ctx)
    : QObject(&window), window_(&window), ctx_(std::move(ctx)) {}

bool WindowEventHook::eventFilter(QObject* watched, QEvent* event) {
    int step = navigation_step_for_event(event);
    if (step == 0) return false;
    AppWindow* w = window_.data();
    if (!w || w->ui().app_state() != QStringLiteral("app")) return false;
    QTimer::singleShot(0, w, [weak = window_, ctx = ctx_, step]() {
        if (AppWindow* win = weak.data()) nav_step(*win, ctx, step);
    });
    return true;
}

// --- Closing

bool on_close_requested(AppWindow& window) {
    auto& st = ui_thread_state();
    st.prefs.sidebar_collapsed = window.ui().sidebar_collapsed();
    save_current_prefs();
    return true;
}

// --- Sound, theme and language

void on_volume_changed(AppWindow& window, double volume) {
    UiState& ui = window.ui();
    float v = std::isfinite(volume) ? static_cast<float>(std::clamp(volume, 0.0, 1.0)) : 1.0f;
    ui.set_sound_volume(v);
    send_music_command(MusicCommand::volume(v));
    if (v > 0 && ui.sound_muted()) ui.set_sound_muted(false);
    auto& st = ui_thread_state();
    st.prefs.sound_volume = v;
    st.prefs.sound_muted = ui.sound_muted();
    save_current_prefs();
    update_music(window);
}

void on_sound_toggled(AppWindow& window) {
    UiState& ui = window.ui();
    ui.set_sound_muted(!ui.sound_muted());
    ui_thread_state().prefs.sound_muted = ui.sound_muted();
    save_current_prefs();
    update_music(window);
}

void set_dark_theme(AppWindow& window, bool on) {
    window.ui().set_dark(on);
    ui_thread_state().prefs.dark = on;
    save_current_prefs();
}

void set_compact_mode(AppWindow& window, bool on) {
    window.ui().set_compact(on);
    ui_thread_state().prefs.compact = on;
    save_current_prefs();
}

void set_notifications(AppWindow& window, bool on) {
    window.ui().set_notifications_on(on);
    ui_thread_state().prefs.notifications = on;
    save_current_prefs();
}

void apply_ui_language(UiState& ui, const std::string& code) {
    UiLanguage lang = ui_language_for(code);
    ui.set_lang_code(qs(lang.lang_code));
    ui.set_right_to_left(lang.right_to_left);
    ui.set_brand_name(qs(lang.brand_name));
    ui.set_brand_short_name(qs(lang.brand_short_name));
}

std::string show_ui_language(AppWindow& window, const HandlerContext& ctx, const std::string& code) {
    const std::string lang = switch_ui_language(window, code);
    std::string page = ss(window.ui().current_page());
    if (page.empty() || page == "login" || window.ui().app_state() == QStringLiteral("login")) return lang;
    reopen_page(window, ctx, page);
    // The discovery samples name their sites in the language asked: the
    // kept list (the search's sites among others) is asked for again.
    if (window.ui().discovery_mode() && page != "sites") refresh_sites_list(window, ctx, true);
    return lang;
}

void change_language(AppWindow& window, const HandlerContext& ctx, const std::string& code) {
    const std::string lang = show_ui_language(window, ctx, code);
    ui_thread_state().prefs.lang = lang;
    save_current_prefs();
}

// --- Updates

void show_update_available(AppWindow& window, const std::string& version) {
    UiState& ui = window.ui();
    const std::string shown = shown_version(version);
    if (ui.available_version() == qs(shown) || ui.update_busy()) return;
    ui.set_available_version(qs(shown));
    ui.set_update_status_text(qs(translate("Nouvelle version " + bidi_isolated(shown) + " disponible.")));
    ui.set_update_available(true);
}

}  // namespace pm
