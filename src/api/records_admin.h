// The administrator's replies (GET /admin/status, GET /admin/live) and the
// site guardian's (GET and POST /analytics/gardien).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

// Whether the signed-in account is staff, and who acts in it.
struct AdminStatus {
    bool is_admin = false;
    std::string impersonated_by;  // not empty while staff acts inside a client's account
    std::int64_t client_resiliation = 0;
    bool operator==(const AdminStatus&) const = default;
};

// One connected user of the live view.
struct AdminLiveUser {
    std::string email;
    std::string name;
    std::string pack;  // plan name
    std::string licence;
    std::string session;
    std::string session_total;
    bool seo = false;
    std::string version;
    std::int32_t devices = 0;
    std::string os;  // "macos", "linux", "autre"; anything else is Windows
    bool operator==(const AdminLiveUser&) const = default;
};

// The users connected through one kind of client.
struct AdminLiveGroup {
    std::int32_t count = 0;
    std::int32_t seo = 0;
    std::vector<AdminLiveUser> users;
    bool operator==(const AdminLiveGroup&) const = default;
};

// Connected users per operating system.
struct AdminPlatforms {
    std::int32_t web = 0;
    std::int32_t windows = 0;
    std::int32_t macos = 0;
    std::int32_t linux_ = 0;  // "linux" (the bare word is a predefined macro)
    std::int32_t autre = 0;
    std::int32_t total = 0;
    bool operator==(const AdminPlatforms&) const = default;
};

// One job running on the service.
struct AdminLiveRun {
    std::string email;
    std::string name;
    std::string pack;
    std::string licence;
    std::string type;
    std::string label;
    std::string url;
    std::int32_t progress = 0;
    std::int32_t step = 0;
    std::int32_t total = 0;
    bool paused = false;
    bool live = false;
    std::string idle;
    bool operator==(const AdminLiveRun&) const = default;
};

struct AdminLiveRunning {
    std::int32_t count = 0;
    std::int32_t live = 0;
    std::vector<AdminLiveRun> items;
    bool operator==(const AdminLiveRunning&) const = default;
};

// One snapshot of the live view.
struct AdminLive {
    AdminLiveGroup web;
    AdminLiveGroup rerezez;  // the desktop program
    std::optional<AdminPlatforms> platforms;
    AdminLiveRunning running;
    std::string server_time;
    bool operator==(const AdminLive&) const = default;
};

// One check of a monitored site.
struct GdLigne {
    std::string cle;
    std::string libelle;
    std::string etat;  // "ok", "attention", "alerte", "panne", ...
    std::string texte;
    std::string aide;
    std::string groupe;
    bool operator==(const GdLigne&) const = default;
};

struct GdPanne {
    std::string debut;
    std::string duree;
    bool en_cours = false;
    bool operator==(const GdPanne&) const = default;
};

// One day of the response-time curve; no `ms` for a day without measurement.
struct GdPoint {
    std::string court;
    std::optional<std::int64_t> ms;
    bool operator==(const GdPoint&) const = default;
};

// A site's figures over the last 30 days.
struct GdStats {
    std::optional<double> dispo;  // percent of the time the site answered
    std::optional<std::int64_t> temps_moy;
    std::vector<GdPoint> courbe;
    std::vector<GdPanne> pannes;
    std::int64_t pannes_nb = 0;
    std::optional<std::int64_t> psi_mobile;
    std::optional<std::int64_t> psi_rerezez;
    bool operator==(const GdStats&) const = default;
};

struct GdSite {
    std::string site;
    std::string site_ref;
    std::string verifie_le;
    std::vector<GdLigne> lignes;
    GdStats stats;
    bool operator==(const GdSite&) const = default;
};

// A site whose monitoring stopped and can be re-activated.
struct GdReac {
    std::string site_ref;
    std::string site;
    bool operator==(const GdReac&) const = default;
};

struct GdResp {
    bool droit = false;
    bool actif = false;
    std::string message;
    std::vector<GdSite> sites;
    std::vector<GdReac> reactivables;
    std::optional<bool> reactive;  // the outcome of a re-activation, absent otherwise
    bool operator==(const GdResp&) const = default;
};

template <>
struct RecordDecl<AdminStatus> {
    static constexpr std::string_view name = "AdminStatus";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"is_admin", &AdminStatus::is_admin},
        Field{"impersonated_by", &AdminStatus::impersonated_by},
        Field{"client_resiliation", &AdminStatus::client_resiliation},
    };
};

template <>
struct RecordDecl<AdminLiveUser> {
    static constexpr std::string_view name = "AdminLiveUser";
    static constexpr std::tuple fields{
        Field{"email", &AdminLiveUser::email},
        Field{"name", &AdminLiveUser::name},
        Field{"pack", &AdminLiveUser::pack},
        Field{"licence", &AdminLiveUser::licence},
        Field{"session", &AdminLiveUser::session},
        Field{"session_total", &AdminLiveUser::session_total},
        Field{"seo", &AdminLiveUser::seo},
        Field{"version", &AdminLiveUser::version},
        Field{"devices", &AdminLiveUser::devices},
        Field{"os", &AdminLiveUser::os},
    };
};

template <>
struct RecordDecl<AdminLiveGroup> {
    static constexpr std::string_view name = "AdminLiveGroup";
    static constexpr std::tuple fields{
        Field{"count", &AdminLiveGroup::count},
        Field{"seo", &AdminLiveGroup::seo},
        Field{"users", &AdminLiveGroup::users},
    };
};

template <>
struct RecordDecl<AdminPlatforms> {
    static constexpr std::string_view name = "AdminPlatforms";
    static constexpr std::tuple fields{
        Field{"web", &AdminPlatforms::web},
        Field{"windows", &AdminPlatforms::windows},
        Field{"macos", &AdminPlatforms::macos},
        Field{"linux", &AdminPlatforms::linux_},
        Field{"autre", &AdminPlatforms::autre},
        Field{"total", &AdminPlatforms::total},
    };
};

template <>
struct RecordDecl<AdminLiveRun> {
    static constexpr std::string_view name = "AdminLiveRun";
    static constexpr std::tuple fields{
        Field{"email", &AdminLiveRun::email},
        Field{"name", &AdminLiveRun::name},
        Field{"pack", &AdminLiveRun::pack},
        Field{"licence", &AdminLiveRun::licence},
        Field{"type", &AdminLiveRun::type},
        Field{"label", &AdminLiveRun::label},
        Field{"url", &AdminLiveRun::url},
        Field{"progress", &AdminLiveRun::progress},
        Field{"step", &AdminLiveRun::step},
        Field{"total", &AdminLiveRun::total},
        Field{"paused", &AdminLiveRun::paused},
        Field{"live", &AdminLiveRun::live},
        Field{"idle", &AdminLiveRun::idle},
    };
};

template <>
struct RecordDecl<AdminLiveRunning> {
    static constexpr std::string_view name = "AdminLiveRunning";
    static constexpr std::tuple fields{
        Field{"count", &AdminLiveRunning::count},
        Field{"live", &AdminLiveRunning::live},
        Field{"items", &AdminLiveRunning::items},
    };
};

template <>
struct RecordDecl<AdminLive> {
    static constexpr std::string_view name = "AdminLive";
    static constexpr std::tuple fields{
        Field{"web", &AdminLive::web},
        Field{"rerezez", &AdminLive::rerezez},
        Field{"platforms", &AdminLive::platforms},
        Field{"running", &AdminLive::running},
        Field{"server_time", &AdminLive::server_time},
    };
};

template <>
struct RecordDecl<GdLigne> {
    static constexpr std::string_view name = "GdLigne";
    static constexpr std::tuple fields{
        Field{"cle", &GdLigne::cle},
        Field{"libelle", &GdLigne::libelle},
        Field{"etat", &GdLigne::etat},
        Field{"texte", &GdLigne::texte},
        Field{"aide", &GdLigne::aide},
        Field{"groupe", &GdLigne::groupe},
    };
};

template <>
struct RecordDecl<GdPanne> {
    static constexpr std::string_view name = "GdPanne";
    static constexpr std::tuple fields{
        Field{"debut", &GdPanne::debut},
        Field{"duree", &GdPanne::duree},
        Field{"en_cours", &GdPanne::en_cours},
    };
};

template <>
struct RecordDecl<GdPoint> {
    static constexpr std::string_view name = "GdPoint";
    static constexpr std::tuple fields{
        Field{"court", &GdPoint::court},
        Field{"ms", &GdPoint::ms},
    };
};

template <>
struct RecordDecl<GdStats> {
    static constexpr std::string_view name = "GdStats";
    static constexpr std::tuple fields{
        Field{"dispo", &GdStats::dispo},
        Field{"temps_moy", &GdStats::temps_moy},
        Field{"courbe", &GdStats::courbe},
        Field{"pannes", &GdStats::pannes},
        Field{"pannes_nb", &GdStats::pannes_nb},
        Field{"psi_mobile", &GdStats::psi_mobile},
        Field{"psi_rerezez", &GdStats::psi_rerezez},
    };
};

template <>
struct RecordDecl<GdSite> {
    static constexpr std::string_view name = "GdSite";
    static constexpr std::tuple fields{
        Field{"site", &GdSite::site},
        Field{"site_ref", &GdSite::site_ref},
        Field{"verifie_le", &GdSite::verifie_le},
        Field{"lignes", &GdSite::lignes},
        Field{"stats", &GdSite::stats},
    };
};

template <>
struct RecordDecl<GdReac> {
    static constexpr std::string_view name = "GdReac";
    static constexpr std::tuple fields{
        Field{"site_ref", &GdReac::site_ref},
        Field{"site", &GdReac::site},
    };
};

template <>
struct RecordDecl<GdResp> {
    static constexpr std::string_view name = "GdResp";
    static constexpr std::tuple fields{
        Field{"droit", &GdResp::droit},
        Field{"actif", &GdResp::actif},
        Field{"message", &GdResp::message},
        Field{"sites", &GdResp::sites},
        Field{"reactivables", &GdResp::reactivables},
        Field{"reactive", &GdResp::reactive},
    };
};

PM_FIELD_MATCHER(AdminLive, admin_live)
PM_LIST_READERS(AdminLiveUser, admin_live_user);
PM_FIELD_MATCHER(AdminLiveUser, admin_live_user)
PM_FIELD_MATCHER(AdminPlatforms, admin_platforms)
// The per-platform counts: JSON null gives none.
ReadResult<std::optional<AdminPlatforms>> read_admin_platforms_json(JsonReader& reader);
ReadResult<std::optional<AdminPlatforms>> read_admin_platforms_value(const nlohmann::json& value);
PM_LIST_READERS(AdminLiveRun, admin_live_run);
PM_FIELD_MATCHER(AdminLiveRun, admin_live_run)
PM_RECORD_READERS(AdminLiveGroup, admin_live_group);
PM_RECORD_READERS(AdminLiveRunning, admin_live_running);
PM_LIST_READERS(GdLigne, gd_ligne);
PM_FIELD_MATCHER(GdLigne, gd_ligne)
PM_RECORD_READERS(GdStats, gd_stats);
PM_FIELD_MATCHER(GdStats, gd_stats)
PM_LIST_READERS(GdPoint, gd_point);
PM_LIST_READERS(GdPanne, gd_panne);
PM_LIST_READERS(GdSite, gd_site);
PM_FIELD_MATCHER(GdSite, gd_site)
PM_LIST_READERS(GdReac, gd_reac);
PM_FIELD_MATCHER(GdResp, gd_resp)

}  // namespace pm
