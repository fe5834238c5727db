// The UI side of the running job's pause and resume.
#pragma once

#include "api/workers_sites.h"
#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Pause (true) or resume (false); a press while a pause, resume or cancel
// request runs does nothing.
void toggle_process_pause(AppWindow& window, const HandlerContext& ctx, bool pause);

// The requested state applied (paused flag, step text, music, toast) when
// the service took it; any reply read counts, its `ok` included.
void apply_pause_result(AppWindow& window, const HandlerContext& ctx, bool pause, const ApiResult<OkResponse>& result,
                        bool current);

}  // namespace pm
