// The account record (GET /account?lang=&region=) with its dialling-code
// choices, and the company-number prompt (GET and POST /account/numero).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

// One dialling-code choice of the billing form.
struct PhoneCodeDto {
    std::string v;  // "FR|+33": country code, "|", dialling code
    std::string l;  // label shown
    bool operator==(const PhoneCodeDto&) const = default;
};

struct AccountDto {
    std::string email;
    std::string nom;
    std::string prenom;
    std::string societe;
    std::string siren;
    std::string telephone;
    std::string telephone_indicatif;
    std::string phone_code;
    std::vector<PhoneCodeDto> phone_codes;
    std::string adresse;
    std::string code_postal;
    std::string ville;
    std::string pays;
    std::string professionnel;  // exactly "2" for a business customer
    std::int32_t pack = 0;
    std::string pack_name;
    std::int32_t keywords_per_site = 0;
    std::int32_t credits_sites = 0;
    std::int32_t credits_sitemap = 0;
    std::int32_t credits_ping = 0;
    bool operator==(const AccountDto&) const = default;
};

struct AccountResponse {
    AccountDto account;
    bool operator==(const AccountResponse&) const = default;
};

// The service's prompt for the account's company number.
struct NumeroProEtat {
    bool ok = false;
    bool required = false;
    std::string title;
    std::string intro;
    std::string instruction;
    std::string label;
    std::string help;
    std::string example;
    std::string later_info;
    std::string button_save;
    std::string button_later;
    bool operator==(const NumeroProEtat&) const = default;
};

// The reply once the number is sent.
struct NumeroProReponse {
    bool ok = false;
    std::string code;
    std::string message;
    bool operator==(const NumeroProReponse&) const = default;
};

template <>
struct RecordDecl<PhoneCodeDto> {
    static constexpr std::string_view name = "PhoneCodeDto";
    static constexpr std::tuple fields{
        Field{"v", &PhoneCodeDto::v},
        Field{"l", &PhoneCodeDto::l},
    };
};

template <>
struct RecordDecl<AccountDto> {
    static constexpr std::string_view name = "AccountDto";
    static constexpr std::tuple fields{
        Field{"email", &AccountDto::email},
        Field{"nom", &AccountDto::nom},
        Field{"prenom", &AccountDto::prenom},
        Field{"societe", &AccountDto::societe},
        Field{"siren", &AccountDto::siren},
        Field{"telephone", &AccountDto::telephone},
        Field{"telephone_indicatif", &AccountDto::telephone_indicatif},
        Field{"phone_code", &AccountDto::phone_code},
        Field{"phone_codes", &AccountDto::phone_codes},
        Field{"adresse", &AccountDto::adresse},
        Field{"code_postal", &AccountDto::code_postal},
        Field{"ville", &AccountDto::ville},
        Field{"pays", &AccountDto::pays},
        Field{"professionnel", &AccountDto::professionnel},
        Field{"pack", &AccountDto::pack},
        Field{"pack_name", &AccountDto::pack_name},
        Field{"keywords_per_site", &AccountDto::keywords_per_site},
        Field{"credits_sites", &AccountDto::credits_sites},
        Field{"credits_sitemap", &AccountDto::credits_sitemap},
        Field{"credits_ping", &AccountDto::credits_ping},
    };
};

template <>
struct RecordDecl<AccountResponse> {
    static constexpr std::string_view name = "AccountResponse";
    static constexpr std::tuple fields{
        Field{"account", &AccountResponse::account},
    };
};

template <>
struct RecordDecl<NumeroProEtat> {
    static constexpr std::string_view name = "NumeroProEtat";
    static constexpr std::tuple fields{
        Field{"ok", &NumeroProEtat::ok},
        Field{"required", &NumeroProEtat::required},
        Field{"title", &NumeroProEtat::title},
        Field{"intro", &NumeroProEtat::intro},
        Field{"instruction", &NumeroProEtat::instruction},
        Field{"label", &NumeroProEtat::label},
        Field{"help", &NumeroProEtat::help},
        Field{"example", &NumeroProEtat::example},
        Field{"later_info", &NumeroProEtat::later_info},
        Field{"button_save", &NumeroProEtat::button_save},
        Field{"button_later", &NumeroProEtat::button_later},
    };
};

template <>
struct RecordDecl<NumeroProReponse> {
    static constexpr std::string_view name = "NumeroProReponse";
    static constexpr std::tuple fields{
        Field{"ok", &NumeroProReponse::ok},
        Field{"code", &NumeroProReponse::code},
        Field{"message", &NumeroProReponse::message},
    };
};

PM_RECORD_READERS(AccountDto, account_dto);
PM_FIELD_MATCHER(AccountDto, account_dto)
PM_LIST_READERS(PhoneCodeDto, phone_code_dto);
PM_RECORD_READERS(AccountResponse, account_response);
PM_FIELD_MATCHER(NumeroProEtat, numero_pro_etat)

}  // namespace pm
