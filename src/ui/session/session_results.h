// The UI-thread side of the session: the sign-in, sign-out and local
// log-out handlers, the results the session workers post back, the
// session-expiry procedure, and the frame that runs a worker for a handler
// and posts its result.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "api/api_error.h"
#include "api/executors_account.h"
#include "api/workers.h"
#include "api/workers_sites.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "ui/window/post.h"

namespace pm {

// The epoch of the session the window shows, and its change when the window
// moves to another session (UI thread).
inline std::uint64_t shown_session_epoch(const HandlerContext& ctx) { return ctx.shown_epoch->load(); }
inline void show_session_epoch(const HandlerContext& ctx, std::uint64_t epoch) { ctx.shown_epoch->store(epoch); }

// Runs work(context, epoch) -> Result on a detached worker under the shown
// epoch, then done(window, context, result, current) on the UI thread while
// the window exists; `current` is false when the window has moved to another
// session since: the completion then only clears its busy flags.
template <class Work, class Done>
void run_session_worker(AppWindow& window, const HandlerContext& ctx, Work work, Done done) {
    const std::uint64_t epoch = shown_session_epoch(ctx);
    start_worker([ctx, epoch, weak = WeakWindow(&window), work = std::move(work), done = std::move(done)]() {
        auto result = work(ctx, epoch);
        post_ui_update(weak, [ctx, epoch, result = std::move(result), done](AppWindow& live) {
            done(live, ctx, result, epoch == shown_session_epoch(ctx));
        });
    });
}

// The worker task work(context, epoch, args...) with its arguments copied in,
// for run_session_worker: bind_task(delete_site_task, site_id).
template <class Work, class... Args>
auto bind_task(Work work, Args... args) {
    return [work = std::move(work), ... args = std::move(args)](const HandlerContext& c, std::uint64_t epoch) {
        return work(c, epoch, args...);
    };
}

// The login button: requires the e-mail and the password, keeps the
// remember-me box in the remember switch and starts the sign-in worker.
void start_login(AppWindow& window, const HandlerContext& ctx);
// The sign-in worker's result: the signed-in window, or the message under
// the form.
void show_login_result(AppWindow& window, const HandlerContext& ctx, const LoginOutcome& outcome, bool current);

// The account's running job read (at entry, on the progress page and when
// the dashboard says a job runs, while none is followed): a job that has not
// finished, or that waits for this client to advance it, is shown and
// followed from then on at the step interval in force; a failure only goes to
// the session-expiry handling.
void load_process_state(AppWindow& window, const HandlerContext& ctx);
void apply_process_state(AppWindow& window, const HandlerContext& ctx, const ApiResult<ProcessResponse>& result,
                         bool current);

// Entering the app once a session opened (a sign-in, an administrator's
// switch into or out of a client account): the user's identity texts, the
// app shell on the dashboard, the presence and dashboard timers (one each,
// restarted by a second entry, none in discovery mode), the first loads,
// the page a deep link left, the --goto page 1.5 s later, the preference
// synchronisation, the company-number question and the assistant's teaser
// 25 s later.
void enter_app(AppWindow& window, const HandlerContext& ctx, const StoredSession& session, std::uint64_t epoch);

// One beat of the presence timer: the presence request is sent on a
// worker while the app shows the user's own account outside discovery
// mode, unless the last one is still out.
void send_presence(AppWindow& window, const HandlerContext& ctx);

// One beat of the dashboard timer: the dashboard is asked for again while
// the app shows, unless the last dashboard request is still out.
void refresh_dashboard_beat(AppWindow& window);

// What a session change resets on the window: everything the account's
// pages hold (forget_account_state), then each screen's starting state, the
// login form's password and busy flag, the dashboard as page, the
// navigation history.
void reset_session_ui(AppWindow& window);

// The administrator's switch into another session: the UI reset, then the
// app entered with it.
void switch_account_session(AppWindow& window, const HandlerContext& ctx, const StoredSession& session,
                            std::uint64_t epoch);

// The client-account banner's return button: back to the administrator's
// own account (once at a time).
void return_to_admin_account(AppWindow& window, const HandlerContext& ctx);

// The --goto target: the page before the first ":" at once, the analytics
// tab after it 1.2 s later.
void open_startup_target(AppWindow& window, const HandlerContext& ctx, const std::string& target);

// The signed-in user's identity on screen: address, first name, the name
// shown (the first name, else the address), the initials (of the first and
// last names, else of the address) and the greeting.
void show_user_identity(UiState& ui, const std::string& first_name, const std::string& last_name,
                        const std::string& email);

// Re-reads the signed-in user (GET /me) and shows it; the administrator
// status is asked again.
void reload_user_profile(AppWindow& window, const HandlerContext& ctx);
void show_user_profile(AppWindow& window, const HandlerContext& ctx, const ApiResult<MeResponse>& result,
                       bool current);

// The first step of a completion on a failure: writes the WARN line "ui: "
// and the failure's text; for a Session failure it then runs the
// session-expiry procedure (back to the administrator's own account, a new
// sign-in with the saved login, once since the user's own sign-in, or the
// login page with the text of why the service ended the session; the vault
// is read on a worker) and returns true. Only
// the first such failure of a session acts: the window then shows another
// epoch, and the other workers' results are not current any more.
bool handle_session_expiry(AppWindow& window, const HandlerContext& ctx, const ApiError& error);

// The failure branch of a completion that shows nothing of a failure: true
// for a failed result, after the session-expiry handling; false for a value.
template <class T>
bool failed_quietly(AppWindow& window, const HandlerContext& ctx, const ApiResult<T>& result) {
    if (result) return false;
    handle_session_expiry(window, ctx, result.error());
    return true;
}

// Sign-out at the user's request: the tokens dropped at once, the login
// screen shown; on a worker the stored session deleted (and the saved login
// forgotten unless `remember` is on, else read back into the form), then
// the service told. In discovery mode: log_out.
void sign_out(AppWindow& window, const HandlerContext& ctx);
// The same, the saved login forgotten whatever `remember` says.
void sign_out_forgetting_login(AppWindow& window, const HandlerContext& ctx);
// Blocks until the vault work of the sign-outs so far has ended (the
// program's end waits for it, so no deletion is lost).
void wait_for_session_vault_work();
// The local reset that leaves discovery mode: a fresh API client state, the
// session emptied (the vault untouched), the login screen.
void log_out(AppWindow& window, const HandlerContext& ctx);

// With the `remember` preference on and a saved login in the vault: the
// login form filled from it and the remember box ticked, the vault read on
// a worker.
void prefill_login_form(AppWindow& window);

}  // namespace pm
