// The UI side of the statistics onboarding, the statistics screen's e-mail
// alerts and the site guardian.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/analytics_cards.h"
#include "analytics/analytics_data.h"
#include "api/executors_analytics.h"
#include "api/workers_analytics.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// The onboarding's status request (one at a time; none in discovery mode).
// A manual check clears the check message first and, once answered, says
// which of the sites shown now receive visits.
struct StatusCheck {
    std::string account;                 // the account key when it started
    std::vector<std::string> shown_urls;  // the addresses the rows showed
    bool manual = false;
};
void refresh_analytics_status(AppWindow& window, const HandlerContext& ctx, bool manual);
void apply_analytics_status(AppWindow& window, const HandlerContext& ctx, const StatusCheck& check,
                            const ApiResult<AnalyticsStatus>& result);
// The rows (at most three) and the count beyond them, from the last status
// applied and the account's hidden sites.
void refresh_analytics_onboarding(AppWindow& window);
// Hides a site from the onboarding for the signed-in account (nothing in
// discovery mode): kept in the preferences, the rows rebuilt.
void hide_onboarding_site(AppWindow& window, const HandlerContext& ctx, const std::string& site);

// An alert switch flipped: the change sent, the list as the service holds
// it shown again.
void toggle_analytics_alert(AppWindow& window, const HandlerContext& ctx, const std::string& key, bool on);
void finish_analytics_alert_change(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<LaAlertesResp>& result, bool current);

void start_alert_settings_fetch(AppWindow& window, const HandlerContext& ctx);
// A failed read only says there are no alerts; the rows stay.
void show_analytics_alerts_result(AppWindow& window, const HandlerContext& ctx,
                                  const ApiResult<LaAlertesResp>& result, bool current);
void show_analytics_alerts(AppWindow& window, const std::vector<LaAlerte>& alerts);

// The guardian's reactivate action; refused while an earlier one runs.
void reactivate_guardian(AppWindow& window, const HandlerContext& ctx, const std::string& site);
void apply_guardian_reactivation_result(AppWindow& window, const HandlerContext& ctx,
                                        const ApiResult<GdResp>& result, bool current);

void start_guardian_fetch(AppWindow& window, const HandlerContext& ctx);
void show_guardian_result(AppWindow& window, const HandlerContext& ctx, const ApiResult<GdResp>& result,
                          bool current);

// --- The statistics screen: what the next request asks for, the site list
// of the last reply and the number of fetches started (UI thread only).
struct AnalyticsState {
    AnalyticsQuery query;
    std::vector<AnalyticsSiteDto> sites;
    std::uint64_t generation = 0;  // identifies the newest fetch; only grows
    AnalyticsData data;            // what the exports and row clicks read
    std::string capture_address;   // the screenshot of the site shown
    // The live-map refreshes started, and the number of the one whose
    // answer the map shows: an answer older than that one is not shown.
    std::uint64_t live_map_requests = 0;
    std::uint64_t live_map_shown = 0;
};
AnalyticsState& analytics_state();
// Site empty, search empty, sorted by date descending, no ranges, no
// filters, page 1, 10 rows a page, 30 days.
AnalyticsQuery default_analytics_query();

// 1, 7, 90 and 365 stay; anything else is 30.
std::int32_t normalised_period_days(std::int32_t days);
// The period chosen: the custom ranges dropped, the page kept.
void set_query_period(AnalyticsQuery& query, std::int32_t days);
// The filter key a click on a row of `block` adds; none for a block that
// filters nothing.
std::optional<std::string> click_filter_key(std::string_view block, std::string_view value);
// Replaces the filter of the same key and goes back to page 1; false (and
// nothing changed) for a block that filters nothing.
bool add_click_filter(AnalyticsQuery& query, std::string_view block, std::string_view value);
// Every filter of that key removed, back to page 1.
void remove_click_filter(AnalyticsQuery& query, std::string_view key);
// No filter left, back to page 1.
void clear_click_filters(AnalyticsQuery& query);
// That page of the journal, 1 for anything below.
void go_to_visits_page(AnalyticsQuery& query, std::int32_t page);
// The journal's search, trimmed; false when it is the search already asked.
bool set_visit_search(AnalyticsQuery& query, std::string_view text);
// The journal sorted by a column: the column shown already flips its
// direction, another one starts descending; back to page 1.
void sort_visits_by(AnalyticsQuery& query, std::string_view column);
// Rows a page: -1 (every row), 25, 50, 100, 200 and 500 stay, anything else
// is 10; back to page 1. Gives the number kept.
std::int32_t set_visits_page_size(AnalyticsQuery& query, std::int32_t rows);
// Another site: page 1, no search, no filters; false when it is the same.
bool set_query_site(AnalyticsQuery& query, const std::string& slug);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};
// A date typed by the user: day/month/year, else year/month/day, with ".",
// "-" or blanks allowed as separators.
std::optional<CalendarDate> parse_user_date(std::string_view text);
std::string format_user_date(const CalendarDate& date);  // "%d/%m/%Y"
std::string format_iso_date(const CalendarDate& date);   // "%Y-%m-%d"

// A custom range checked against today: the range, or the message that
// says what is wrong with it. An empty end stands for today.
struct CheckedRange {
    CalendarDate from;
    CalendarDate to;
};
struct RangeError {
    std::string message;
};
std::variant<CheckedRange, RangeError> check_custom_range(std::string_view from, std::string_view to,
                                                        const CalendarDate& today);

// Forgets the statistics of the account that leaves (sign-out, session
// expiry, a switch of account): the query back to its defaults, the site
// list, the kept reply and block searches emptied, and what the screen
// shows of them cleared, the dashboard's sites waiting for the tracking
// script with them. A fetch still running is no longer the newest.
void reset_analytics_screen(AppWindow& window);

// The comparison range typed beside a custom range: none when both fields
// are blank, else two dates in order at most 365 days apart (it is not
// compared with the main range nor with today).
using CheckedComparison = std::optional<CheckedRange>;
std::variant<CheckedComparison, RangeError> check_comparison_range(std::string_view from, std::string_view to);
// The checked range (and comparison, or none: emptied) into the query as
// "%Y-%m-%d"; the period's days and the page stay.
void set_analytics_custom_range(AnalyticsQuery& query, const CheckedRange& range, const CheckedComparison& comparison);

// Starts the statistics request for the screen's query; `whole_screen`
// marks the screen loading, otherwise only the journal is refreshed.
void start_analytics_fetch(AppWindow& window, const HandlerContext& ctx, bool whole_screen);
// A reply applied: only the newest fetch's, for the session shown. A
// failure goes to the screen's error line; a success then reloads the
// alert settings and the guardian.
void show_analytics_info(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                         const ApiResult<AnalyticsReplyView>& result, bool current);

// The search typed into a breakdown or cross-analysis block, kept as typed
// under the block's key: it filters the rows already loaded (what the
// block's copy and exports hold, and the block shown again), nothing is
// fetched.
void set_block_search(AppWindow& window, const std::string& block, const std::string& text);
// The same from the block's own field, the block's list refilled once the
// event that raised it is over: a block that goes drops its search from
// its destruction, which may come in the middle of an update of the list
// that held it.
void set_block_search_later(AppWindow& window, const std::string& block, const std::string& text);

void set_analytics_tab(AppWindow& window, const std::string& tab);
void set_analytics_period(AppWindow& window, const HandlerContext& ctx, std::int32_t days);
// A custom range, with its optional comparison range: checked (a refused
// one only shows why in a toast), then the whole screen fetched for it.
void apply_analytics_date_range(AppWindow& window, const HandlerContext& ctx, std::string_view from,
                                std::string_view to, std::string_view compare_from, std::string_view compare_to,
                                const CalendarDate& today);
// The site at that place of the site list (a negative index is the first);
// nothing past the end or for the site already shown. The statistics of the
// site shown until then are dropped first, as for a site card's button.
void select_analytics_site(AppWindow& window, const HandlerContext& ctx, int index);
// A site card's statistics button: that site (by its address's slug) on the
// statistics page, fetched in every case; the statistics of another site
// shown until then are dropped first.
void open_site_analytics(AppWindow& window, const HandlerContext& ctx, const std::string& address);

// The files saved into the analytics export folder, one at a time each: the
// PDF report, the WordPress extension, the visit journal as CSV. A saved
// file is opened; a failure is shown unless the session expiry takes it.
void save_analytics_pdf_report(AppWindow& window, const HandlerContext& ctx);
void save_wordpress_extension(AppWindow& window, const HandlerContext& ctx);
void start_visits_csv_save(AppWindow& window, const HandlerContext& ctx);
// "<prefix><slug>_<local time>.<extension>", the slug made one file name.
std::string analytics_file_name(std::string_view prefix, std::string_view slug, std::string_view extension);

// What the handler of the report or the extension hands to the completion:
// the saved file's path, the hook that clears the handler's busy flag, the
// success text, and whether the export folder is opened rather than the file.
struct AnalyticsDownloadRecord {
    std::string path;
    std::function<void(AppWindow&)> done;
    std::string success;
    bool open_folder = false;
};
// The report's or the extension's end: the hook first, whatever the result;
// then the success toast and the file (or the folder) opened, the export
// folder when that does not open; or "Téléchargement impossible : " and the
// failure's text, unless the session-expiry handling takes it.
void finish_analytics_download(AppWindow& window, const HandlerContext& ctx, const AnalyticsDownloadRecord& record,
                               const ApiResult<FileSaved>& result, bool current);
// The visit journal's CSV save: the export's busy flag cleared first; the
// success toast and the file opened, or "Export impossible : " and the text.
void finish_analytics_csv_save(AppWindow& window, const HandlerContext& ctx, const std::string& path,
                               const ApiResult<FileSaved>& result, bool current);

}  // namespace pm
