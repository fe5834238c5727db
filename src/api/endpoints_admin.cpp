#include "api/endpoints_admin.h"

#include "api/executors_account.h"

namespace pm {
namespace {

nlohmann::json email_body(std::string_view email) { return nlohmann::json{{"email", std::string(email)}}; }

}  // namespace

PM_DEFINE_LIST_READERS(AdminClientInfo, admin_client_info)

ReadResult<AdminFicheInfo> read_admin_fiche_info_json(JsonReader& reader) { return read_json<AdminFicheInfo>(reader); }

ReadResult<AdminFicheInfo> read_admin_fiche_info(const nlohmann::json& value) {
    return read_json_value<AdminFicheInfo>(value);
}

ApiResult<AdminClients> search_admin_clients(const ApiContext& context, std::string_view search,
                                             std::string_view access_token) {
    return api_request<AdminClients>(context, "GET", "/admin/clients?q=" + percent_encode(search), access_token);
}

ApiResult<AdminFicheResp> fetch_admin_fiche(const ApiContext& context, std::string_view email,
                                            std::string_view access_token) {
    return api_request<AdminFicheResp>(context, "GET", "/admin/client?email=" + percent_encode(email), access_token);
}

ApiResult<AdminResilResp> confirm_admin_resiliation(const ApiContext& context, std::string_view email,
                                                    std::string_view access_token) {
    return api_request<AdminResilResp>(context, "POST", "/admin/resiliation/confirm", access_token,
                                       email_body(email));
}

ApiResult<LoginResponse> impersonate_client(const ApiContext& context, std::string_view email,
                                            std::string_view admin_access_token) {
    return request_login(context, "/admin/impersonate", admin_access_token, email_body(email));
}

}  // namespace pm
