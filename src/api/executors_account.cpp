#include "api/executors_account.h"

#include <string>

#include "api/http.h"
#include "text/i18n.h"

namespace pm {

std::optional<std::string> ReplyCheck<LoginResponse>::refuse(const LoginResponse& reply) {
    if (reply.tokens.access_token.empty()) return "no access token in the sign-in reply";
    for (const std::string* token : {&reply.tokens.access_token, &reply.tokens.refresh_token}) {
        if (has_control_byte(*token)) return "a token of the sign-in reply holds control characters";
        if (token->size() > MAX_TOKEN_BYTES)
            return "a token of the sign-in reply is longer than " + std::to_string(MAX_TOKEN_BYTES) + " bytes";
    }
    return std::nullopt;
}

ApiResult<LoginResponse> request_login(const ApiContext& context, std::string_view path, std::string_view token,
                                       const JsonBody& body) {
    return api_request<LoginResponse>(context, "POST", path, token, body);
}

ApiResult<MeResponse> fetch_me(const ApiContext& context, std::string_view access_token) {
    return api_request<MeResponse>(context, "GET", "/me", access_token);
}

ApiResult<PrixResponse> fetch_prix(const ApiContext& context) {
    return api_request<PrixResponse>(context, "GET", "/prix", "");
}

ApiResult<AccountResponse> fetch_account(const ApiContext& context, std::string_view access_token) {
    // Both values are ASCII letters only: nothing to encode.
    const std::string path = "/account?lang=" + current_lang() + "&region=" + system_locale();
    return api_request<AccountResponse>(context, "GET", path, access_token);
}

ApiResult<NumeroProEtat> fetch_numero_pro_etat(const ApiContext& context, std::string_view path,
                                               std::string_view access_token, const JsonBody& body) {
    return api_request<NumeroProEtat>(context, "GET", path, access_token, body);
}

ApiResult<NumeroProReponse> save_numero_pro(const ApiContext& context, std::string_view access_token,
                                            std::string_view numero) {
    const std::string path = "/account/numero?lang=" + current_lang();
    return api_request<NumeroProReponse>(context, "POST", path, access_token,
                                         nlohmann::json{{"numero", std::string(numero)}});
}

ApiResult<SupportResponse> request_support_messages(const ApiContext& context, std::string_view method,
                                                    std::string_view access_token, const JsonBody& body) {
    return api_request<SupportResponse>(context, method, "/support", access_token, body);
}

ApiResult<AdminStatus> fetch_admin_status(const ApiContext& context, std::string_view access_token) {
    return api_request<AdminStatus>(context, "GET", "/admin/status", access_token);
}

ApiResult<AdminLive> fetch_admin_live(const ApiContext& context, std::string_view access_token,
                                      const JsonBody& body) {
    return api_request<AdminLive>(context, "GET", "/admin/live", access_token, body);
}

}  // namespace pm
