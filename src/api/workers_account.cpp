#include "api/workers_account.h"

#include "api/renewal.h"

namespace pm {

ApiResult<NumeroProEtat> fetch_numero_pro_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return get_numero_pro_etat(api, token);
    });
}

ApiResult<AccountResponse> fetch_account_details_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_account(api, token);
    });
}

ApiResult<MessageResponse> change_email_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const EmailChange& change) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return change_account_email(api, token, change);
    });
}

ApiResult<MessageResponse> save_billing_task(const HandlerContext& ctx, std::uint64_t epoch,
                                             const BillingDetails& details) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return save_billing_details(api, token, details);
    });
}

ApiResult<MessageResponse> change_password_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                const PasswordChange& change) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return change_account_password(api, token, change);
    });
}

ApiResult<NumeroProReponse> save_numero_pro_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& numero) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return save_numero_pro(api, token, numero);
    });
}

ApiResult<PrefsResp> fetch_prefs_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return fetch_sync_prefs(api, token);
    });
}

ApiResult<nlohmann::json> push_prefs_task(const HandlerContext& ctx, std::uint64_t epoch, const SyncPrefs& prefs) {
    return call_with_session(ctx, epoch, [&](const ApiContext& api, const std::string& token) {
        return push_sync_prefs(api, prefs, token);
    });
}

}  // namespace pm
