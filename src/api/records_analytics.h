// The visitor-statistics replies read by the API requests: the status of
// every site (GET /analytics/status), one page of a site's statistics (GET
// /analytics) and the e-mail alert settings (GET and PUT /analytics/alertes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

// The visitor-tracking state of one site of the account.
struct AnalyticsStatusSite {
    std::string url;
    std::string title;
    std::string slug;    // the site's key in the statistics requests
    std::string script;  // the tracking-script text
    std::int64_t total = 0;
    std::int64_t visits_7d = 0;
    std::string last_visit_label;  // "12/03/2025 à 14:05"
    std::string state;             // "ok", "stale" or "missing"
    bool operator==(const AnalyticsStatusSite&) const = default;
};

struct AnalyticsStatus {
    std::vector<AnalyticsStatusSite> sites;
    bool operator==(const AnalyticsStatus&) const = default;
};

// A site of the account that has statistics.
struct AnalyticsSiteDto {
    std::string slug;
    std::string title;
    std::string url;
    bool operator==(const AnalyticsSiteDto&) const = default;
};

// One visit of the journal.
struct AnalyticsRowDto {
    std::int64_t row = 0;
    std::string date;  // "12/03/2025 14:05:33" or "12/03/2025 14:05"
    std::string ip;
    std::string ville;
    std::string cp;
    std::string region;
    std::string pays;
    std::string device;
    std::string url;
    bool operator==(const AnalyticsRowDto&) const = default;
};

// One page of a site's statistics, as far as the requests read it.
struct AnalyticsInfo {
    std::vector<AnalyticsSiteDto> sites;
    std::string site;  // the slug of the site described, chosen by the service when none was asked
    std::string script;
    std::int64_t total = 0;
    std::vector<AnalyticsRowDto> rows;
    bool operator==(const AnalyticsInfo&) const = default;
};

// One e-mail alert of the statistics.
struct LaAlerte {
    std::string cle;  // sent back as the key of the change
    std::string libelle;
    std::string aide;
    bool droit = false;
    bool actif = false;
    bool operator==(const LaAlerte&) const = default;
};

struct LaAlertesResp {
    std::vector<LaAlerte> alertes;
    bool operator==(const LaAlertesResp&) const = default;
};

template <>
struct RecordDecl<AnalyticsStatusSite> {
    static constexpr std::string_view name = "AnalyticsStatusSite";
    static constexpr std::tuple fields{
        Field{"url", &AnalyticsStatusSite::url},
        Field{"title", &AnalyticsStatusSite::title},
        Field{"slug", &AnalyticsStatusSite::slug},
        Field{"script", &AnalyticsStatusSite::script},
        Field{"total", &AnalyticsStatusSite::total},
        Field{"visits_7d", &AnalyticsStatusSite::visits_7d},
        Field{"last_visit_label", &AnalyticsStatusSite::last_visit_label},
        Field{"state", &AnalyticsStatusSite::state},
    };
};

template <>
struct RecordDecl<AnalyticsStatus> {
    static constexpr std::string_view name = "AnalyticsStatus";
    static constexpr std::tuple fields{
        Field{"sites", &AnalyticsStatus::sites},
    };
};

template <>
struct RecordDecl<AnalyticsSiteDto> {
    static constexpr std::string_view name = "AnalyticsSiteDto";
    static constexpr std::tuple fields{
        Field{"slug", &AnalyticsSiteDto::slug},
        Field{"title", &AnalyticsSiteDto::title},
        Field{"url", &AnalyticsSiteDto::url},
    };
};

template <>
struct RecordDecl<AnalyticsRowDto> {
    static constexpr std::string_view name = "AnalyticsRowDto";
    static constexpr std::tuple fields{
        Field{"row", &AnalyticsRowDto::row},
        Field{"date", &AnalyticsRowDto::date},
        Field{"ip", &AnalyticsRowDto::ip},
        Field{"ville", &AnalyticsRowDto::ville},
        Field{"cp", &AnalyticsRowDto::cp},
        Field{"region", &AnalyticsRowDto::region},
        Field{"pays", &AnalyticsRowDto::pays},
        Field{"device", &AnalyticsRowDto::device},
        Field{"url", &AnalyticsRowDto::url},
    };
};

template <>
struct RecordDecl<AnalyticsInfo> {
    static constexpr std::string_view name = "AnalyticsInfo";
    static constexpr std::tuple fields{
        Field{"sites", &AnalyticsInfo::sites},
        Field{"site", &AnalyticsInfo::site},
        Field{"script", &AnalyticsInfo::script},
        Field{"total", &AnalyticsInfo::total},
        Field{"rows", &AnalyticsInfo::rows},
    };
};

template <>
struct RecordDecl<LaAlerte> {
    static constexpr std::string_view name = "LaAlerte";
    static constexpr std::tuple fields{
        Field{"cle", &LaAlerte::cle},
        Field{"libelle", &LaAlerte::libelle},
        Field{"aide", &LaAlerte::aide},
        Field{"droit", &LaAlerte::droit},
        Field{"actif", &LaAlerte::actif},
    };
};

template <>
struct RecordDecl<LaAlertesResp> {
    static constexpr std::string_view name = "LaAlertesResp";
    static constexpr std::tuple fields{
        Field{"alertes", &LaAlertesResp::alertes},
    };
};

PM_LIST_READERS(AnalyticsStatusSite, analytics_status_site);
PM_FIELD_MATCHER(AnalyticsStatusSite, analytics_status_site)
PM_LIST_READERS(LaAlerte, la_alerte);
PM_FIELD_MATCHER(LaAlerte, la_alerte)

}  // namespace pm
