#include "ui/session/session_results.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <QPointer>
#include <QTimer>

#include "api/errors.h"
#include "app/deeplink.h"
#include "desktop/audio.h"
#include "ui/account/account_results.h"
#include "ui/dialogs/dialog_handlers.h"
#include "ui/admin/admin_results.h"
#include "ui/analytics/analytics_results.h"
#include "text/format.h"
#include "jobs/process_step.h"
#include "ui/jobs/jobs_results.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/chat/assistant_results.h"
#include "ui/chat/teaser_results.h"
#include "ui/nav/nav_hooks.h"
#include "ui/session/prefs_sync.h"
#include "ui/seo/seo_handlers.h"
#include "ui/sites/site_form_results.h"
#include "text/text.h"
#include "api/vault.h"
#include "app/logger.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "ui/window/ui_lists.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

std::string host_name() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "linux";
    return name;
}

bool in_discovery_mode(const HandlerContext& ctx) {
    std::lock_guard lock(ctx.api->mutex);
    return ctx.api->value.demo;
}

constexpr int PRESENCE_PERIOD_MS = 45'000;
constexpr int DASHBOARD_PERIOD_MS = 300'000;
constexpr int STARTUP_TARGET_DELAY_MS = 1'500;
constexpr int ANALYTICS_TAB_DELAY_MS = 1'200;

// The single slots of the session's repeated timers: entering the app again
// restarts the timer in its slot instead of adding one.
QPointer<QTimer>& presence_timer() {
    static QPointer<QTimer> slot;
    return slot;
}
QPointer<QTimer>& dashboard_timer() { return ui_thread_state().dashboard_timer; }

template <class Tick>
void restart_slot_timer(QPointer<QTimer>& slot, AppWindow& window, int period_ms, Tick tick) {
    delete slot.data();
    auto* timer = new QTimer(&window);
    timer->setInterval(period_ms);
    QObject::connect(timer, &QTimer::timeout, timer, [weak = WeakWindow(&window), tick]() {
        if (AppWindow* w = weak.data()) tick(*w);
    });
    timer->start();
    slot = timer;
}

void start_login_worker(AppWindow& window, const HandlerContext& ctx, LoginRequest request) {
    UiState& ui = window.ui();
    ui.set_login_busy(true);
    ui.set_login_message(QString());
    run_session_worker(window, ctx, bind_task(login_task, std::move(request)), show_login_result);
}

// Fills the login form with a saved login read on a worker, while the login
// screen shows and no sign-in runs.
void fill_login_form(AppWindow& window, const std::optional<StoredLogin>& saved) {
    UiState& ui = window.ui();
    if (!saved || ui.app_state() != QLatin1String("login") || ui.login_busy()) return;
    ui.set_login_email(qs(saved->email));
    ui.set_login_password(qs(saved->password));
    ui.set_login_remember(true);
}

// The vault work of a session's end (the stored session deleted, the saved
// login forgotten), counted so that the program's end waits for it.
struct VaultJobs {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};
VaultJobs& vault_jobs() {
    static auto* jobs = new VaultJobs;
    return *jobs;
}

// Runs vault() then rest() on a worker; only vault() is waited for at exit.
template <class Vault, class Rest>
void start_vault_job(Vault vault, Rest rest) {
    {
        std::lock_guard lock(vault_jobs().mutex);
        ++vault_jobs().running;
    }
    start_worker([vault = std::move(vault), rest = std::move(rest)]() {
        struct Done {
            ~Done() {
                std::lock_guard lock(vault_jobs().mutex);
                --vault_jobs().running;
                vault_jobs().idle.notify_all();
            }
        };
        {
            Done done;
            vault();
        }
        rest();
    });
}

// The login screen after a session ended, as the session's end leaves it
// (the form is filled by the caller, from a worker).
void show_login_screen_after(AppWindow& window) {
    UiState& ui = window.ui();
    reset_session_ui(window);
    ui.set_is_admin(false);
    ui.set_admin_acting_as_client(false);
    ui.set_client_session_name(QString());
    ui.set_client_session_email(QString());
    ui.set_login_message(QString());
    ui.set_app_state(QStringLiteral("login"));
}

// The end of a session the user asked for (in discovery mode: log_out):
// the tokens dropped at once; on a worker the stored session deleted, the
// saved login forgotten when asked (or read back into the form), then the
// service told.
void end_signed_in_session(AppWindow& window, const HandlerContext& ctx, bool forget_login) {
    ctx.session_generation->fetch_add(1);
    stop_process_polling(ctx);
    if (in_discovery_mode(ctx)) {
        log_out(window, ctx);
        return;
    }
    StoredSession tokens;
    std::optional<StoredSession> admin;
    std::uint64_t epoch = 0;
    bool delete_stored = false;
    {
        auto lock = lock_session(*ctx.session);
        SessionState& s = ctx.session->value;
        admin = std::move(s.admin_saved);
        s.admin_saved.reset();
        tokens = s.current;
        delete_stored = end_session_in_memory(s);
        epoch = s.epoch;
    }
    show_session_epoch(ctx, epoch);
    const bool forget = forget_login || !ui_thread_state().prefs.remember;
    start_vault_job(
        [delete_stored, forget, weak = WeakWindow(&window)]() {
            if (delete_stored) delete_stored_session();
            if (forget) {
                forget_saved_login();
                return;
            }
            post_ui_update(weak, [saved = load_saved_login()](AppWindow& w) { fill_login_form(w, saved); });
        },
        [api = snapshot_api_context(ctx), tokens, admin]() {
            logout_task(api, tokens.access_token, tokens.refresh_token, admin);
        });
    show_login_screen_after(window);
}

}  // namespace

void start_login(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.login_busy()) return;
    const std::string email(trim_white_space(ss(ui.login_email())));
    const std::string password = ss(ui.login_password());
    if (email.empty() || password.empty()) {
        ui.set_login_message(qs(translate("Saisissez votre adresse mail et votre mot de passe.")));
        return;
    }
    // The address comes back in the form at the next start, and the box as
    // it was ticked; the switch decides whether the session is kept.
    Prefs& prefs = ui_thread_state().prefs;
    prefs.last_email = email;
    prefs.remember = ui.login_remember();
    save_current_prefs();
    set_remember_flag(prefs.remember);
    ui_thread_state().saved_login_retry_used = false;
    start_login_worker(window, ctx, {email, password, host_name(), ui.login_remember()});
}

void show_login_result(AppWindow& window, const HandlerContext& ctx, const LoginOutcome& outcome, bool current) {
    UiState& ui = window.ui();
    ui.set_login_busy(false);
    if (!current) return;
    if (const auto* in = std::get_if<SignedIn>(&outcome)) {
        enter_app(window, ctx, in->session, in->epoch);
        return;
    }
    const auto& failed = std::get<SignInFailed>(outcome);
    ui.set_login_message(qs(translate(failed.message)));
    if (failed.code == "invalid_credentials") ui.set_login_view(QStringLiteral("login"));
}

void reset_session_ui(AppWindow& window) {
    UiState& ui = window.ui();
    // The sound of the session that ends stops before anything of it is
    // taken down.
    send_music_command(MusicCommand::stop());
    // Nothing the account's pages were given stays for the next one; the
    // resets below then put each screen's own starting state back, and end
    // what the ended session still runs.
    forget_account_state(ui);
    // The job of the session that ends is no longer followed.
    ui.set_job_running(false);
    ui.set_job_finished(false);
    ui.set_job_paused(false);
    ui.set_job_kind(QString());
    // A pause, resume or cancel request still out belongs to the session
    // that ends: the next session's job controls start usable.
    ui.set_process_action_busy(false);
    reset_account_lists(ui);
    reset_sites_list(window);
    reset_update_form(window);
    reset_analytics_screen(window);
    ui.set_login_busy(false);
    ui.set_login_password(QString());
    ui.set_login_view(QStringLiteral("login"));
    // A return to the administrator's account still running belongs to the
    // session that ends: the next one's banner starts idle.
    ui.set_client_session_returning(false);
    ui.set_current_page(QStringLiteral("dashboard"));
    ui.set_account_tab(QStringLiteral("compte"));
    // The next account's page shows none of this one's details.
    forget_account_details(ui);
    nav_clear(window);
    reset_chat(ui);
    reset_chat_teaser();
    stop_admin_live_timer();
    reset_admin_screen(ui);
    reset_seo_audit(window);
    // The texts kept for a change of language are the ended session's; the
    // toast on screen stays until it hides, in the language chosen meanwhile.
    forget_language_rebuilds("toast");
}

void load_process_state(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_process_task, apply_process_state);
}

void apply_process_state(AppWindow& window, const HandlerContext& ctx, const ApiResult<ProcessResponse>& result,
                         bool current) {
    if (!current || failed_quietly(window, ctx, result)) return;
    if (!result->active || !result->process) return;
    // Two checks can be out at once (sign-in and dashboard, or the progress
    // page): a job already followed keeps its follow-up and its step pace.
    UiState& ui = window.ui();
    if (ui.job_running()) return;
    // A process that has not finished, or one the service waits for this
    // client to advance to its end, is taken up.
    const ProcessDto& process = *result->process;
    if (process.finished && !process.advanceable) return;
    ui.set_job_kind(qs(process.process_type));
    ui.set_job_title(qs(translate(!process.process_label.empty() ? process.process_label
                                                                 : job_kind_title(job_kind(process.process_type)))));
    ui.set_job_progress(std::clamp(process.progress, 0, 100));
    ui.set_job_paused(process.paused);
    ui.set_job_finished(false);
    ui.set_job_running(true);
    begin_process_follow_up(window, ctx, static_cast<long long>(ctx.poll_interval_ms->load()));
}

void show_user_identity(UiState& ui, const std::string& first_name, const std::string& last_name,
                        const std::string& email) {
    ui.set_user_email(qs(email));
    ui.set_user_first_name(qs(first_name));
    ui.set_user_display_name(qs(first_name.empty() ? email : first_name));
    ui.set_avatar_initials(qs(user_initials(first_name, last_name, email)));
    ui.set_greeting_text(qs(greeting_for_hour(first_name)));
}

void enter_app(AppWindow& window, const HandlerContext& ctx, const StoredSession& session, std::uint64_t epoch) {
    show_session_epoch(ctx, epoch);
    UiState& ui = window.ui();
    nav_clear(window);
    ui.set_login_message(QString());
    ui.set_login_password(QString());
    // The session keeps no last name: the profile read next brings it.
    show_user_identity(ui, session.prenom, "", session.email);
    ui.set_today_text(qs(long_date_text()));
    ui.set_app_state(QStringLiteral("app"));
    ui.set_current_page(QStringLiteral("dashboard"));
    start_chat_teaser_timer(window);
    check_admin_status(window, ctx);

    if (!in_discovery_mode(ctx))
        restart_slot_timer(presence_timer(), window, PRESENCE_PERIOD_MS,
                           [ctx](AppWindow& w) { send_presence(w, ctx); });

    reload_user_profile(window, ctx);
    emit ui.refresh_dashboard();
    emit ui.refresh_sites_list();
    load_new_site_engines(window, ctx);
    load_process_state(window, ctx);
    emit ui.refresh_job_history();

    if (std::optional<std::string> page = take_page_after_login()) open_page(window, ctx, *page);

    UiThreadState& st = ui_thread_state();
    if (!in_discovery_mode(ctx) && st.goto_page) {
        std::string target = std::move(*st.goto_page);
        st.goto_page.reset();
        suppress_chat_teaser();
        QTimer::singleShot(STARTUP_TARGET_DELAY_MS, &window, [weak = WeakWindow(&window), ctx, target]() {
            if (AppWindow* w = weak.data()) open_startup_target(*w, ctx, target);
        });
    }

    start_prefs_sync(window, ctx);

    if (!in_discovery_mode(ctx) && !st.company_prompt_dismissed && !ui.company_number_open() &&
        !ui.admin_acting_as_client() && !ui.is_admin())
        check_company_number_prompt(window, ctx);

    if (!in_discovery_mode(ctx))
        restart_slot_timer(dashboard_timer(), window, DASHBOARD_PERIOD_MS, refresh_dashboard_beat);
}

void refresh_dashboard_beat(AppWindow& window) {
    // A stalled request is not joined by the next beats.
    if (window.ui().app_state() == QLatin1String("app") && ui_thread_state().dashboard_requests_out == 0)
        emit window.ui().refresh_dashboard();
}

void send_presence(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.app_state() != QLatin1String("app") || ui.admin_acting_as_client() || in_discovery_mode(ctx)) return;
    // A stalled request is not joined by the next beats.
    if (ctx.presence_in_flight->exchange(true)) return;
    start_worker([ctx]() {
        struct Back {
            const HandlerContext& ctx;
            ~Back() { ctx.presence_in_flight->store(false); }
        } back{ctx};
        presence_task(ctx);
    });
}

void switch_account_session(AppWindow& window, const HandlerContext& ctx, const StoredSession& session,
                            std::uint64_t epoch) {
    ctx.session_generation->fetch_add(1);
    reset_session_ui(window);
    enter_app(window, ctx, session, epoch);
}

void return_to_admin_account(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.client_session_returning()) return;
    ui.set_client_session_returning(true);
    start_worker([ctx, weak = WeakWindow(&window)]() {
        ClientSessionLeft left = admin_return_task(ctx);
        post_ui_update(weak, [ctx, left](AppWindow& w) {
            // The client's requests still out stop once their results are
            // no longer current, at the end of this completion.
            struct StopClientRequests {
                const ClientSessionLeft& left;
                ~StopClientRequests() {
                    if (left.client_requests) left.client_requests->store(true);
                }
            } stop{left};
            const SessionState& after = left.session;
            UiState& u = w.ui();
            // A session ended meanwhile (its reset ends the return too): the
            // late reply opens no account.
            if (!u.client_session_returning()) return;
            u.set_client_session_returning(false);
            u.set_admin_acting_as_client(false);
            u.set_client_session_name(QString());
            u.set_client_session_email(QString());
            if (after.current.access_token.empty()) {
                handle_session_expiry(w, ctx, ApiSessionError{std::string(SESSION_EXPIRED_TEXT)});
                return;
            }
            switch_account_session(w, ctx, after.current, after.epoch);
            show_toast(w, "Vous êtes revenu sur votre compte administrateur.", "success");
        });
    });
}

void open_startup_target(AppWindow& window, const HandlerContext& ctx, const std::string& target) {
    const std::size_t colon = target.find(':');
    open_page(window, ctx, target.substr(0, colon));
    if (colon == std::string::npos || colon + 1 == target.size()) return;
    const QString tab = qs(translate(target.substr(colon + 1)));
    QTimer::singleShot(ANALYTICS_TAB_DELAY_MS, &window, [weak = WeakWindow(&window), tab]() {
        if (AppWindow* w = weak.data()) emit w->ui().set_analytics_tab(tab);
    });
}

void reload_user_profile(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, reload_user_task, show_user_profile);
}

void show_user_profile(AppWindow& window, const HandlerContext& ctx, const ApiResult<MeResponse>& result,
                       bool current) {
    if (!current || failed_quietly(window, ctx, result)) return;
    UiState& ui = window.ui();
    show_user_identity(ui, result->user.prenom, result->user.nom, result->user.email);
    // The account may have become an administrator's since the sign-in, or
    // stopped being one. The discovery mode has no administrator to ask
    // about: its scenes set the admin screens themselves.
    if (!in_discovery_mode(ctx)) check_admin_status(window, ctx);
}

bool handle_session_expiry(AppWindow& window, const HandlerContext& ctx, const ApiError& error) {
    const std::string text = failure_text(error);
    log_line("WARN", "ui: " + text);
    if (!std::holds_alternative<ApiSessionError>(error)) return false;

    // From here on the window shows the session as the worker left it:
    // the other workers of the ended session post results that are no
    // longer current, so the procedure runs once.
    SessionState now;
    {
        auto lock = lock_session(*ctx.session);
        now = ctx.session->value;
    }
    show_session_epoch(ctx, now.epoch);
    UiState& ui = window.ui();

    if (ui.admin_acting_as_client() && !now.current.access_token.empty()) {
        ui.set_admin_acting_as_client(false);
        ui.set_client_session_name(QString());
        ui.set_client_session_email(QString());
        show_toast(window, "La connexion au compte client a expiré : retour à votre compte administrateur.", "warning");
        switch_account_session(window, ctx, now.current, now.epoch);
        return true;
    }

    // The job followed in the ended session is followed no more: its timer
    // stops and a step reply still on its way is dropped.
    ctx.session_generation->fetch_add(1);
    stop_process_polling(ctx);
    // The login screen says why the service ended the session, whichever
    // worker's failure came first.
    show_login_screen_after(window);
    ui.set_login_busy(true);
    const std::string message = now.end_text.empty() ? text : now.end_text;
    start_worker([ctx, weak = WeakWindow(&window), epoch = now.epoch, message]() {
        post_ui_update(weak, [ctx, epoch, message, saved = load_saved_login()](AppWindow& w) {
            if (shown_session_epoch(ctx) != epoch) return;
            UiState& u = w.ui();
            UiThreadState& st = ui_thread_state();
            u.set_login_busy(false);
            // Once since the user's own sign-in: a session opened this way
            // that ends too stays on the login screen.
            if (saved && !st.saved_login_retry_used) {
                st.saved_login_retry_used = true;
                st.relogged_with_saved_login = true;
                u.set_login_email(qs(saved->email));
                set_remember_flag(true);
                start_login_worker(w, ctx, {saved->email, saved->password, host_name(), true});
                return;
            }
            u.set_login_message(qs(translate(message)));
            if (st.prefs.remember) fill_login_form(w, saved);
        });
    });
    return true;
}

void sign_out(AppWindow& window, const HandlerContext& ctx) { end_signed_in_session(window, ctx, false); }

void sign_out_forgetting_login(AppWindow& window, const HandlerContext& ctx) {
    end_signed_in_session(window, ctx, true);
}

void wait_for_session_vault_work() {
    std::unique_lock lock(vault_jobs().mutex);
    vault_jobs().idle.wait(lock, [] { return vault_jobs().running == 0; });
}

void log_out(AppWindow& window, const HandlerContext& ctx) {
    ctx.session_generation->fetch_add(1);
    stop_process_polling(ctx);
    {
        ApiContext fresh = new_api_client(ctx.api_base);
        std::lock_guard lock(ctx.api->mutex);
        ctx.api->value = std::move(fresh);
    }
    std::uint64_t epoch = 0;
    {
        auto lock = lock_session(*ctx.session);
        clear_session(ctx.session->value);
        epoch = ctx.session->value.epoch;
    }
    show_session_epoch(ctx, epoch);
    UiState& ui = window.ui();
    ui.set_toast_visible(false);
    ui.set_discovery_mode(false);
    set_sample_domains_translated(false);
    show_login_screen_after(window);
    prefill_login_form(window);
}

void prefill_login_form(AppWindow& window) {
    if (!ui_thread_state().prefs.remember) return;
    start_worker([weak = WeakWindow(&window)]() {
        post_ui_update(weak, [saved = load_saved_login()](AppWindow& w) { fill_login_form(w, saved); });
    });
}

}  // namespace pm
