// The requests of the session, the account, the support chat and the
// administrator: one typed request each, over api_request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "api/executors.h"
#include "api/records_account.h"
#include "api/records_admin.h"
#include "api/records_login.h"
#include "api/records_mail.h"

namespace pm {

// The reply of GET /me; `user` is required.
struct MeResponse {
    UserProfile user;
    bool operator==(const MeResponse&) const = default;
};

// The support conversation, in the service's order (GET and POST /support).
struct SupportResponse {
    std::vector<SupportMessageDto> messages;
    bool operator==(const SupportResponse&) const = default;
};

template <>
struct RecordDecl<MeResponse> {
    static constexpr std::string_view name = "MeResponse";
    static constexpr std::tuple fields{
        Field{"user", &MeResponse::user, Presence::required},
    };
};

// One pack of the price list; its reduced price is required.
struct PrixPackDto {
    double reduit = 0;
    bool operator==(const PrixPackDto&) const = default;
};

// The service's public price list (GET /prix): the currency, its number of
// decimals and the packs by name, kept as the JSON object they came in.
struct PrixDto {
    bool ok = false;
    std::string devise;
    std::int32_t decimales = 0;
    nlohmann::json packs;
    bool operator==(const PrixDto&) const = default;
};

template <>
struct RecordDecl<PrixPackDto> {
    static constexpr std::string_view name = "PrixPackDto";
    static constexpr std::tuple fields{
        Field{"reduit", &PrixPackDto::reduit, Presence::required},
    };
};

template <>
struct RecordDecl<PrixDto> {
    static constexpr std::string_view name = "PrixDto";
    static constexpr std::tuple fields{
        Field{"ok", &PrixDto::ok},
        Field{"devise", &PrixDto::devise},
        Field{"decimales", &PrixDto::decimales},
        Field{"packs", &PrixDto::packs},
    };
};

// The reply of GET /prix: the price list under its key.
struct PrixResponse {
    PrixDto prix;
    bool operator==(const PrixResponse&) const = default;
};

template <>
struct RecordDecl<PrixResponse> {
    static constexpr std::string_view name = "PrixResponse";
    static constexpr std::tuple fields{
        Field{"prix", &PrixResponse::prix},
    };
};

template <>
struct RecordDecl<SupportResponse> {
    static constexpr std::string_view name = "SupportResponse";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"messages", &SupportResponse::messages},
    };
};

// The longest token a sign-in reply may hand out. Each goes out in two
// header lines of every request and is kept in the vault with the other: at
// 4 KiB a line stays within the 8 KiB that servers commonly take, and the
// saved session and login within the kernel keyring's 20,000-byte quota.
inline constexpr std::size_t MAX_TOKEN_BYTES = 4096;

// A reply that opens or renews a session without an access token, or with a
// token no request header can carry (a control character, past
// MAX_TOKEN_BYTES), would give a session that cannot sign a single request:
// it is refused as unreadable.
template <>
struct ReplyCheck<LoginResponse> {
    static std::optional<std::string> refuse(const LoginResponse& reply);
};

// POST of `path` (/auth/login, /auth/refresh, /admin/impersonate): the
// session's tokens and the profile they belong to.
ApiResult<LoginResponse> request_login(const ApiContext& context, std::string_view path, std::string_view token,
                                       const JsonBody& body = std::nullopt);

// GET /me.
ApiResult<MeResponse> fetch_me(const ApiContext& context, std::string_view access_token);

// GET /prix, without any token.
ApiResult<PrixResponse> fetch_prix(const ApiContext& context);

// GET /account?lang=<current language>&region=<system locale region>.
ApiResult<AccountResponse> fetch_account(const ApiContext& context, std::string_view access_token);

// GET of `path` (/account/numero?lang=...): the company-number prompt.
ApiResult<NumeroProEtat> fetch_numero_pro_etat(const ApiContext& context, std::string_view path,
                                               std::string_view access_token, const JsonBody& body = std::nullopt);

// POST /account/numero?lang=<current language> with {"numero": numero}.
ApiResult<NumeroProReponse> save_numero_pro(const ApiContext& context, std::string_view access_token,
                                            std::string_view numero);

// `method` ("GET" or "POST") on /support.
ApiResult<SupportResponse> request_support_messages(const ApiContext& context, std::string_view method,
                                                    std::string_view access_token,
                                                    const JsonBody& body = std::nullopt);

// GET /admin/status.
ApiResult<AdminStatus> fetch_admin_status(const ApiContext& context, std::string_view access_token);

// GET /admin/live.
ApiResult<AdminLive> fetch_admin_live(const ApiContext& context, std::string_view access_token,
                                      const JsonBody& body = std::nullopt);

}  // namespace pm
