// State that lives on the UI thread only: the current preferences, the page
// asked for with --goto, the job follow-up's failure counter, the
// company-number prompt's dismissal for this run, the context that
// UI-thread code running without a handler takes and the local job history.
#pragma once

#include <optional>
#include <string>

#include "app/handler_context.h"
#include "app/prefs.h"
#include "jobs/local_history.h"

namespace pm {

struct UiThreadState {
    Prefs prefs;
    std::optional<std::string> goto_page;
    // The followed job's failed step requests in a row: 0 when its
    // follow-up starts and after a step that succeeds.
    int failed_step_requests = 0;
    // The session-expiry handling signed in again with the saved login.
    bool relogged_with_saved_login = false;
    // ... since the user last signed in with the form: it does so once, and
    // a session it opened that ends too leaves the login screen.
    bool saved_login_retry_used = false;
    // The user closed the company-number prompt: not asked again this run.
    bool company_prompt_dismissed = false;
    std::optional<HandlerContext> ctx;
    // The local job history as last read off the UI thread (rank 0: never).
    LocalHistorySnapshot history;
};

// The one UI-thread state (created on first use, never destroyed).
UiThreadState& ui_thread_state();

}  // namespace pm
