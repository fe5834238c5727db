// The sign-in records: the reply of POST /auth/login, /auth/refresh and
// /admin/impersonate, and the user profile of GET /me.
#pragma once

#include <cstdint>
#include <string>

#include "api/records_schema.h"

namespace pm {

struct Tokens {
    std::string access_token;
    std::string refresh_token;
    std::int64_t expires_in = 0;
    bool operator==(const Tokens&) const = default;
};

struct UserProfile {
    std::string email;
    std::string prenom;
    std::string nom;
    std::string societe;
    std::int32_t pack = 0;
    std::string pack_label;
    std::int32_t sites_count = 0;
    std::int32_t nbr_sites_quota = 0;
    std::string version;  // "1", white space around it ignored, marks the version as set
    bool operator==(const UserProfile&) const = default;
};

// Both fields are required.
struct LoginResponse {
    Tokens tokens;
    UserProfile user;
    bool operator==(const LoginResponse&) const = default;
};

template <>
struct RecordDecl<Tokens> {
    static constexpr std::string_view name = "Tokens";
    static constexpr std::tuple fields{
        Field{"access_token", &Tokens::access_token},
        Field{"refresh_token", &Tokens::refresh_token},
        Field{"expires_in", &Tokens::expires_in},
    };
};

template <>
struct RecordDecl<UserProfile> {
    static constexpr std::string_view name = "UserProfile";
    static constexpr std::tuple fields{
        Field{"email", &UserProfile::email},
        Field{"prenom", &UserProfile::prenom},
        Field{"nom", &UserProfile::nom},
        Field{"societe", &UserProfile::societe},
        Field{"pack", &UserProfile::pack},
        Field{"pack_label", &UserProfile::pack_label},
        Field{"sites_count", &UserProfile::sites_count},
        Field{"nbr_sites_quota", &UserProfile::nbr_sites_quota},
        Field{"version", &UserProfile::version},
    };
};

template <>
struct RecordDecl<LoginResponse> {
    static constexpr std::string_view name = "LoginResponse";
    static constexpr std::tuple fields{
        Field{"tokens", &LoginResponse::tokens, Presence::required},
        Field{"user", &LoginResponse::user, Presence::required},
    };
};

PM_RECORD_READERS(Tokens, tokens);
PM_FIELD_MATCHER(Tokens, tokens)
PM_RECORD_READERS(UserProfile, user_profile);
PM_FIELD_MATCHER(UserProfile, user_profile)
PM_RECORD_READERS(LoginResponse, login_response);
PM_FIELD_MATCHER(LoginResponse, login_response)

}  // namespace pm
