#include "api/endpoints_account.h"

#include <cmath>
#include <optional>

#include "api/executors_account.h"
#include "text/i18n.h"

namespace pm {
namespace {

nlohmann::json flag_or_null(const std::optional<bool>& flag) {
    return flag ? nlohmann::json(*flag) : nlohmann::json(nullptr);
}

}  // namespace

ApiResult<NumeroProEtat> get_numero_pro_etat(const ApiContext& context, std::string_view access_token) {
    // The language code is two ASCII letters: nothing to encode.
    return fetch_numero_pro_etat(context, "/account/numero?lang=" + current_lang(), access_token);
}

ApiResult<MessageResponse> change_account_email(const ApiContext& context, std::string_view access_token,
                                                const EmailChange& change) {
    return request_message(context, "/account/email", access_token,
                           nlohmann::json{{"current_password", change.current_password},
                                          {"new_email", change.new_email},
                                          {"new_email_confirm", change.new_email_confirm}});
}

ApiResult<MessageResponse> save_billing_details(const ApiContext& context, std::string_view access_token,
                                                const BillingDetails& d) {
    return request_message(context, "/account/billing", access_token,
                           nlohmann::json{{"clients_nom", d.nom},
                                          {"clients_prenom", d.prenom},
                                          {"clients_societe", d.societe},
                                          {"clients_siren", d.siren},
                                          {"clients_telephone", d.telephone},
                                          {"clients_telephone_ind", d.telephone_ind},
                                          {"clients_adresse", d.adresse},
                                          {"clients_code_postal", d.code_postal},
                                          {"clients_ville", d.ville},
                                          {"clients_pays", d.pays}});
}

ApiResult<MessageResponse> change_account_password(const ApiContext& context, std::string_view access_token,
                                                   const PasswordChange& change) {
    return request_message(context, "/account/password", access_token,
                           nlohmann::json{{"current_password", change.current_password},
                                          {"new_password", change.new_password},
                                          {"new_password_confirm", change.new_password_confirm}});
}

ApiResult<PrefsResp> fetch_sync_prefs(const ApiContext& context, std::string_view access_token) {
    return api_request<PrefsResp>(context, "GET", "/prefs", access_token);
}

nlohmann::json sync_prefs_body(const SyncPrefs& prefs) {
    nlohmann::json body = nlohmann::json::object();
    body["dark"] = flag_or_null(prefs.dark);
    body["compact"] = flag_or_null(prefs.compact);
    body["sidebar_collapsed"] = flag_or_null(prefs.sidebar_collapsed);
    body["sound_muted"] = flag_or_null(prefs.sound_muted);
    // Widened to double and written in the shortest form that reads back
    // to that double: 0.7f goes out as 0.699999988079071.
    body["sound_volume"] = prefs.sound_volume && std::isfinite(*prefs.sound_volume)
                               ? nlohmann::json(static_cast<double>(*prefs.sound_volume))
                               : nlohmann::json(nullptr);
    body["notifications"] = flag_or_null(prefs.notifications);
    if (prefs.lang) body["lang"] = *prefs.lang;
    if (prefs.la_hidden) body["la_hidden"] = *prefs.la_hidden;
    return body;
}

ApiResult<nlohmann::json> push_sync_prefs(const ApiContext& context, const SyncPrefs& prefs,
                                          std::string_view access_token) {
    return call_api_json(context, "PUT", "/prefs", access_token, sync_prefs_body(prefs));
}

}  // namespace pm
