// The handlers of the window's dialogs: the company-number prompt and the
// deletion of a site.
#pragma once

#include <QString>

#include "api/api_error.h"
#include "api/records_account.h"
#include "api/records_replies.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

class UiState;

namespace pm {

// Installs the dialog handlers on the window's callbacks, replacing the
// handlers they had, with the assistant's (assistant_results.h), the About
// card's links and the company-number question at each entry into the app.
void install_dialog_handlers(AppWindow& window, const HandlerContext& ctx);

// --- Company-number prompt

// Asks the service whether it wants the account's company number now; its
// reply may open the prompt. Run at each entry into the signed-in app
// (outside discovery mode).
void check_company_number_prompt(AppWindow& window, const HandlerContext& ctx);

// The reply of that question: a readable state that asks for the number
// (ok and required) fills the prompt with the service's texts, translated,
// and opens it, unless it is open already (an open prompt is never
// refilled). Any other state shows nothing; a failure is logged at INFO and
// handed to the session-expiry handling, nothing else is shown.
void show_company_number_prompt(AppWindow& window, const HandlerContext& ctx, const ApiResult<NumeroProEtat>& result,
                                bool current);

// The save button: the typed number trimmed; nothing when it is empty or a
// save runs already.
void submit_company_number(AppWindow& window, const HandlerContext& ctx);
// The save's verdict: accepted shows the service's message on the
// confirmation and reads the account back quietly (no loading state, the
// client kind shown kept); refused shows it as the form's error, and a
// failed request its user message. Dropped once the prompt was closed or
// the window moved to another session.
void show_company_number_saved(AppWindow& window, const HandlerContext& ctx,
                               const ApiResult<NumeroProReponse>& result, bool current);

// Back to an empty form, and the prompt closed.
void reset_company_lookup_form(UiState& ui);
// The user's "later": unless a save is under way, the prompt closes and is
// not asked again before the program restarts.
void dismiss_company_prompt(UiState& ui);

// --- About card

// The brand's web site and contact link of the UI language; installed with
// the handlers and run again on every change of language.
void refresh_about_links(UiState& ui);

// --- Site deletion

// Records the site whose deletion waits for confirmation; the window then
// asks the question. Nothing is sent yet.
void request_site_deletion(AppWindow& window, int site_id, const QString& site_label);

// The confirmation: nothing without a pending site or while a deletion
// runs; refused while a first referencing or an update runs; otherwise the
// DELETE request.
void confirm_site_deletion(AppWindow& window, const HandlerContext& ctx);
// The deletion's result: the question closes; a deleted site leaves the
// kept list at once and the dashboard is asked again.
void show_site_deleted(AppWindow& window, const HandlerContext& ctx, int site_id, const ApiResult<OkResponse>& result,
                       bool current);

}  // namespace pm
