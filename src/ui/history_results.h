// The UI side of the job-history synchronisation: the account's pending
// local entries sent to the service, then its history read back.
#pragma once

#include "api/workers_chat.h"
#include "app_window.h"
#include "handler_context.h"

namespace pm {

// Starts the synchronisation for the signed-in account's pending entries.
void sync_job_history(AppWindow& window, const HandlerContext& ctx);

// The entries the service accepted are pending no more in the local file
// (whichever account the window shows now); then, while the window still
// shows that account, the pending entries the service's history lists are
// cleared too.
void apply_history_sync(AppWindow& window, const HandlerContext& ctx, const HistorySyncOutcome& outcome);

}  // namespace pm
