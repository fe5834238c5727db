#include "jobs_results.h"

#include "desktop_handlers.h"
#include "failure_results.h"
#include "session_results.h"
#include "translate.h"
#include "ui_state.h"
#include "window_handlers.h"

namespace pm {

void toggle_process_pause(AppWindow& window, const HandlerContext& ctx, bool pause) {
    UiState& ui = window.ui();
    if (ui.process_action_busy()) return;
    ui.set_process_action_busy(true);
    run_session_worker(
        window, ctx,
        [pause](const HandlerContext& c, std::uint64_t epoch) { return pause_process_task(c, epoch, pause); },
        [pause](AppWindow& w, const HandlerContext& c, const ApiResult<OkResponse>& result, bool current) {
            apply_pause_result(w, c, pause, result, current);
        });
}

void apply_pause_result(AppWindow& window, const HandlerContext& ctx, bool pause, const ApiResult<OkResponse>& result,
                        bool current) {
    UiState& ui = window.ui();
    ui.set_process_action_busy(false);
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            show_toast(window, *text, "error");
        return;
    }
    ui.set_job_paused(pause);
    ui.set_process_step_text(pause ? qs(translate("En pause")) : QString());
    update_music(window);
    show_toast(window, pause ? "Traitement mis en pause." : "Reprise du traitement.", "info");
}

}  // namespace pm
