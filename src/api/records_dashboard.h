// The dashboard reply (GET /me/dashboard): the account's key figures, its
// alerts and its recent-activity feed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"
#include "api/records_visit_point.h"

namespace pm {

// One entry of the recent-activity feed: a site and what happened to it.
struct ActivityDto {
    std::int32_t site_id = 0;
    std::string url;
    std::string domain;
    std::string kind;  // "new", "update", ...
    std::string label;
    std::string when;  // display text worded by the service
    std::string screenshot_url;
    bool operator==(const ActivityDto&) const = default;
};

// One notice of the dashboard with its action ("page:" and a page id).
struct AlertDto {
    std::string level;
    std::string title;
    std::string text;
    std::string action;
    std::string target;
    bool operator==(const AlertDto&) const = default;
};

struct DashboardData {
    std::string email;
    std::string prenom;
    std::int32_t pack = 0;
    std::string pack_label;
    std::int32_t sites_count = 0;
    std::int32_t maj_auto_active = 0;
    std::int32_t maj_manuel = 0;
    std::int32_t credits_remaining = 0;
    std::int32_t keywords_total = 0;
    std::int32_t keywords_max_per_site = 0;
    std::int32_t engines_available = 0;
    std::int32_t visits_24h = 0;
    std::int32_t visits_30d = 0;
    std::vector<VisitPoint> visits_series;
    std::vector<AlertDto> alerts;
    std::vector<ActivityDto> activity;
    bool process_active = false;
    std::string process_type;
    std::int32_t unread_support = 0;
    // Sites whose automatic update has run out, for the update-mode chart;
    // declared after the others so that their places in the array form stay.
    std::int32_t maj_auto_expiree = 0;
    bool operator==(const DashboardData&) const = default;
};

// The whole reply; `dashboard` is required.
struct DashboardResponse {
    DashboardData dashboard;
    bool operator==(const DashboardResponse&) const = default;
};

template <>
struct RecordDecl<ActivityDto> {
    static constexpr std::string_view name = "ActivityDto";
    static constexpr std::tuple fields{
        Field{"site_id", &ActivityDto::site_id},
        Field{"url", &ActivityDto::url},
        Field{"domain", &ActivityDto::domain},
        Field{"kind", &ActivityDto::kind},
        Field{"label", &ActivityDto::label},
        Field{"when", &ActivityDto::when},
        Field{"screenshot_url", &ActivityDto::screenshot_url},
    };
};

template <>
struct RecordDecl<AlertDto> {
    static constexpr std::string_view name = "AlertDto";
    static constexpr std::tuple fields{
        Field{"level", &AlertDto::level},
        Field{"title", &AlertDto::title},
        Field{"text", &AlertDto::text},
        Field{"action", &AlertDto::action},
        Field{"target", &AlertDto::target},
    };
};

template <>
struct RecordDecl<DashboardData> {
    static constexpr std::string_view name = "DashboardData";
    static constexpr std::tuple fields{
        Field{"email", &DashboardData::email},
        Field{"prenom", &DashboardData::prenom},
        Field{"pack", &DashboardData::pack},
        Field{"pack_label", &DashboardData::pack_label},
        Field{"sites_count", &DashboardData::sites_count},
        Field{"maj_auto_active", &DashboardData::maj_auto_active},
        Field{"maj_manuel", &DashboardData::maj_manuel},
        Field{"credits_remaining", &DashboardData::credits_remaining},
        Field{"keywords_total", &DashboardData::keywords_total},
        Field{"keywords_max_per_site", &DashboardData::keywords_max_per_site},
        Field{"engines_available", &DashboardData::engines_available},
        Field{"visits_24h", &DashboardData::visits_24h},
        Field{"visits_30d", &DashboardData::visits_30d},
        Field{"visits_series", &DashboardData::visits_series},
        Field{"alerts", &DashboardData::alerts},
        Field{"activity", &DashboardData::activity},
        Field{"process_active", &DashboardData::process_active},
        Field{"process_type", &DashboardData::process_type},
        Field{"unread_support", &DashboardData::unread_support},
        Field{"maj_auto_expiree", &DashboardData::maj_auto_expiree},
    };
};

template <>
struct RecordDecl<DashboardResponse> {
    static constexpr std::string_view name = "DashboardResponse";
    static constexpr std::tuple fields{
        Field{"dashboard", &DashboardResponse::dashboard, Presence::required},
    };
};

PM_LIST_READERS(ActivityDto, activity_dto);
PM_FIELD_MATCHER(ActivityDto, activity_dto)
PM_LIST_READERS(AlertDto, alert_dto);
PM_FIELD_MATCHER(AlertDto, alert_dto)
PM_RECORD_READERS(DashboardData, dashboard_data);
PM_FIELD_MATCHER(DashboardData, dashboard_data)

}  // namespace pm
