#include "api/executors_analytics.h"

#include <chrono>
#include <ctime>

#include "text/unicode.h"

namespace pm {
namespace {

constexpr std::int64_t kSevenDays = 604'800;

// Reads from min_digits to max_digits decimal digits into `out`.
bool read_number(std::string_view& s, int& out, std::size_t min_digits, std::size_t max_digits) {
    std::size_t n = 0;
    out = 0;
    while (n < s.size() && n < max_digits && s[n] >= '0' && s[n] <= '9') out = out * 10 + (s[n++] - '0');
    if (n < min_digits) return false;
    s.remove_prefix(n);
    return true;
}

bool take(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

std::int64_t wall_clock_seconds(const WallClockTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{t.month} / std::chrono::day{t.day}};
    return static_cast<std::int64_t>(day.time_since_epoch().count()) * 86'400 + t.hour * 3'600 + t.minute * 60 +
           t.second;
}

AnalyticsQuery latest_visit_query(std::string site) {
    AnalyticsQuery query;
    query.site = std::move(site);
    query.page = 1;
    query.limit = 1;
    query.sort_col = "date";
    return query;
}

AnalyticsStatusSite status_of(const AnalyticsSiteDto& entry, const AnalyticsInfo& reply) {
    const std::string date = reply.rows.empty() ? std::string() : reply.rows.front().date;
    AnalyticsStatusSite site;
    site.url = entry.url;
    site.title = entry.title;
    site.slug = entry.slug;
    site.script = reply.script;
    site.total = reply.total;
    site.state = analytics_visit_state(date, reply.total, local_wall_clock_now());
    site.visits_7d = site.state == "ok" ? 1 : 0;
    site.last_visit_label = analytics_visit_label(date);
    return site;
}

// The status of every site from the statistics of each, when the service
// does not give it.
ApiResult<AnalyticsStatus> status_from_statistics(const ApiContext& context, std::string_view access_token) {
    ApiResult<AnalyticsInfo> first = fetch_analytics_info(context, access_token, latest_visit_query(""));
    if (!first) return std::move(first).error();
    AnalyticsStatus status;
    for (const AnalyticsSiteDto& entry : first->sites) {
        if (entry.slug == first->site) {
            status.sites.push_back(status_of(entry, *first));
            continue;
        }
        ApiResult<AnalyticsInfo> own = fetch_analytics_info(context, access_token, latest_visit_query(entry.slug));
        if (!own) return std::move(own).error();
        status.sites.push_back(status_of(entry, *own));
    }
    return status;
}

}  // namespace

std::string build_analytics_query(const AnalyticsQuery& query, bool paging) {
    std::string q = "site=" + percent_encode(query.site);
    if (paging) {
        q += "&page=" + std::to_string(query.page < 2 ? 1 : query.page);
        q += "&limit=" + std::to_string(query.limit);
    }
    const std::string_view search = trim_white_space(query.search);
    if (!search.empty()) q += "&search=" + percent_encode(search);
    q += "&sort_col=" + percent_encode(query.sort_col);
    q += query.sort_ascending ? "&sort_dir=asc" : "&sort_dir=desc";
    if (query.jours > 0) q += "&jours=" + std::to_string(query.jours);
    if (!query.du.empty() && !query.au.empty()) {
        q += "&du=" + percent_encode(query.du) + "&au=" + percent_encode(query.au);
        if (!query.cmp_du.empty() && !query.cmp_au.empty())
            q += "&cmp_du=" + percent_encode(query.cmp_du) + "&cmp_au=" + percent_encode(query.cmp_au);
    }
    for (const auto& [key, value] : query.filters) q += "&f%5B" + percent_encode(key) + "%5D=" + percent_encode(value);
    return q;
}

ApiResult<AnalyticsInfo> fetch_analytics_info(const ApiContext& context, std::string_view access_token,
                                              const AnalyticsQuery& query) {
    return api_request<AnalyticsInfo>(context, "GET", "/analytics?" + build_analytics_query(query, true),
                                      access_token);
}

ApiResult<LaAlertesResp> request_analytics_alerts(const ApiContext& context, std::string_view method,
                                                  std::string_view access_token, const JsonBody& body) {
    return api_request<LaAlertesResp>(context, method, "/analytics/alertes", access_token, body);
}

ApiResult<AnalyticsStatus> fetch_analytics_status(const ApiContext& context, std::string_view access_token) {
    ApiResult<AnalyticsStatus> status = api_request<AnalyticsStatus>(context, "GET", "/analytics/status", access_token);
    if (status) return status;
    const ApiHttpError* http = http_error(status.error());
    if (!http || http->status != 404) return status;
    return status_from_statistics(context, access_token);
}

ApiResult<GdResp> request_gardien(const ApiContext& context, std::string_view method, std::string_view access_token,
                                  const JsonBody& body) {
    return api_request<GdResp>(context, method, "/analytics/gardien", access_token, body);
}

WallClockTime local_wall_clock_now() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return WallClockTime{tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday),
                         tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<WallClockTime> read_visit_date(std::string_view text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!read_number(text, day, 1, 2) || !take(text, '/') || !read_number(text, month, 1, 2) || !take(text, '/') ||
        !read_number(text, year, 4, 4) || !take(text, ' ') || !read_number(text, hour, 1, 2) || !take(text, ':') ||
        !read_number(text, minute, 1, 2))
        return std::nullopt;
    if (take(text, ':') && !read_number(text, second, 1, 2)) return std::nullopt;
    if (!text.empty() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    using namespace std::chrono;
    if (!year_month_day{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}}
             .ok())
        return std::nullopt;
    return WallClockTime{year, static_cast<unsigned>(month), static_cast<unsigned>(day), hour, minute, second};
}

std::string analytics_visit_state(std::string_view date_text, std::int64_t total, const WallClockTime& now) {
    const std::optional<WallClockTime> visit = read_visit_date(trim_white_space(date_text));
    if (!visit) return total > 0 ? "ok" : "missing";
    if (total < 1) return "missing";
    const std::int64_t age = wall_clock_seconds(now) - wall_clock_seconds(*visit);
    return age < kSevenDays ? "ok" : "stale";
}

std::string analytics_visit_label(std::string_view date_text) {
    if (date_text.size() < 16) return {};
    if (date_text.size() > 16 && (static_cast<unsigned char>(date_text[16]) & 0xC0) == 0x80) return {};
    std::string label(date_text.substr(0, 16));
    const std::size_t blank = label.find(' ');
    if (blank != std::string::npos) label.replace(blank, 1, " \xC3\xA0 ");
    return label;
}

}  // namespace pm
