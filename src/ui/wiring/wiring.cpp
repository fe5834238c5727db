#include "ui/wiring/wiring.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include "ui/admin/admin_results.h"
#include "ui/analytics/analytics_results.h"
#include "ui/session/discovery_results.h"
#include "ui/jobs/jobs_results.h"
#include "ui/mail/mail_results.h"
#include "ui/chat/support_results.h"
#include "app/logger.h"
#include "ui/desktop/links.h"
#include "ui/session/login_actions.h"
#include "ui/session/login_forgot.h"
#include "ui/desktop/desktop_handlers.h"
#include "ui/nav/nav_hooks.h"
#include "ui/search/search_handlers.h"
#include "ui/session/session_results.h"
#include "ui/window/startup_ui.h"
#include "ui/dialogs/update_handlers.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_closures.h"
#include "ui/window/window_handlers.h"
#include "ui/pages/pages_handlers.h"
#include "ui/session/session_handlers.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/dialogs/dialog_handlers.h"
#include "ui/account/account_handlers.h"
#include "ui/analytics/analytics_handlers.h"
#include "ui/seo/seo_handlers.h"

namespace pm {
namespace {

// A repeated UI-thread timer whose closure runs only while the window lives.
QTimer* start_window_timer(AppWindow& window, int period_ms, void (*tick)(AppWindow&)) {
    auto* timer = new QTimer;
    timer->setInterval(period_ms);
    QObject::connect(timer, &QTimer::timeout, [weak = WeakWindow(&window), tick]() {
        if (AppWindow* w = weak.data()) tick(*w);
    });
    timer->start();
    return timer;
}

}  // namespace

void wire_window_callbacks(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::forgot_password_submit, ctx, submit_forgot_password);
    install_handler(window, &UiState::try_discovery_mode, ctx, start_discovery_mode);
    install_handler(window, &UiState::open_account_creation, ctx, open_account_creation);
    install_handler(window, &UiState::submit_discovery_email, ctx, [](AppWindow& w, const HandlerContext&) { send_discovery_lead(w); });
    install_handler(window, &UiState::admin_search, ctx, [](AppWindow& w, const HandlerContext& c) { search_admin_clients(w, c); });
    install_handler(window, &UiState::admin_connect_client, ctx, [](AppWindow& w, const HandlerContext& c, const QString& email) { start_client_impersonation(w, c, ss(email)); });
    install_handler(window, &UiState::admin_open_card, ctx, [](AppWindow& w, const HandlerContext& c, const QString& email) { load_admin_client_card(w, c, ss(email)); });
    install_handler(window, &UiState::open_link, ctx, [](AppWindow& w, const HandlerContext&, const QString& url) { handle_open_link_request(w, url); });
    install_handler(window, &UiState::confirm_client_cancellation, ctx, [](AppWindow& w, const HandlerContext& c) { start_resiliation_confirmation(w, c); });
    install_handler(window, &UiState::search_changed, ctx, run_palette_search);
    install_handler(window, &UiState::open_search_result, ctx, open_search_result);
    install_handler(window, &UiState::check_for_updates, ctx, [](AppWindow& w, const HandlerContext&) { start_update_check(w); });
    install_handler(window, &UiState::install_update, ctx, [](AppWindow& w, const HandlerContext&) { start_update_install(w); });
    install_handler(window, &UiState::toggle_theme, ctx, [](AppWindow& w, const HandlerContext&) { set_dark_theme(w, !w.ui().dark()); });
    install_handler(window, &UiState::show_third_party_licences, ctx, [](AppWindow& w, const HandlerContext&) { open_licence_notices(w); });
    install_handler(window, &UiState::set_notifications, ctx, [](AppWindow& w, const HandlerContext&, bool on) { set_notifications(w, on); });
    install_handler(window, &UiState::set_compact_mode, ctx, [](AppWindow& w, const HandlerContext&, bool on) { set_compact_mode(w, on); });
    install_handler(window, &UiState::set_language, ctx, [](AppWindow& w, const HandlerContext& c, const QString& code) { change_language(w, c, ss(code)); });
    install_handler(window, &UiState::set_dark_theme, ctx, [](AppWindow& w, const HandlerContext&, bool on) { set_dark_theme(w, on); });
    install_handler(window, &UiState::set_autostart, ctx, [](AppWindow& w, const HandlerContext& c, bool on) { set_autostart(w, c, on); });
    install_handler(window, &UiState::toggle_music_mute, ctx, [](AppWindow& w, const HandlerContext&) { on_sound_toggled(w); });
    install_handler(window, &UiState::set_music_volume, ctx, [](AppWindow& w, const HandlerContext&, double v) { on_volume_changed(w, v); });
    install_handler(window, &UiState::copy_text, ctx, [](AppWindow& w, const HandlerContext&, const QString& text) { copy_text_for_user(w, ss(text)); });
    install_handler(window, &UiState::copy_block, ctx, [](AppWindow& w, const HandlerContext&, const QString& text) { copy_text_for_user(w, ss(text), "Copié dans le presse-papiers."); });
    install_handler(window, &UiState::show_copied_toast, ctx, [](AppWindow& w, const HandlerContext&) { show_toast(w, "Copié dans le presse-papiers.", "success"); });
    install_handler(window, &UiState::refresh_invoices, ctx, [](AppWindow& w, const HandlerContext& c) { load_invoices(w, c); });
    install_handler(window, &UiState::download_invoice, ctx, [](AppWindow& w, const HandlerContext& c, int id) { download_invoice(w, c, id); });
    install_handler(window, &UiState::open_invoices_folder, ctx, [](AppWindow& w, const HandlerContext&) { open_exports_folder(w); });
    install_handler(window, &UiState::support_send, ctx, [](AppWindow& w, const HandlerContext& c) { submit_support_message(w, c); });
    install_handler(window, &UiState::support_refresh, ctx, [](AppWindow& w, const HandlerContext& c) { load_support_conversation(w, c); });
    install_handler(window, &UiState::search_mails, ctx, [](AppWindow& w, const HandlerContext&) { emit w.ui().show_mail_page(1); });
    install_handler(window, &UiState::show_mail_page, ctx, [](AppWindow& w, const HandlerContext& c, int page) { load_mail_page(w, c, page); });
    install_handler(window, &UiState::open_mail, ctx, [](AppWindow& w, const HandlerContext& c, int id) { load_mail_detail(w, c, id); });
    install_handler(window, &UiState::pause_process, ctx, [](AppWindow& w, const HandlerContext& c) { toggle_process_pause(w, c, true); });
    install_handler(window, &UiState::resume_process, ctx, [](AppWindow& w, const HandlerContext& c) { toggle_process_pause(w, c, false); });
    install_handler(window, &UiState::set_alert_setting, ctx, [](AppWindow& w, const HandlerContext& c, const QString& key, bool on) { toggle_analytics_alert(w, c, ss(key), on); });
    install_handler(window, &UiState::reactivate_guardian_site, ctx, [](AppWindow& w, const HandlerContext& c, const QString& site) { reactivate_guardian(w, c, ss(site)); });
    install_handler(window, &UiState::toggle_assistant, ctx, [](AppWindow& w, const HandlerContext&) { toggle_assistant_panel(w); });
    // Each screen area installs its own handlers over the ones above.
    install_pages_handlers(window, ctx);
    install_session_handlers(window, ctx);
    install_tools_handlers(window, ctx);
    install_dialog_handlers(window, ctx);
    install_account_handlers(window, ctx);
    install_analytics_handlers(window, ctx);
    install_seo_handlers(window, ctx);
    close_account_overlays_on_session_end(window);

    // The navigation recorder: one timer held in its slot, the previous one stopped.
    static QTimer* nav_timer = nullptr;
    delete nav_timer;
    nav_timer = start_window_timer(window, 120, &nav_record_current);
    follow_language_in_nav_controls(window);

    ui_thread_state().ctx = ctx;

    // Back/forward input only on a real desktop window system.
    const QString platform = QGuiApplication::platformName();
    if (window.window() && (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))))
        window.window()->installEventFilter(new WindowEventHook(window, ctx));
}

QObject* start_window_title_timer(AppWindow& window) { return start_window_timer(window, 700, &update_window_title); }

}  // namespace pm
