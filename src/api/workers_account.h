// The account and preferences workers: the company-number prompt, the
// account screen, the e-mail, password and billing changes and the
// preferences kept on the service. Each runs one request (two after a
// renewal) on the worker's thread and returns its result for the UI side to
// post; the password-reset request of the login screen goes without a session.
#pragma once

#include <cstdint>
#include <string>

#include "api/endpoints_account.h"
#include "api/executors_account.h"
#include "api/executors_acks.h"
#include "app/handler_context.h"

namespace pm {

ApiResult<NumeroProEtat> fetch_numero_pro_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<AccountResponse> fetch_account_details_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<MessageResponse> change_email_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const EmailChange& change);
ApiResult<MessageResponse> save_billing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const BillingDetails& details);
ApiResult<MessageResponse> change_password_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                const PasswordChange& change);
ApiResult<NumeroProReponse> save_numero_pro_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& numero);
ApiResult<PrefsResp> fetch_prefs_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<nlohmann::json> push_prefs_task(const HandlerContext& ctx, std::uint64_t epoch, const SyncPrefs& prefs);

// POST /auth/password/forgot with {"email": address}, on the snapshot the
// login screen took: no session, no token, no renewal, a 401 an ordinary
// Http error.
ApiResult<MessageResponse> request_password_reset_task(const ApiContext& api, const std::string& address);

}  // namespace pm
