#include "ui/desktop/desktop_handlers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <system_error>
#include <thread>

#include "desktop/audio.h"
#include "desktop/autostart.h"
#include "app/deeplink.h"
#include "app/instance.h"
#include "app/logger.h"
#include "ui/nav/nav_hooks.h"
#include "desktop/notify.h"
#include "ui/window/post.h"
#include "app/thread_guard.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

namespace {

// A window minimised or behind others comes back in front, with the keyboard.
void bring_forward(QWindow& window) {
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

}  // namespace

void on_deep_link_message(const HandlerContext& ctx, WeakWindow window, std::string_view bytes) {
    auto page = deep_link_message_page(bytes);
    if (!page) return;
    post_ui_update(std::move(window), [ctx, page = std::string(*page)](AppWindow& w) {
        if (QQuickWindow* native = w.window()) bring_forward(*native);
        if (w.ui().app_state() == QStringLiteral("app"))
            open_page(w, ctx, page);
        else
            set_page_after_login(page);
    });
}

void listen_for_deep_links(AppWindow& window, const HandlerContext& ctx) {
    if (!acquire_instance_lock()) {
        log_line("WARN", "liens profonds : une autre fenêtre du logiciel est déjà ouverte, écoute désactivée");
        return;
    }
    start_listener([ctx, weak = WeakWindow(&window)](std::string_view bytes) { on_deep_link_message(ctx, weak, bytes); });
}

void apply_desktop_prefs(AppWindow& window) {
    UiState& ui = window.ui();
    ui.set_autostart_available(autostart_entry_path().has_value());
    ui.set_autostart_enabled(autostart_enabled());
    send_music_command(MusicCommand::volume(ui.sound_volume()));
}

void set_autostart(AppWindow& window, const HandlerContext&, bool on) {
    if (auto error = switch_autostart(on))
        show_toast(window, "Réglage impossible : " + *error, "error");
    else
        show_toast(window, on ? "Le logiciel se lancera à l'ouverture de votre session." : "Lancement au démarrage désactivé.",
                   "success");
    window.ui().set_autostart_enabled(autostart_enabled());
}

bool music_should_play(bool job_running, bool job_finished, bool job_paused, bool muted) {
    return job_running && !job_finished && !job_paused && !muted;
}

void update_music(AppWindow& window) {
    const UiState& ui = window.ui();
    send_music_command(
        MusicCommand::music(music_should_play(ui.job_running(), ui.job_finished(), ui.job_paused(), ui.sound_muted())));
}

std::optional<std::string> put_on_clipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return std::string("aucun presse-papiers dans cette session");
    clipboard->setText(QString::fromStdString(without_nul(text)));
    return std::nullopt;
}

void show_rerezez_notification(const std::string& summary, const std::string& body) {
    if (!ui_thread_state().prefs.notifications) return;
    std::string s = translate(summary), b = translate(body);
    try {
        std::thread([s, b] { run_guarded([&] { send_rerezez_notification(s, b); }); }).detach();
    } catch (const std::system_error& e) {
        log_notification_failure(e.what(), s, b);
    }
}

}  // namespace pm
