// The UI side of the account screen and of the dashboard: the account
// record's load and display, the billing, password and e-mail forms with
// their results, and the dashboard's load.
#pragma once

#include <string>

#include "api/workers_account.h"
#include "api/workers_sites.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

class UiState;

namespace pm {

// Reads the account record. The loading state shows only for a first,
// not quiet, load; a previous error is cleared at once. A quiet load (after
// a saved change) keeps the client kind shown.
void load_account_details(AppWindow& window, const HandlerContext& ctx, bool quiet);
void apply_account_reply(AppWindow& window, const HandlerContext& ctx, const ApiResult<AccountResponse>& result,
                         bool current);
// The account record's fields on the account page and its forms.
void show_account_details(UiState& ui, const AccountDto& account);
// No account record held any more (the session ended): empty fields, and
// the loading state until the next account's record is read.
void forget_account_details(UiState& ui);
// The dialling-code choices of the billing form and the one selected.
void apply_phone_codes(UiState& ui, const AccountDto& account);
// The billing-country list with `country` chosen (the stored country, or
// France when the account has none).
void apply_billing_countries(UiState& ui, const std::string& country);

// The three account forms. Each does nothing while an account request
// runs; the e-mail and password forms check their texts first and show the
// first problem in their notice.
void submit_billing_details(AppWindow& window, const HandlerContext& ctx);
void finish_billing_save(AppWindow& window, const HandlerContext& ctx, const ApiResult<MessageResponse>& result,
                         bool current);
void submit_email_change(AppWindow& window, const HandlerContext& ctx);
void finish_email_change(AppWindow& window, const HandlerContext& ctx, const std::string& new_email,
                         const ApiResult<MessageResponse>& result, bool current);
void submit_password_change(AppWindow& window, const HandlerContext& ctx);
void finish_password_change(AppWindow& window, const HandlerContext& ctx, const ApiResult<MessageResponse>& result,
                            bool current);

// After a change of the address or the password: the saved login
// forgotten, the session signed out, the login form holding `email`, and
// the service's message as a success toast that asks to sign in again.
void require_relogin(AppWindow& window, const HandlerContext& ctx, const std::string& email,
                     const std::string& service_message);

// Reads the dashboard (GET /me/dashboard). The loading state shows only
// while no alert and no activity is shown yet.
void refresh_dashboard(AppWindow& window, const HandlerContext& ctx);
void apply_dashboard(AppWindow& window, const HandlerContext& ctx, const ApiResult<DashboardResponse>& result,
                     bool current);
void apply_dashboard_data(AppWindow& window, const HandlerContext& ctx, const DashboardData& data);

// What an alert's button leads to: "web:" with "action=" follows the word
// after it as an in-app link (the dashboard without one); "page:" and a page
// id opens that page ("notifications" is the support page); an empty target
// and one beginning "http" do nothing; any other target is a page id.
void open_alert_target(AppWindow& window, const HandlerContext& ctx, const std::string& target);

}  // namespace pm
