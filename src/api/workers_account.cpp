#include "api/workers_account.h"

#include "api/renewal.h"

namespace pm {

ApiResult<NumeroProEtat> fetch_numero_pro_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, get_numero_pro_etat);
}

ApiResult<AccountResponse> fetch_account_details_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_account);
}

ApiResult<MessageResponse> change_email_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const EmailChange& change) {
    return call_with_session(ctx, epoch, change_account_email, change);
}

ApiResult<MessageResponse> save_billing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const BillingDetails& details) {
    return call_with_session(ctx, epoch, save_billing_details, details);
}

ApiResult<MessageResponse> change_password_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                const PasswordChange& change) {
    return call_with_session(ctx, epoch, change_account_password, change);
}

ApiResult<NumeroProReponse> save_numero_pro_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& numero) {
    return call_with_session(ctx, epoch, save_numero_pro, numero);
}

ApiResult<PrefsResp> fetch_prefs_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, fetch_sync_prefs);
}

ApiResult<nlohmann::json> push_prefs_task(const HandlerContext& ctx, std::uint64_t epoch, const SyncPrefs& prefs) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return push_sync_prefs(api, prefs, token);
    });
}

ApiResult<MessageResponse> request_password_reset_task(const ApiContext& api, const std::string& address) {
    return request_message(api, "/auth/password/forgot", "", nlohmann::json{{"email", address}});
}

}  // namespace pm
