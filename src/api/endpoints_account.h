// The account and preferences requests: the company-number prompt, the
// e-mail address, password and billing changes, and the preferences kept on
// the service (GET and PUT /prefs). They never touch the session: renewal
// and the session outcomes belong to the worker that calls them.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "api/executors.h"
#include "api/executors_acks.h"
#include "api/records_account.h"
#include "api/records_prefs.h"

namespace pm {

// The e-mail change form, the two addresses already trimmed and lower-cased.
struct EmailChange {
    std::string current_password;
    std::string new_email;
    std::string new_email_confirm;
};

struct PasswordChange {
    std::string current_password;
    std::string new_password;
    std::string new_password_confirm;
};

// The ten texts of the billing form.
struct BillingDetails {
    std::string nom;
    std::string prenom;
    std::string societe;
    std::string siren;
    std::string telephone;
    std::string telephone_ind;  // dialling code of the telephone
    std::string adresse;
    std::string code_postal;
    std::string ville;
    std::string pays;
};

// The reply of GET /prefs: whether the service keeps preferences for the
// account, and those preferences.
struct PrefsResp {
    bool found = false;
    // Null or absent when the service keeps no preferences for the account.
    std::optional<SyncPrefs> prefs;
    bool operator==(const PrefsResp&) const = default;
};

template <>
struct RecordDecl<PrefsResp> {
    static constexpr std::string_view name = "PrefsResp";
    static constexpr std::tuple fields{
        Field{"found", &PrefsResp::found},
        Field{"prefs", &PrefsResp::prefs},
    };
};

// GET /account/numero?lang=<current language>.
ApiResult<NumeroProEtat> get_numero_pro_etat(const ApiContext& context, std::string_view access_token);

// POST /account/email.
ApiResult<MessageResponse> change_account_email(const ApiContext& context, std::string_view access_token,
                                                const EmailChange& change);

// POST /account/billing with the ten "clients_" keys, always all of them.
ApiResult<MessageResponse> save_billing_details(const ApiContext& context, std::string_view access_token,
                                                const BillingDetails& details);

// POST /account/password.
ApiResult<MessageResponse> change_account_password(const ApiContext& context, std::string_view access_token,
                                                   const PasswordChange& change);

// GET /prefs.
ApiResult<PrefsResp> fetch_sync_prefs(const ApiContext& context, std::string_view access_token);

// The body of PUT /prefs: the five flags and the volume always (null when
// absent; a volume that is not finite is null too), "lang" and "la_hidden"
// only when set.
nlohmann::json sync_prefs_body(const SyncPrefs& prefs);

// PUT /prefs.
ApiResult<nlohmann::json> push_sync_prefs(const ApiContext& context, const SyncPrefs& prefs,
                                          std::string_view access_token);

}  // namespace pm
