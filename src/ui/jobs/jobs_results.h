// The UI side of the running job: its follow-up tick by tick, its pause,
// resume and cancellation, and the local history entry at its end.
#pragma once

#include <cstdint>
#include <string>

#include "api/workers_sites.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "jobs/process_step.h"

namespace pm {

// Pause (true) or resume (false); a press while a pause, resume or cancel
// request runs does nothing.
void toggle_process_pause(AppWindow& window, const HandlerContext& ctx, bool pause);

// The requested state applied (paused flag, step text, music, toast) when
// the service took it; any reply read counts, its `ok` included.
void apply_pause_result(AppWindow& window, const HandlerContext& ctx, bool pause, const ApiResult<OkResponse>& result,
                        bool current);

// The title a job of that kind shows before the service names it, in
// French (shown through `translate`).
std::string job_kind_title(const std::string& kind);

// The job screen of a job that has just started: its kind, no progress, an
// empty log; the progress page opens except for a sitemap (its own screen
// shows the crawl).
void show_process_started(AppWindow& window, const std::string& kind);

// Starts following the running job: a new follow-up generation, the polling
// every max(service interval, 300) ms, and a first step at once, unless a
// step of the last follow-up is still out: that one's reply frees the way
// for the next tick.
void begin_process_follow_up(AppWindow& window, const HandlerContext& ctx, long long service_interval_ms);

// (Re)starts the one polling timer; its ticks carry `generation`.
void start_process_polling(AppWindow& window, const HandlerContext& ctx, int interval_ms, std::uint64_t generation);

// Stops the polling timer (sign-out, end of the job).
void stop_process_polling(const HandlerContext& ctx);

// One tick: nothing for an earlier generation or while a step request is
// outstanding, else one worker for the next step.
void poll_process_step(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation);

// A step's reply: frees the step request of its own generation, then, when
// still current, shows the progress, the log and the pause state, warns
// once at the fifth failure in a row, and at the end of the job shows its
// toast, writes the local history entry and stops the polling.
void apply_step_reply(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                      const ApiResult<StepOutcome>& result, bool current);

// The cancel button of the job screen: POST /process/cancel once at a time;
// once the service took it the follow-up stops and the job is recorded as
// cancelled; on a failure the follow-up goes on.
void cancel_running_process(AppWindow& window, const HandlerContext& ctx);

// The address of the site whose sitemap the followed job generates: its
// file is saved under that site's folder at the end.
void remember_sitemap_site(const std::string& address);

// The address of a site's screenshot as the screens ask for it: the
// built-in picture's in discovery mode, else the service's.
std::string site_screenshot(const UiState& ui, const std::string& site);

// The site the followed job works on, shown on the job screen with its
// screenshot: none for a ping; a picture not held is fetched.
void show_job_site(AppWindow& window, const std::string& site);

// Outside discovery mode: a pending entry of historique.json for the
// signed-in account, the local time as "%Y-%m-%d %H:%M", written on a
// worker; the history lists are refreshed once it is written.
void record_finished_process(AppWindow& window, const std::string& kind, const std::string& site,
                             const std::string& result, const std::string& detail);

}  // namespace pm
