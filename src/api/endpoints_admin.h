// The administrator's requests that the executors do not fix themselves:
// the client search, one client's card, the confirmation of a client's
// cancellation request and the entry into a client's account. Their records
// are read with the same rules as every API record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/executors.h"
#include "api/records_login.h"

namespace pm {

// One row of the client search; every field is a text (`pack` included).
struct AdminClientInfo {
    std::string email;
    std::string name;
    std::string societe;
    std::string pack;
    std::string pack_label;
    std::string licence;
    std::string etat;
    bool operator==(const AdminClientInfo&) const = default;
};

// The reply of the client search.
struct AdminClients {
    std::int64_t total = 0;    // the service's active clients
    std::int64_t matches = 0;  // clients matching the search; may exceed the rows sent
    std::vector<AdminClientInfo> clients;
    bool operator==(const AdminClients&) const = default;
};

// The administrator's card of one client account.
struct AdminFicheInfo {
    std::string email;
    std::string name;
    std::string societe;
    std::string siren;
    std::string telephone;
    std::string ville;
    std::string pays;
    std::int64_t pack = 0;
    std::string pack_label;
    std::string licence;
    std::string etat;
    std::string debut;
    std::string fin;
    std::int64_t resiliation = 0;
    std::string resiliation_label;
    std::vector<std::string> sites;
    std::int64_t sites_count = 0;
    std::int64_t messages_count = 0;
    std::string messages_last;
    std::string crm_url;
    bool operator==(const AdminFicheInfo&) const = default;
};

// The reply of GET /admin/client: the card, required.
struct AdminFicheResp {
    AdminFicheInfo client;
    bool operator==(const AdminFicheResp&) const = default;
};

// The answer to a cancellation confirmation.
struct AdminResilResp {
    bool email_sent = false;
    std::string message;
    bool operator==(const AdminResilResp&) const = default;
};

template <>
struct RecordDecl<AdminClientInfo> {
    static constexpr std::string_view name = "AdminClientInfo";
    static constexpr std::tuple fields{
        Field{"email", &AdminClientInfo::email},
        Field{"name", &AdminClientInfo::name},
        Field{"societe", &AdminClientInfo::societe},
        Field{"pack", &AdminClientInfo::pack},
        Field{"pack_label", &AdminClientInfo::pack_label},
        Field{"licence", &AdminClientInfo::licence},
        Field{"etat", &AdminClientInfo::etat},
    };
};

template <>
struct RecordDecl<AdminClients> {
    static constexpr std::string_view name = "AdminClients";
    static constexpr std::tuple fields{
        Field{"total", &AdminClients::total},
        Field{"matches", &AdminClients::matches},
        Field{"clients", &AdminClients::clients},
    };
};

template <>
struct RecordDecl<AdminFicheInfo> {
    static constexpr std::string_view name = "AdminFicheInfo";
    static constexpr std::tuple fields{
        Field{"email", &AdminFicheInfo::email},
        Field{"name", &AdminFicheInfo::name},
        Field{"societe", &AdminFicheInfo::societe},
        Field{"siren", &AdminFicheInfo::siren},
        Field{"telephone", &AdminFicheInfo::telephone},
        Field{"ville", &AdminFicheInfo::ville},
        Field{"pays", &AdminFicheInfo::pays},
        Field{"pack", &AdminFicheInfo::pack},
        Field{"pack_label", &AdminFicheInfo::pack_label},
        Field{"licence", &AdminFicheInfo::licence},
        Field{"etat", &AdminFicheInfo::etat},
        Field{"debut", &AdminFicheInfo::debut},
        Field{"fin", &AdminFicheInfo::fin},
        Field{"resiliation", &AdminFicheInfo::resiliation},
        Field{"resiliation_label", &AdminFicheInfo::resiliation_label},
        Field{"sites", &AdminFicheInfo::sites},
        Field{"sites_count", &AdminFicheInfo::sites_count},
        Field{"messages_count", &AdminFicheInfo::messages_count},
        Field{"messages_last", &AdminFicheInfo::messages_last},
        Field{"crm_url", &AdminFicheInfo::crm_url},
    };
};

template <>
struct RecordDecl<AdminFicheResp> {
    static constexpr std::string_view name = "AdminFicheResp";
    static constexpr std::tuple fields{
        Field{"client", &AdminFicheResp::client, Presence::required},
    };
};

template <>
struct RecordDecl<AdminResilResp> {
    static constexpr std::string_view name = "AdminResilResp";
    static constexpr std::tuple fields{
        Field{"email_sent", &AdminResilResp::email_sent},
        Field{"message", &AdminResilResp::message},
    };
};

// The card and the search rows by themselves: from a reply's text
// (positioned at the value) or from a parsed value (discovery mode).
PM_FIELD_MATCHER(AdminClientInfo, admin_client_info)
PM_LIST_READERS(AdminClientInfo, admin_client_info);
PM_FIELD_MATCHER(AdminFicheInfo, admin_fiche_info)
ReadResult<AdminFicheInfo> read_admin_fiche_info_json(JsonReader& reader);
ReadResult<AdminFicheInfo> read_admin_fiche_info(const nlohmann::json& value);

// GET /admin/clients?q=<search, percent-encoded>.
ApiResult<AdminClients> search_admin_clients(const ApiContext& context, std::string_view search,
                                             std::string_view access_token);

// GET /admin/client?email=<address, percent-encoded>; the log shows
// "/admin/client" only.
ApiResult<AdminFicheResp> fetch_admin_fiche(const ApiContext& context, std::string_view email,
                                            std::string_view access_token);

// POST /admin/resiliation/confirm with {"email": address}.
ApiResult<AdminResilResp> confirm_admin_resiliation(const ApiContext& context, std::string_view email,
                                                    std::string_view access_token);

// POST /admin/impersonate with {"email": address} and the administrator's
// token: the client's tokens and profile. The session is not touched.
ApiResult<LoginResponse> impersonate_client(const ApiContext& context, std::string_view email,
                                            std::string_view admin_access_token);

}  // namespace pm
