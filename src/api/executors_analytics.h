// The requests of the visitor statistics and of the site guardian, the
// query built from the statistics filters, and the status of every site,
// worked out from the statistics when the service has no status endpoint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/executors.h"
#include "api/records_admin.h"
#include "api/records_analytics.h"

namespace pm {

// The filter state of the statistics screen, as the query sends it.
struct AnalyticsQuery {
    std::string site;  // the site's slug; sent even when empty
    std::string search;
    std::string sort_col;
    std::string du;  // the period, sent only with `au`
    std::string au;
    std::string cmp_du;  // the comparison period, sent only with the period
    std::string cmp_au;
    std::vector<std::pair<std::string, std::string>> filters;  // f[key]=value, in order
    std::int32_t page = 0;                                     // sent as 1 below 2
    std::int32_t limit = 0;
    std::int32_t jours = 0;  // sent when above 0
    bool sort_ascending = false;
};

// The query text, without "?": site, with `paging` page and limit, the
// trimmed search when not empty, sort_col and sort_dir, jours, the period
// and the comparison period, then each filter; every key and value
// percent-encoded.
std::string build_analytics_query(const AnalyticsQuery& query, bool paging);

// GET /analytics?<query with paging>.
ApiResult<AnalyticsInfo> fetch_analytics_info(const ApiContext& context, std::string_view access_token,
                                              const AnalyticsQuery& query);

// `method` ("GET", "PUT") on /analytics/alertes.
ApiResult<LaAlertesResp> request_analytics_alerts(const ApiContext& context, std::string_view method,
                                                  std::string_view access_token, const JsonBody& body = std::nullopt);

// GET /analytics/status. When the service answers 404, the same record is
// built from GET /analytics, one request for the service's chosen site and
// one for each other site, from each site's most recent visit.
ApiResult<AnalyticsStatus> fetch_analytics_status(const ApiContext& context, std::string_view access_token);

// `method` ("GET", "POST") on /analytics/gardien.
ApiResult<GdResp> request_gardien(const ApiContext& context, std::string_view method, std::string_view access_token,
                                  const JsonBody& body = std::nullopt);

// A date and time of the wall clock, without a zone.
struct WallClockTime {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time now.
WallClockTime local_wall_clock_now();

// A visit's date as the service writes it, "day/month/year hours:minutes"
// with or without ":seconds", read whole; nothing for another text or a
// day the calendar does not have.
std::optional<WallClockTime> read_visit_date(std::string_view text);

// "ok" (a visit less than seven days before `now`), "stale" (an older one)
// or "missing" (no visit recorded); a date that cannot be read leaves the
// state to the total alone.
std::string analytics_visit_state(std::string_view date_text, std::int64_t total, const WallClockTime& now);

// The visit date as shown, "12/03/2025 à 14:05": its first 16 bytes with
// the first blank widened to " à "; empty for a shorter text or one whose
// 17th byte would split a character.
std::string analytics_visit_label(std::string_view date_text);

}  // namespace pm
