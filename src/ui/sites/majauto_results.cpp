#include "ui/sites/majauto_results.h"

#include <algorithm>
#include <ctime>

#include "ui/window/failure_results.h"
#include "ui/jobs/jobs_results.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/session/session_results.h"
#include "tools/sitemap_tool.h"
#include "text/translate.h"
#include "files/images.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

namespace {

constexpr int64_t kMajAutoPeriodDays = 3;  // the service resubmits every three days

std::string_view strip_leading(std::string_view text, std::string_view prefix) {
    while (text.substr(0, prefix.size()) == prefix) text.remove_prefix(prefix.size());
    return text;
}

QString tr_qs(const std::string& text) { return qs(translate(text)); }

MajAutoRow majauto_row(const UiState& ui, const MajAutoSiteDto& site) {
    MajAutoRow row;
    row.id = site.id;
    row.active = site.active;
    row.domain = tr_qs(display_domain(site.url));
    // The site's own address: the card sends it back to cancel.
    row.url = qs(site.url);
    row.title = qs(site.title);
    row.last_maj = tr_qs(site.last_maj);
    row.next_maj = tr_qs(site.next_maj);
    row.auto_until = tr_qs(site.auto_until);
    // A nameless or blank picture from the service gives way to the
    // screenshot the program knows for the site's address (in discovery
    // mode, its built-in picture).
    const std::string thumb = usable_sitemap_thumb(site.thumb) ? site.thumb : site_screenshot(ui, site.url);
    row.thumb = qs(thumb);
    // The card shows the screenshot once the store holds it: now, or when
    // the fetch below brings it (`show_arrived_majauto_screenshot`).
    row.has_thumb = find_cached_image(thumb) != nullptr;
    return row;
}

}  // namespace

std::string display_domain(std::string_view address) {
    std::string_view text = strip_leading(strip_leading(address, "https://"), "http://");
    text = text.substr(0, text.find('/'));
    return std::string(strip_leading(text, "www."));
}

std::vector<MajAutoSiteDto> sites_in_due_order(std::vector<MajAutoSiteDto> sites, Instant now) {
    std::vector<std::pair<DueKey, MajAutoSiteDto>> keyed;
    keyed.reserve(sites.size());
    for (MajAutoSiteDto& s : sites) keyed.emplace_back(due_sort_key_at(s.last_maj, kMajAutoPeriodDays, now), std::move(s));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MajAutoSiteDto> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.second));
    return out;
}

void load_majauto_info(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_majauto_error(QString());
    if (ui.majauto_sites_list().rows().empty()) ui.set_majauto_loading(true);
    run_session_worker(
        window, ctx, fetch_majauto_info_task,
        [](AppWindow& w, const HandlerContext& c, const ApiResult<MajAutoInfo>& result, bool current) {
            if (!current) {
                w.ui().set_majauto_loading(false);
                return;
            }
            apply_majauto_info(w, c, result, static_cast<Instant>(std::time(nullptr)));
        });
}

void apply_majauto_info(AppWindow& window, const HandlerContext& ctx, const ApiResult<MajAutoInfo>& result,
                        Instant now) {
    UiState& ui = window.ui();
    ui.set_majauto_loading(false);
    if (failure_shown_on(window, ctx, result, &UiState::set_majauto_error)) return;
    ui.set_majauto_active_count(result->total_actifs);
    ui.set_majauto_inactive_count(result->total_inactifs);
    std::vector<MajAutoRow> rows;
    for (const MajAutoSiteDto& site : sites_in_due_order(result->sites, now)) rows.push_back(majauto_row(ui, site));
    ui.majauto_sites_list().replace(std::move(rows));
    const int64_t all = static_cast<int64_t>(result->total_actifs) + result->total_inactifs;
    // The share in single precision, as the gauge's thresholds (0.001 and
    // 0.999) are meant for: 1 site of 1000 still shows a thin segment.
    ui.set_majauto_active_ratio(
        all > 0 ? static_cast<double>(static_cast<float>(result->total_actifs) / static_cast<float>(all)) : 0.0);
    std::vector<std::string> screenshots;
    for (const MajAutoRow& row : ui.majauto_sites_list().rows())
        if (!row.thumb.isEmpty()) screenshots.push_back(ss(row.thumb));
    request_pictures(window, screenshots);
}

void show_arrived_majauto_screenshot(UiState& ui, const std::string& address) {
    if (address.empty() || !find_cached_image(address)) return;
    const QString shown = qs(address);
    std::vector<MajAutoRow> rows = ui.majauto_sites_list().rows();
    for (MajAutoRow& row : rows)
        if (row.thumb == shown) row.has_thumb = true;
    ui.majauto_sites_list().replace(std::move(rows));
}

void cancel_majauto_subscription(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const std::string site = ss(ui.cancel_subscription_site());
    // One cancellation at a time; the running one keeps its site until its
    // reply, even when its question was closed meanwhile.
    if (site.empty() || !ui.majauto_busy_url().isEmpty()) return;
    ui.set_majauto_busy_url(qs(site));
    run_session_worker(
        window, ctx, bind_task(cancel_majauto_task, site),
        [](AppWindow& w, const HandlerContext& c, const ApiResult<TitledMessage>& result, bool current) {
            w.ui().set_majauto_busy_url(QString());
            w.ui().set_cancel_subscription_site(QString());
            if (current) finish_majauto_cancel(w, c, result);
        });
}

void finish_majauto_cancel(AppWindow& window, const HandlerContext& ctx, const ApiResult<TitledMessage>& result) {
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure(window, ctx, result.error()))
            show_toast(window, "Échec de l'annulation : " + *text, "error");
        return;
    }
    show_toast(window, result->title + " " + result->message, "success");
    load_majauto_info(window, ctx);
    refresh_sites_list(window, ctx, false);
}

}  // namespace pm
