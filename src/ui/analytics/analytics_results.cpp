#include "ui/analytics/analytics_results.h"

#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <ctime>

#include "analytics/guardian_rows.h"
#include "analytics/onboarding.h"
#include "text/brand.h"
#include "files/export_folder.h"
#include "text/text.h"
#include "text/unicode.h"
#include "ui/window/ui_thread_state.h"
#include "ui/analytics/analytics_publish.h"

#include "ui/analytics/analytics_exports.h"
#include "ui/desktop/links.h"
#include "ui/window/failure_results.h"
#include "ui/jobs/jobs_results.h"
#include "ui/session/prefs_sync.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

// The last status applied, for the account it belongs to (UI thread).
struct OnboardingCache {
    std::string account;
    std::vector<AnalyticsStatusSite> sites;
};
OnboardingCache& onboarding_cache() {
    static OnboardingCache cache;
    return cache;
}

std::vector<std::string> hidden_sites_for_account(const std::string& account) {
    const auto& hidden = ui_thread_state().prefs.la_hidden;
    const auto it = hidden.find(account);
    return it == hidden.end() ? std::vector<std::string>() : it->second;
}

}  // namespace

void refresh_analytics_status(AppWindow& window, const HandlerContext& ctx, bool manual) {
    UiState& ui = window.ui();
    if (ui.discovery_mode()) {
        ui.analytics_onboarding_items_list().replace({});
        return;
    }
    if (ui.analytics_status_loading()) return;
    ui.set_analytics_status_loading(true);
    if (manual) ui.set_analytics_check_message(QString());
    StatusCheck check{session_account_key(ctx), {}, manual};
    for (const AnOnbItem& row : ui.analytics_onboarding_items_list().rows()) check.shown_urls.push_back(ss(row.url));
    run_session_worker(window, ctx, fetch_analytics_status_task,
                       [check = std::move(check)](AppWindow& w, const HandlerContext& c,
                                                  const ApiResult<AnalyticsStatus>& result, bool) {
                           apply_analytics_status(w, c, check, result);
                       });
}

void apply_analytics_status(AppWindow& window, const HandlerContext& ctx, const StatusCheck& check,
                            const ApiResult<AnalyticsStatus>& result) {
    UiState& ui = window.ui();
    ui.set_analytics_status_loading(false);
    if (session_account_key(ctx) != check.account) return;
    if (!result) {
        if (check.manual) handle_session_expiry(window, ctx, result.error());
        return;
    }
    onboarding_cache() = {check.account, sites_waiting_for_visits(result->sites)};
    if (check.manual) {
        const CheckOutcome outcome = check_outcome(
            sites_not_hidden(onboarding_cache().sites, hidden_sites_for_account(check.account)), check.shown_urls);
        ui.set_analytics_check_message(qs(translate(outcome.message)));
        show_toast(window, outcome.message, outcome.kind);
    }
    refresh_analytics_onboarding(window);
}

void refresh_analytics_onboarding(AppWindow& window) {
    UiState& ui = window.ui();
    const OnboardingCache cache = onboarding_cache();
    if (ui.discovery_mode() || cache.account.empty()) return;
    const std::vector<AnalyticsStatusSite> waiting =
        sites_not_hidden(cache.sites, hidden_sites_for_account(cache.account));
    constexpr std::size_t kRows = 3;
    ui.set_analytics_onboarding_more(waiting.size() > kRows ? static_cast<int>(waiting.size() - kRows) : 0);
    std::vector<AnOnbItem> rows;
    for (std::size_t i = 0; i < std::min(kRows, waiting.size()); ++i) {
        const AnalyticsStatusSite& site = waiting[i];
        // A site whose address gives no slug cannot be named by our tag: it
        // gets the service's own script instead, trimmed once.
        const std::string snippet = site_slug(site.url).empty() ? std::string(trim_white_space(site.script))
                                                                : tracking_script_tag(site.url);
        // The addresses and the snippet stay as sent: the row's address is the
        // key the site is hidden by, and the snippet is pasted into the site.
        rows.push_back({qs(strip_site_url(site.url)), qs(translate(site.last_visit_label)), qs(snippet), qs(site.url),
                        site.state == "stale"});
    }
    ui.analytics_onboarding_items_list().replace(std::move(rows));
}

void hide_onboarding_site(AppWindow& window, const HandlerContext& ctx, const std::string& site) {
    if (window.ui().discovery_mode()) return;
    const std::string account = session_account_key(ctx);
    const std::string key = onboarding_site_key(site);
    if (account.empty() || key.empty()) return;
    std::vector<std::string>& hidden = ui_thread_state().prefs.la_hidden[account];
    if (std::find(hidden.begin(), hidden.end(), key) == hidden.end()) hidden.push_back(key);
    // Saved (and so sent to the service) even when the site was listed already.
    save_current_prefs();
    refresh_analytics_onboarding(window);
}

void toggle_analytics_alert(AppWindow& window, const HandlerContext& ctx, const std::string& key, bool on) {
    run_session_worker(window, ctx, bind_task(set_analytics_alert_task, key, on), finish_analytics_alert_change);
}

void finish_analytics_alert_change(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<LaAlertesResp>& result, bool current) {
    if (!current) return;
    if (result) {
        show_analytics_alerts(window, result->alertes);
        show_toast(window, "Alerte enregistrée.", "success");
        return;
    }
    // A refusal that ended the session leaves the switches to the next screen.
    const std::optional<std::string> text = unhandled_failure(window, ctx, result.error());
    if (!text) return;
    show_toast(window, "Impossible d'enregistrer l'alerte : " + *text, "error");
    // The switches show the service's state again.
    start_alert_settings_fetch(window, ctx);
}

void start_alert_settings_fetch(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_analytics_alerts_task, show_analytics_alerts_result);
}

void show_analytics_alerts_result(AppWindow& window, const HandlerContext&, const ApiResult<LaAlertesResp>& result,
                                  bool current) {
    if (!current) return;
    if (result)
        show_analytics_alerts(window, result->alertes);
    else
        window.ui().set_alerts_present(false);
}

void show_analytics_alerts(AppWindow& window, const std::vector<LaAlerte>& alerts) {
    QVariantList rows;
    for (const LaAlerte& alert : alerts)
        rows.append(QVariantMap{{QStringLiteral("cle"), qs(alert.cle)},
                                {QStringLiteral("libelle"), qs(translate(alert.libelle))},
                                {QStringLiteral("aide"), qs(translate(alert.aide))},
                                {QStringLiteral("actif"), alert.actif}});
    UiState& ui = window.ui();
    ui.set_alert_rows(rows);
    ui.set_alerts_present(!alerts.empty());
}

void reactivate_guardian(AppWindow& window, const HandlerContext& ctx, const std::string& site) {
    UiState& ui = window.ui();
    if (site.empty() || !ui.guardian_reactivating_site().isEmpty()) return;
    ui.set_guardian_reactivating_site(qs(site));
    run_session_worker(window, ctx, bind_task(reactivate_guardian_site_task, site),
                       apply_guardian_reactivation_result);
}

void apply_guardian_reactivation_result(AppWindow& window, const HandlerContext& ctx,
                                        const ApiResult<GdResp>& result, bool current) {
    window.ui().set_guardian_reactivating_site(QString());
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure(window, ctx, result.error()))
            show_toast(window, "Impossible de réactiver la surveillance : " + *text, "error");
    } else if (result->reactive.value_or(false)) {
        show_toast(window, "Surveillance réactivée : première vérification dans les 5 minutes.", "success");
    } else {
        show_toast(window, "La réactivation n'a pas pu se faire. Réessayez dans un instant.", "error");
    }
    start_guardian_fetch(window, ctx);
}

void start_guardian_fetch(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_guardian_task, show_guardian_result);
}

void show_guardian_result(AppWindow& window, const HandlerContext&, const ApiResult<GdResp>& result,
                          bool current) {
    if (!current) return;
    UiState& ui = window.ui();
    // A failed read takes the guardian's tab away until a read succeeds; the
    // panel's last contents stay for then. Nothing else is said, not even of
    // an ended session: the statistics' own reads take care of that.
    if (!result) {
        ui.set_guardian_loaded(false);
        return;
    }
    ui.set_guardian_loaded(true);
    ui.set_guardian_emails_on(result->actif);
    ui.set_guardian_message(qs(translate(result->message)));
    // Each reply is a new list: the card builds all its rows again.
    std::vector<GuardianReacRow> reactivables;
    for (const GuardianReactivable& r : guardian_reactivables(result->reactivables))
        reactivables.push_back({qs(r.site), qs(r.site_ref)});
    ui.guardian_reactivables_list().reset(std::move(reactivables));
    std::vector<GuardianStatusRow> rows;
    for (const GuardianLine& l : guardian_status_lines(result->sites))
        rows.push_back({qs(l.aide), qs(l.etat), qs(l.libelle), qs(l.texte), qs(l.trace)});
    ui.guardian_status_rows_list().reset(std::move(rows));
}

AnalyticsQuery default_analytics_query() {
    AnalyticsQuery query;
    query.sort_col = "date";
    query.page = 1;
    query.limit = 10;
    query.jours = 30;
    return query;
}

AnalyticsState& analytics_state() {
    static AnalyticsState screen{default_analytics_query(), {}, 0, {}, {}};
    return screen;
}

std::int32_t normalised_period_days(std::int32_t days) {
    switch (days) {
        case 1:
        case 7:
        case 90:
        case 365: return days;
        default: return 30;
    }
}

void set_query_period(AnalyticsQuery& query, std::int32_t days) {
    query.jours = normalised_period_days(days);
    query.du.clear();
    query.au.clear();
    query.cmp_du.clear();
    query.cmp_au.clear();
}

std::optional<std::string> click_filter_key(std::string_view block, std::string_view value) {
    struct BlockKey {
        std::string_view block;
        std::string_view key;
    };
    static constexpr BlockKey kKeys[] = {
        {"origines", "source"},      {"ia", "detail"},          {"reseaux", "detail"},
        {"referents", "detail"},     {"campagnes", "campagne"}, {"pays", "pays"},
        {"villes", "ville"},         {"pages", "page"},         {"entrees", "page"},
        {"sorties", "page"},         {"appareils", "appareil"}, {"navigateurs", "navigateur"},
        {"systemes", "systeme"},     {"ecrans", "ecran"},       {"langues", "langue"},
    };
    if (block == "moteurs") return std::string(value == "google" || value == "bing" ? "source" : "detail");
    for (const BlockKey& entry : kKeys)
        if (entry.block == block) return std::string(entry.key);
    return std::nullopt;
}

void remove_click_filter(AnalyticsQuery& query, std::string_view key) {
    std::erase_if(query.filters, [key](const auto& filter) { return filter.first == key; });
    query.page = 1;
}

void clear_click_filters(AnalyticsQuery& query) {
    query.filters.clear();
    query.page = 1;
}

void go_to_visits_page(AnalyticsQuery& query, std::int32_t page) { query.page = std::max(page, 1); }

bool add_click_filter(AnalyticsQuery& query, std::string_view block, std::string_view value) {
    const std::optional<std::string> key = click_filter_key(block, value);
    if (!key) return false;
    remove_click_filter(query, *key);
    query.filters.emplace_back(*key, std::string(value));
    return true;
}

bool set_visit_search(AnalyticsQuery& query, std::string_view text) {
    const std::string_view trimmed = trim_white_space(text);
    if (trimmed == query.search) return false;
    query.search = std::string(trimmed);
    query.page = 1;
    return true;
}

void sort_visits_by(AnalyticsQuery& query, std::string_view column) {
    if (column == query.sort_col) {
        query.sort_ascending = !query.sort_ascending;
    } else {
        query.sort_col = std::string(column);
        query.sort_ascending = false;
    }
    query.page = 1;
}

std::int32_t set_visits_page_size(AnalyticsQuery& query, std::int32_t rows) {
    switch (rows) {
        case -1:
        case 25:
        case 50:
        case 100:
        case 200:
        case 500: query.limit = rows; break;
        default: query.limit = 10;
    }
    query.page = 1;
    return query.limit;
}

bool set_query_site(AnalyticsQuery& query, const std::string& slug) {
    if (slug == query.site) return false;
    query.site = slug;
    query.page = 1;
    query.search.clear();
    query.filters.clear();
    return true;
}

namespace {

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a valid date (proleptic Gregorian calendar).
std::int64_t day_number(const CalendarDate& date) {
    const int y = date.month <= 2 ? date.year - 1 : date.year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (date.month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// Digits only, `min_len` to `max_len` of them.
std::optional<int> read_number(std::string_view text, std::size_t min_len, std::size_t max_len) {
    if (text.size() < min_len || text.size() > max_len) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<CalendarDate> valid_date(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *year < 1) return std::nullopt;
    if (*day > days_in_month(*year, *month)) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::optional<CalendarDate> parse_user_date(std::string_view text) {
    std::string normal(trim_white_space(text));
    for (char& c : normal)
        if (c == '.' || c == '-' || c == ' ' || c == '\t') c = '/';
    std::vector<std::string_view> parts;
    std::string_view rest = normal;
    for (std::size_t slash; (slash = rest.find('/')) != std::string_view::npos; rest.remove_prefix(slash + 1))
        parts.push_back(rest.substr(0, slash));
    parts.push_back(rest);
    if (parts.size() != 3) return std::nullopt;
    if (auto date = valid_date(read_number(parts[2], 4, 4), read_number(parts[1], 1, 2), read_number(parts[0], 1, 2)))
        return date;
    return valid_date(read_number(parts[0], 4, 4), read_number(parts[1], 1, 2), read_number(parts[2], 1, 2));
}

std::string format_user_date(const CalendarDate& date) {
    return two_digits(date.day) + "/" + two_digits(date.month) + "/" + std::to_string(date.year);
}

std::string format_iso_date(const CalendarDate& date) {
    return std::to_string(date.year) + "-" + two_digits(date.month) + "-" + two_digits(date.day);
}

std::variant<CheckedRange, RangeError> check_custom_range(std::string_view from, std::string_view to,
                                                        const CalendarDate& today) {
    const bool to_empty = trim_white_space(to).empty();
    const std::optional<CalendarDate> start = parse_user_date(from);
    const std::optional<CalendarDate> end = to_empty ? std::optional<CalendarDate>(today) : parse_user_date(to);
    if (!start || !end) return RangeError{"Indiquez une date de début et de fin au format JJ/MM/AAAA."};
    if (day_number(*end) < day_number(*start) || day_number(*start) > day_number(today))
        return RangeError{"La date de fin doit être après la date de début, et le début avant aujourd'hui."};
    if (day_number(*end) - day_number(*start) > 365) return RangeError{"Choisissez une période d'un an au plus."};
    return CheckedRange{*start, *end};
}

std::variant<CheckedComparison, RangeError> check_comparison_range(std::string_view from, std::string_view to) {
    const bool from_empty = trim_white_space(from).empty();
    const bool to_empty = trim_white_space(to).empty();
    if (from_empty && to_empty) return CheckedComparison();
    const std::optional<CalendarDate> start = parse_user_date(from);
    const std::optional<CalendarDate> end = parse_user_date(to);
    if (!start || !end || day_number(*end) < day_number(*start) || day_number(*end) - day_number(*start) > 365)
        return RangeError{"Période de comparaison : indiquez deux dates JJ/MM/AAAA (un an au plus), ou laissez vide."};
    return CheckedComparison(CheckedRange{*start, *end});
}

void set_analytics_custom_range(AnalyticsQuery& query, const CheckedRange& range, const CheckedComparison& comparison) {
    query.du = format_iso_date(range.from);
    query.au = format_iso_date(range.to);
    query.cmp_du = comparison ? format_iso_date(comparison->from) : std::string();
    query.cmp_au = comparison ? format_iso_date(comparison->to) : std::string();
}

void reset_analytics_screen(AppWindow& window) {
    AnalyticsState& screen = analytics_state();
    screen.query = default_analytics_query();
    screen.sites.clear();
    screen.data = {};
    screen.capture_address.clear();
    ++screen.generation;
    UiState& ui = window.ui();
    // The sites waiting for the tracking script belong to the account that
    // leaves: none of them is shown, or built again from the last status,
    // in the next one.
    onboarding_cache() = {};
    ui.analytics_onboarding_items_list().replace({});
    ui.set_analytics_onboarding_more(0);
    ui.set_analytics_loading(false);
    ui.set_analytics_refreshing(false);
    ui.set_analytics_error(QString());
    ui.set_analytics_script_open(false);
    ui.set_analytics_site_names({});
    ui.set_analytics_site_index(0);
    ui.set_analytics_visit_search(QString());
    ui.set_visits_sort_column(qs(screen.query.sort_col));
    ui.set_visits_sort_ascending(screen.query.sort_ascending);
    ui.set_visits_page_size(screen.query.limit);
    ui.set_analytics_period_days(screen.query.jours);
    ui.set_analytics_custom_range_active(false);
    ui.set_analytics_range_from(QString());
    ui.set_analytics_range_to(QString());
    ui.set_analytics_compare_from(QString());
    ui.set_analytics_compare_to(QString());
    ui.set_analytics_summary_text(QString());
    ui.set_analytics_click_filters({});
    ui.set_alert_rows({});
    ui.set_alerts_present(false);
    ui.set_guardian_loaded(false);
    ui.set_guardian_emails_on(false);
    ui.set_guardian_message(QString());
    ui.guardian_reactivables_list().replace({});
    ui.guardian_status_rows_list().replace({});
    ui.set_map_shown(false);
    ui.set_map_markers({});
    ui.set_map_places({});
    ui.set_map_summary(QString());
    ui.set_live_map_ia(false);
    clear_analytics_cards(ui);
}

void start_analytics_fetch(AppWindow& window, const HandlerContext& ctx, bool whole_screen) {
    AnalyticsState& screen = analytics_state();
    const std::uint64_t generation = ++screen.generation;
    UiState& ui = window.ui();
    ui.set_analytics_error(QString());
    if (whole_screen)
        ui.set_analytics_loading(true);
    else
        ui.set_analytics_refreshing(true);
    run_session_worker(
        window, ctx,
        // The cards are built on the worker: a year of statistics is too much
        // work for the UI thread.
        [query = screen.query, searches = screen.data.block_search](
            const HandlerContext& c, std::uint64_t epoch) -> ApiResult<AnalyticsReplyView> {
            ApiResult<AnalyticsInfo> info = fetch_analytics_info_task(c, epoch, query);
            if (!info) return std::move(info).error();
            return analytics_reply_view(std::move(*info), query, searches);
        },
        [generation](AppWindow& w, const HandlerContext& c, const ApiResult<AnalyticsReplyView>& result,
                     bool current) {
            show_analytics_info(w, c, generation, result, current);
        });
}

void show_analytics_info(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                         const ApiResult<AnalyticsReplyView>& result, bool current) {
    AnalyticsState& screen = analytics_state();
    if (generation != screen.generation) return;  // a newer fetch answers for the screen
    UiState& ui = window.ui();
    // A reply with statistics ends the fetch as they come in (see
    // publish_reply_header).
    if (!current || !result || !result->stats) ui.set_analytics_loading(false);
    ui.set_analytics_refreshing(false);
    if (!current) return;
    if (!result) {
        // What the screen showed stays, under the error line.
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            ui.set_analytics_error(qs(translate("Impossible de charger vos statistiques : " + *text)));
        return;
    }
    const AnalyticsReplyView& view = *result;
    const bool searches_changed = view.data.block_search != screen.data.block_search;
    std::map<std::string, std::string> searches = std::move(screen.data.block_search);
    screen.data = view.data;
    screen.data.block_search = std::move(searches);
    screen.sites = view.data.sites;
    screen.query.site = view.site;
    if (view.page >= 1) screen.query.page = view.page;
    // The site's screenshot where every screen asks for it, the built-in
    // picture's in discovery mode included.
    screen.capture_address = site_screenshot(ui, view.site_address);
    publish_analytics_reply(window, view, screen.capture_address);
    // A search typed while the reply was on its way.
    if (searches_changed)
        for (const auto& [key, text] : screen.data.block_search) refill_searched_block(ui, screen.data, key);
    set_visit_journal(ui, view.data.rows, view.visits_pages);
    start_alert_settings_fetch(window, ctx);
    start_guardian_fetch(window, ctx);
}

void set_block_search(AppWindow& window, const std::string& block, const std::string& text) {
    AnalyticsData& data = analytics_state().data;
    data.block_search[block] = text;
    refill_searched_block(window.ui(), data, block);
}

void set_block_search_later(AppWindow& window, const std::string& block, const std::string& text) {
    analytics_state().data.block_search[block] = text;
    QTimer::singleShot(0, &window, [&window, block] {
        refill_searched_block(window.ui(), analytics_state().data, block);
    });
}

void set_analytics_tab(AppWindow& window, const std::string& tab) {
    window.ui().set_analytics_active_tab(qs(tab));
    ui_thread_state().prefs.la_onglet = tab;
    save_current_prefs();
}

void set_analytics_period(AppWindow& window, const HandlerContext& ctx, std::int32_t days) {
    AnalyticsQuery& query = analytics_state().query;
    set_query_period(query, days);
    UiState& ui = window.ui();
    ui.set_analytics_custom_range_active(false);
    ui.set_analytics_period_days(query.jours);
    start_analytics_fetch(window, ctx, true);
}

void apply_analytics_date_range(AppWindow& window, const HandlerContext& ctx, std::string_view from,
                                std::string_view to, std::string_view compare_from, std::string_view compare_to,
                                const CalendarDate& today) {
    const auto checked = check_custom_range(from, to, today);
    if (const auto* error = std::get_if<RangeError>(&checked)) {
        show_toast(window, error->message, "error");
        return;
    }
    const auto comparison = check_comparison_range(compare_from, compare_to);
    if (const auto* error = std::get_if<RangeError>(&comparison)) {
        show_toast(window, error->message, "error");
        return;
    }
    const CheckedRange& range = std::get<CheckedRange>(checked);
    set_analytics_custom_range(analytics_state().query, range, std::get<CheckedComparison>(comparison));
    UiState& ui = window.ui();
    // The fields show the range as it was read (an empty end is today); the
    // comparison stays as typed.
    ui.set_analytics_range_from(qs(format_user_date(range.from)));
    ui.set_analytics_range_to(qs(format_user_date(range.to)));
    ui.set_analytics_compare_from(qs(std::string(compare_from)));
    ui.set_analytics_compare_to(qs(std::string(compare_to)));
    ui.set_analytics_custom_range_active(true);
    ui.set_analytics_period_days(0);
    start_analytics_fetch(window, ctx, true);
}

namespace {

// Another site becomes the one shown: the statistics of the site shown until
// then never stand for its own, not even while they load or after a failed
// load. The picker keeps the account's sites and names the new one. False,
// with nothing dropped, for the site already shown.
bool show_another_site(AnalyticsState& screen, UiState& ui, const std::string& slug) {
    if (!set_query_site(screen.query, slug)) return false;
    screen.data = {};
    screen.capture_address.clear();
    clear_analytics_cards(ui);
    QStringList titles;
    int place = -1;
    for (const AnalyticsSiteDto& site : screen.sites) {
        if (site.slug == slug) place = static_cast<int>(titles.size());
        titles.append(qs(site.title));
    }
    ui.set_analytics_site_names(titles);
    ui.set_analytics_site_index(place);
    return true;
}

}  // namespace

void select_analytics_site(AppWindow& window, const HandlerContext& ctx, int index) {
    AnalyticsState& screen = analytics_state();
    const std::size_t place = static_cast<std::size_t>(std::max(index, 0));
    UiState& ui = window.ui();
    if (place >= screen.sites.size() || !show_another_site(screen, ui, screen.sites[place].slug)) return;
    ui.set_analytics_visit_search(QString());
    ui.set_analytics_site_index(index);  // as asked, until the reply gives the site's place
    start_analytics_fetch(window, ctx, true);
}

void open_site_analytics(AppWindow& window, const HandlerContext& ctx, const std::string& address) {
    AnalyticsState& screen = analytics_state();
    UiState& ui = window.ui();
    show_another_site(screen, ui, make_site_slug(address));
    ui.set_analytics_visit_search(QString());
    ui.set_current_page(QStringLiteral("analytics"));
    start_analytics_fetch(window, ctx, true);
}

namespace {

// The shown end of a saved file: its toast, then what `open` opens; a
// failure after the session-expiry handling.
void show_file_saved(AppWindow& window, const HandlerContext& ctx, const ApiResult<FileSaved>& result,
                     const std::string& success, std::string_view failure, const std::function<void()>& open) {
    if (result) {
        show_toast(window, success, "success");
        open();
    } else if (std::optional<std::string> text = unhandled_failure(window, ctx, result.error())) {
        show_toast(window, std::string(failure) + *text, "error");
    }
}

// One download of each kind at a time: `download`'s flag is set here and
// cleared by the completion first.
template <class Task, class Done>
void save_analytics_file(AppWindow& window, const HandlerContext& ctx, GuardedDownload download,
                         const std::string& target, Task task, Done done) {
    if (!begin_guarded_download(window.ui(), download)) return;
    run_session_worker(window, ctx, bind_task(std::move(task), target), std::move(done));
}

std::string export_target(const std::string& name) { return get_analytics_export_dir() + "/" + name; }

// The download record of the report or the extension, the busy flag of its
// kind cleared by its hook.
AnalyticsDownloadRecord download_record(GuardedDownload download, std::string path, std::string success,
                                        bool open_folder) {
    return {std::move(path), [download](AppWindow& w) { end_guarded_download(w.ui(), download); }, std::move(success),
            open_folder};
}

}  // namespace

void finish_analytics_download(AppWindow& window, const HandlerContext& ctx, const AnalyticsDownloadRecord& record,
                               const ApiResult<FileSaved>& result, bool current) {
    record.done(window);
    if (!current) return;
    // The export folder when the job asks for it, else the file; whichever
    // does not open, the export folder is tried in its place.
    show_file_saved(window, ctx, result, record.success, "Téléchargement impossible : ", [&record] {
        const std::string folder = get_analytics_export_dir();
        open_saved_file(record.open_folder ? folder : record.path, folder, "");
    });
}

void finish_analytics_csv_save(AppWindow& window, const HandlerContext& ctx, const std::string& path,
                               const ApiResult<FileSaved>& result, bool current) {
    end_guarded_download(window.ui(), GuardedDownload::AnalyticsCsv);
    if (!current) return;
    show_file_saved(window, ctx, result, "Export CSV enregistré dans Téléchargements › Pivomark › Analytics.",
                    "Export impossible : ", [&path] { open_saved_file(path, get_analytics_export_dir(), "de l'export"); });
}

std::string analytics_file_name(std::string_view prefix, std::string_view slug, std::string_view extension) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    return safe_file_name(std::string(prefix) + std::string(slug) + "_" + stamp + "." + std::string(extension));
}

void save_analytics_pdf_report(AppWindow& window, const HandlerContext& ctx) {
    const AnalyticsQuery query = analytics_state().query;
    const std::string target = export_target(analytics_file_name("zezavevivozar_rapport_", query.site, "pdf"));
    save_analytics_file(
        window, ctx, GuardedDownload::AnalyticsPdf, target,
        [query](const HandlerContext& c, std::uint64_t epoch, const std::string& path) {
            return save_analytics_pdf_report_task(c, epoch, query, path);
        },
        [record = download_record(GuardedDownload::AnalyticsPdf, target,
                                  "Rapport PDF enregistré dans Téléchargements › Pivomark › Analytics.", false)](
            AppWindow& w, const HandlerContext& c, const ApiResult<FileSaved>& result, bool current) {
            finish_analytics_download(w, c, record, result, current);
        });
}

void save_wordpress_extension(AppWindow& window, const HandlerContext& ctx) {
    const std::string slug = analytics_state().query.site;
    const std::string target = export_target("pivomark-zeza-vevivozar.zip");
    save_analytics_file(
        window, ctx, GuardedDownload::WordPressExtension, target,
        [slug](const HandlerContext& c, std::uint64_t epoch, const std::string& path) {
            return download_wordpress_extension_task(c, epoch, slug, path);
        },
        // The folder is opened: WordPress asks for the file by its place.
        [record = download_record(GuardedDownload::WordPressExtension, target,
                                  "Extension enregistrée. Dans WordPress : Extensions › Ajouter › Téléverser, "
                                  "choisissez ce fichier .zip puis Activer.",
                                  true)](AppWindow& w, const HandlerContext& c, const ApiResult<FileSaved>& result,
                                         bool current) { finish_analytics_download(w, c, record, result, current); });
}

void start_visits_csv_save(AppWindow& window, const HandlerContext& ctx) {
    const AnalyticsQuery query = analytics_state().query;
    const std::string target = export_target(analytics_file_name("zezavevivozar_export_", query.site, "csv"));
    save_analytics_file(
        window, ctx, GuardedDownload::AnalyticsCsv, target,
        [query](const HandlerContext& c, std::uint64_t epoch, const std::string& path) {
            return save_analytics_csv_task(c, epoch, query, path);
        },
        [target](AppWindow& w, const HandlerContext& c, const ApiResult<FileSaved>& result, bool current) {
            finish_analytics_csv_save(w, c, target, result, current);
        });
}

}  // namespace pm
