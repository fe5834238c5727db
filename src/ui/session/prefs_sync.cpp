#include "ui/session/prefs_sync.h"

#include <QPointer>
#include <QTimer>
#include <optional>
#include <thread>

#include "api/errors.h"
#include "api/workers_account.h"
#include "desktop/audio.h"
#include "text/i18n.h"
#include "app/logger.h"
#include "session/pref_merge.h"
#include "ui/analytics/analytics_results.h"
#include "ui/session/session_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

constexpr int SYNC_DEBOUNCE_MS = 1500;

struct PrefsSyncState {
    std::optional<std::thread::id> owner;
    WeakWindow window;
    std::optional<HandlerContext> ctx;
    QPointer<QTimer> pending;
    std::optional<SyncPrefs> last_exchanged;
    bool applying = false;
};

PrefsSyncState& sync_state() {
    static PrefsSyncState state;
    return state;
}

void flush_prefs_sync() {
    PrefsSyncState& s = sync_state();
    if (!s.owner || *s.owner != std::this_thread::get_id() || !s.ctx) return;
    AppWindow* window = s.window.data();
    if (!window || !prefs_sync_allowed(*window, *s.ctx)) return;
    SyncPrefs subset = build_sync_prefs(ui_thread_state().prefs, session_account_key(*s.ctx));
    if (s.last_exchanged == subset) return;
    s.last_exchanged = subset;
    run_session_worker(
        *window, *s.ctx, bind_task(push_prefs_task, subset),
        [](AppWindow&, const HandlerContext&, const ApiResult<nlohmann::json>& result, bool) {
            if (!result) log_line("WARN", "préférences non synchronisées : " + failure_text(result.error()));
        });
}

// The window brought up to date from the merged preferences.
void show_merged_prefs(AppWindow& window, const HandlerContext& ctx, const Prefs& p) {
    UiState& ui = window.ui();
    ui.set_dark(p.dark);
    ui.set_compact(p.compact);
    ui.set_sidebar_collapsed(p.sidebar_collapsed);
    ui.set_sound_muted(p.sound_muted);
    ui.set_sound_volume(usable_volume(p.sound_volume));
    send_music_command(MusicCommand::volume(ui.sound_volume()));
    ui.set_notifications_on(p.notifications);
    const std::string lang = normalize_lang(p.lang);
    // As a switch from the settings does: the kept texts and the page shown
    // in the new language.
    if (lang != current_lang()) show_ui_language(window, ctx, lang);
}

}  // namespace

std::string session_account_key(const HandlerContext& ctx) {
    auto lock = lock_session(*ctx.session);
    return prefs_account_key(ctx.session->value.current.email);
}

void init_prefs_sync(AppWindow& window, const HandlerContext& ctx) {
    PrefsSyncState& s = sync_state();
    s.owner = std::this_thread::get_id();
    s.window = WeakWindow(&window);
    s.ctx = ctx;
    set_prefs_saved_hook([](const Prefs&) { schedule_prefs_sync(); });
}

void schedule_prefs_sync() {
    PrefsSyncState& s = sync_state();
    if (!s.owner || *s.owner != std::this_thread::get_id() || s.applying) return;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(SYNC_DEBOUNCE_MS);
    QObject::connect(timer, &QTimer::timeout, timer, [timer]() {
        timer->deleteLater();
        flush_prefs_sync();
    });
    // The earlier timer is stopped at once: its end may already be due.
    if (s.pending) {
        s.pending->stop();
        s.pending->deleteLater();
    }
    s.pending = timer;
    timer->start();
}

bool prefs_sync_allowed(AppWindow& window, const HandlerContext& ctx) {
    {
        std::lock_guard lock(ctx.api->mutex);
        if (ctx.api->value.demo) return false;
    }
    UiState& ui = window.ui();
    if (ui.app_state() != QLatin1String("app") || ui.discovery_mode()) return false;
    auto lock = lock_session(*ctx.session);
    return !ctx.session->value.admin_saved && !ctx.session->value.current.access_token.empty();
}

void start_prefs_sync(AppWindow& window, const HandlerContext& ctx) {
    sync_state().last_exchanged.reset();
    if (!prefs_sync_allowed(window, ctx)) return;
    const std::string key = session_account_key(ctx);
    run_session_worker(window, ctx, fetch_prefs_task,
                       [key](AppWindow& w, const HandlerContext& c, const ApiResult<PrefsResp>& result, bool current) {
                           if (current) apply_server_prefs(w, c, result, key);
                       });
}

void apply_server_prefs(AppWindow& window, const HandlerContext& ctx, const ApiResult<PrefsResp>& result,
                        const std::string& account) {
    if (!result) return;
    if (!result->found || !result->prefs) {
        schedule_prefs_sync();
        return;
    }
    PrefsSyncState& s = sync_state();
    Prefs& prefs = ui_thread_state().prefs;
    s.applying = true;
    const bool in_step = merge_server_prefs(prefs, *result->prefs, account);
    save_prefs(prefs);
    show_merged_prefs(window, ctx, prefs);
    s.applying = false;
    if (in_step)
        s.last_exchanged = build_sync_prefs(prefs, account);
    else
        s.last_exchanged.reset();
    // The sites hidden on another machine leave the statistics onboarding.
    refresh_analytics_onboarding(window);
    // The united hidden list goes back to the service.
    if (!in_step) schedule_prefs_sync();
}

}  // namespace pm
