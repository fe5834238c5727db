#include "history_results.h"

#include "history_sync.h"
#include "jobs/local_history.h"
#include "session_results.h"
#include "ui_state.h"
#include "window_handlers.h"

namespace pm {

void sync_job_history(AppWindow& window, const HandlerContext& ctx) {
    const std::string account = history_account_key(ss(window.ui().user_email()));
    std::vector<Entry> pending;
    for (const Entry& e : read_local_history())
        if (e.pending && e.account == account) pending.push_back(e);
    run_session_worker(
        window, ctx,
        [account, pending = std::move(pending)](const HandlerContext& c, std::uint64_t epoch) {
            return sync_job_history_task(c, epoch, account, pending);
        },
        [](AppWindow& w, const HandlerContext& c, const HistorySyncOutcome& outcome, bool) {
            apply_history_sync(w, c, outcome);
        });
}

void apply_history_sync(AppWindow& window, const HandlerContext&, const HistorySyncOutcome& outcome) {
    std::vector<Entry> entries = read_local_history();
    bool changed = !outcome.accepted.empty() && mark_accepted_entries(entries, outcome.account, outcome.accepted);
    if (history_account_key(ss(window.ui().user_email())) == history_account_key(outcome.account) &&
        outcome.history && outcome.history->stored)
        changed = clear_listed_entries(entries, outcome.account, outcome.history->items) || changed;
    if (changed) save_local_history(std::move(entries));
}

}  // namespace pm
