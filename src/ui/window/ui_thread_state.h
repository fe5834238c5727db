// State that lives on the UI thread only: the current preferences, the page
// asked for with --goto, the kept site list, the job follow-up's timer and
// failure counter, the dashboard timer, the ping tool's engines, the site of
// a sitemap run, the company-number prompt's dismissal for this run, the
// context that UI-thread code running without a handler takes and the local
// job history.
#pragma once

#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/records_sites.h"
#include "app/handler_context.h"
#include "app/prefs.h"
#include "jobs/local_history.h"

namespace pm {

struct UiThreadState {
    Prefs prefs;
    std::optional<std::string> goto_page;
    // The sites of the last site-list reply, in the order the service sent them.
    std::vector<SiteItem> cached_sites;
    // Site-list requests sent this run: only the latest one's reply is
    // shown (the discovery samples name the sites in the language each
    // request asked for, and two quick switches may be answered in turn).
    std::uint64_t sites_requests = 0;
    // The job follow-up's one repeated timer and its period (0 while no job
    // is followed).
    QPointer<QTimer> polling_timer;
    int polling_interval_ms = 0;
    // The session's one dashboard-refresh timer.
    QPointer<QTimer> dashboard_timer;
    // Dashboard requests sent and not yet answered: the timer's beat sends
    // none while one is out.
    int dashboard_requests_out = 0;
    // The ping tool's engines: those of its last state (none before the
    // first load) and those chosen for the next ping, in the order chosen.
    std::vector<std::string> known_engines;
    std::vector<std::string> selected_engines;
    // The address of the site whose sitemap is being generated.
    std::string sitemap_site;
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
