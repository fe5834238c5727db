#include "ui/jobs/tools_handlers.h"

#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>

#include "api/workers_sites.h"
#include "api/workers_tools.h"
#include "demo/sitemap_crawl_feed.h"
#include "app/fileio.h"
#include "files/export_folder.h"
#include "files/images.h"
#include "ui/window/failure_results.h"
#include "ui/desktop/links.h"
#include "ui/pictures/pictures_results.h"
#include "ui/jobs/jobs_results.h"
#include "ui/search/search_handlers.h"
#include "ui/session/session_results.h"
#include "ui/sites/site_form_results.h"
#include "sites/site_key.h"
#include "sites/site_list.h"
#include "tools/ping_urls.h"
#include "tools/sitemap_tool.h"
#include "text/sample_domains.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "text/view.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {

namespace {

// The ping tool's engines: those the service offers and those chosen.
QString tr_qs(const std::string& text) { return qs(translate(text)); }

void build_engine_choices(UiState& ui) {
    const UiThreadState& state = ui_thread_state();
    QVariantList rows;
    int selected = 0;
    for (const PingEngineChoice& choice : ping_engine_choices(state.known_engines, state.selected_engines)) {
        QVariantMap row;
        row[QStringLiteral("key")] = qs(choice.key);
        row[QStringLiteral("label")] = tr_qs(engine_display_name(choice.key));
        row[QStringLiteral("locked_reason")] = QString();
        row[QStringLiteral("available")] = choice.available;
        row[QStringLiteral("geo")] = false;
        row[QStringLiteral("selected")] = choice.selected;
        selected += choice.selected ? 1 : 0;
        rows << row;
    }
    ui.set_ping_selected_count(selected);
    ui.set_ping_engines(rows);
}

void add_site_to_ping(AppWindow& window, const std::string& address) {
    UiState& ui = window.ui();
    const std::optional<std::string> text = with_ping_line(ss(ui.ping_urls()), address);
    if (!text) return;
    ui.set_ping_urls(qs(*text));
    update_ping_url_counts(window);
}

// A file or folder that does not open is only logged.
void open_saved_sitemap(AppWindow& window) {
    const QString path = window.ui().last_sitemap_path();
    open_with_system(path.isEmpty() ? sitemaps_dir() : ss(path));
}

// The folder of the saved sitemap, made again when it was removed.
void open_saved_sitemap_folder(AppWindow& window) {
    const std::string folder = sitemap_result_folder(ss(window.ui().last_sitemap_path()), sitemaps_dir());
    make_dirs(folder);
    open_with_system(folder);
}

// Why neither tool may start now, in the UI language; kept up to date as a
// job starts or ends.
void update_tool_blockers(UiState& ui) {
    const QString blocker = tr_qs(tool_start_blocker(ui.job_running()));
    ui.set_ping_notice(blocker);
    ui.set_sitemap_notice(blocker);
}

// Whether the picture store holds the picture at that address.
bool picture_held(const std::string& address) { return !address.empty() && find_cached_image(address); }

// Whether the picture store holds the site's screenshot.
bool screenshot_held(const SiteItem& site) { return picture_held(site.screenshot_url); }

// The site shortcuts of the ping page: the kept site list, its domains as
// names (the address when a site has none), with their screenshots and
// whether each is held.
QVariantList ping_site_rows() {
    QVariantList rows;
    for (const SiteItem& site : cached_sites()) {
        QVariantMap row;
        row[QStringLiteral("name")] = qs(card_domain(site));
        row[QStringLiteral("url")] = qs(site.url);
        row[QStringLiteral("screenshot_url")] = qs(site.screenshot_url);
        row[QStringLiteral("has_screenshot")] = screenshot_held(site);
        rows << row;
    }
    return rows;
}

// The shortcuts, which take a screenshot as soon as it comes.
void build_ping_sites(AppWindow& window) {
    window.ui().set_ping_sites(ping_site_rows());
    static QMetaObject::Connection pictures_watch;
    watch_arriving_pictures(window, pictures_watch, [](AppWindow& w) {
        QVariantList rows = ping_site_rows();
        if (rows != w.ui().ping_sites()) w.ui().set_ping_sites(rows);
    });
}

}  // namespace

QVariantMap site_card(const SiteItem& site, Instant now) {
    std::vector<std::string> names;
    for (const std::string& key : site.engines) names.push_back(engine_display_name(key));
    std::string engines;
    for (const std::string& name : names) engines += (engines.empty() ? "" : " · ") + name;
    const NextUpdate next = next_update(site.updated_at, now);
    QVariantMap row;
    row[QStringLiteral("created_label")] = tr_qs(site.created_label);
    row[QStringLiteral("description")] = qs(site.description);
    row[QStringLiteral("domain")] = tr_qs(card_domain(site));
    row[QStringLiteral("engines")] = tr_qs(engines);
    row[QStringLiteral("maj_auto_until_label")] = tr_qs(site.maj_auto_until_label.value_or(""));
    row[QStringLiteral("next_update_label")] = tr_qs(next.label);
    row[QStringLiteral("status")] = qs(site.status);  // a key: the badge kind, compared with "auto"
    row[QStringLiteral("status_label")] = tr_qs(site.status_label);
    row[QStringLiteral("title")] = qs(site.title);
    row[QStringLiteral("updated_ago")] = tr_qs(site.updated_ago);
    row[QStringLiteral("updated_label")] = tr_qs(site.updated_label);
    // The address is handed back to the service and the browser: the site's own.
    row[QStringLiteral("url")] = qs(site.url);
    row[QStringLiteral("screenshot_url")] = qs(site.screenshot_url);
    row[QStringLiteral("has_screenshot")] = screenshot_held(site);
    row[QStringLiteral("id")] = site.id;
    row[QStringLiteral("keywords_count")] = site.keywords_count.value_or(0);
    row[QStringLiteral("nbr_maj")] = site.nbr_maj;
    row[QStringLiteral("can_delete")] = site.can_delete;
    row[QStringLiteral("is_new")] = site.is_new;
    row[QStringLiteral("can_update_now")] = next.can_update_now;
    return row;
}

namespace {

// When the kept list was fetched, on the monotonic clock; none before the
// first successful fetch of the session.
std::optional<std::chrono::steady_clock::time_point>& sites_fetched_at() {
    static auto* at = new std::optional<std::chrono::steady_clock::time_point>;
    return *at;
}

bool sites_list_is_recent() {
    const auto& at = sites_fetched_at();
    if (!at) return false;
    const auto now = std::chrono::steady_clock::now();
    return now < *at || now - *at < std::chrono::milliseconds(SITES_REFETCH_AFTER_MS);
}

}  // namespace

void refresh_sites_list(AppWindow& window, const HandlerContext& ctx, bool force) {
    if (!force && sites_list_is_recent()) {
        apply_sites_filter(window);
        return;
    }
    UiState& ui = window.ui();
    ui.set_sites_error(QString());
    // The kept list stays on screen while a new one is fetched.
    if (cached_sites().empty()) ui.set_sites_loading(true);
    const std::uint64_t request = ++ui_thread_state().sites_requests;
    run_session_worker(
        window, ctx, fetch_sites_task,
        [request](AppWindow& w, const HandlerContext& c, const ApiResult<SitesResponse>& result, bool current) {
            if (ui_thread_state().sites_requests != request) return;  // a later request's reply follows
            UiState& state = w.ui();
            state.set_sites_loading(false);
            if (!current || failure_shown_on(w, c, result, &UiState::set_sites_error)) return;
            cached_sites() = result->sites;
            sites_fetched_at() = std::chrono::steady_clock::now();
            build_ping_sites(w);
            state.set_sites_total(static_cast<int>(result->sites.size()));
            state.set_credits_remaining(result->credits_remaining);
            apply_sites_filter(w);
            // An open search lists the sites as this list names them.
            if (state.search_palette_open()) run_palette_search(w, c, state.search_query());
        });
}

std::vector<SiteItem>& cached_sites() { return ui_thread_state().cached_sites; }

void reset_sites_list(AppWindow& window) {
    UiState& ui = window.ui();
    cached_sites().clear();
    sites_fetched_at().reset();
    ui.set_visible_sites({});
    ui.set_ping_sites({});
    ui.set_sites_total(0);
    ui.set_sites_error(QString());
    ui.set_credits_remaining(0);
    // No list is kept any more: the page shows its placeholders until the
    // next account's list arrives.
    ui.set_sites_loading(true);
}

const std::string& card_domain(const SiteItem& site) { return site.domain.empty() ? site.url : site.domain; }

void apply_sites_filter(AppWindow& window) { apply_sites_filter(window, ss(window.ui().current_page())); }

void apply_sites_filter(AppWindow& window, const std::string& page) {
    UiState& ui = window.ui();
    const SiteListInputs inputs{page, ss(ui.sites_search()), ss(ui.sites_filter()), ss(ui.update_search()),
                                ss(ui.update_filter())};
    const Instant now = static_cast<Instant>(std::time(nullptr));
    QVariantList rows;
    std::vector<std::string> wanted;
    for (const SiteItem& site : visible_sites_for(cached_sites(), inputs, now)) {
        rows << site_card(site, now);
        if (!site.screenshot_url.empty() && !find_cached_image(site.screenshot_url))
            wanted.push_back(site.screenshot_url);
    }
    ui.set_visible_sites(rows);
    // Only the sites page shows the rows' screenshots: another page's list
    // asks for none (a screenshot being made again after a job is waited
    // for, not fetched in its old state). An arriving picture marks its own
    // cards in their places (show_site_screenshot).
    if (wanted.empty() || page != "sites") return;
    request_pictures(window, wanted);
}

namespace {

// The ping form's messages, worded again when the language changes.
void show_ping_errors(AppWindow& window, std::function<QStringList()> lines) {
    show_lines_in_ui_language(window, "ping-errors", {&UiState::ping_errors, &UiState::set_ping_errors},
                              std::move(lines));
}

}  // namespace

void update_ping_url_counts(AppWindow& window) {
    UiState& ui = window.ui();
    const PingUrlCheck check = parse_ping_urls(ss(ui.ping_urls()));
    ui.set_ping_valid_count(static_cast<int>(check.valid.size()));
    ui.set_ping_invalid_count(static_cast<int>(check.invalid.size()));
}

void start_ping(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.ping_busy()) return;
    const PingUrlCheck check = parse_ping_urls(ss(ui.ping_urls()));
    const std::vector<std::string> engines = ui_thread_state().selected_engines;
    show_ping_errors(window, [check, engine_selected = !engines.empty()] {
        QStringList shown;
        const auto say = [](std::string_view text) { return translate(text); };
        for (const std::string& e : ping_submit_errors(check, engine_selected, say)) shown << qs(e);
        return shown;
    });
    if (!ui.ping_errors().isEmpty()) return;
    ui.set_ping_busy(true);
    std::string urls;
    for (const std::string& url : check.valid) urls += (urls.empty() ? "" : "\n") + url;
    run_session_worker(
        window, ctx, bind_task(start_ping_task, urls, engines),
        [](AppWindow& w, const HandlerContext& c, const ApiResult<ToolStartResponse>& result, bool current) {
            UiState& state = w.ui();
            state.set_ping_busy(false);
            if (!current) return;
            if (!result) {
                if (handle_session_expiry(w, c, result.error())) return;
                show_ping_errors(w, [error = result.error()] { return failure_lines(error); });
                return;
            }
            state.set_ping_urls(QString());
            update_ping_url_counts(w);
            show_process_started(w, "ping");
            begin_process_follow_up(w, c, static_cast<long long>(c.poll_interval_ms->load()));
        });
}

void refresh_ping_tool(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.ping_engines().isEmpty()) ui.set_ping_loading(true);
    // The site shortcuts come from the site list.
    if (cached_sites().empty()) refresh_sites_list(window, ctx, false);
    run_session_worker(
        window, ctx, fetch_ping_info_task,
        [](AppWindow& w, const HandlerContext& c, const ApiResult<PingInfo>& result, bool current) {
            UiState& state = w.ui();
            state.set_ping_loading(false);
            if (!current) return;
            if (!result) {
                if (handle_session_expiry(w, c, result.error())) return;
                show_ping_errors(w, [error = result.error()] { return QStringList{qs(failure_text_for_user(error))}; });
                return;
            }
            std::vector<std::string> fresh;
            for (const ToolEngineDto& engine : result->engines) fresh.push_back(engine.key);
            UiThreadState& engines = ui_thread_state();
            engines.selected_engines = selection_after_load(engines.known_engines, engines.selected_engines, fresh);
            engines.known_engines = std::move(fresh);
            build_engine_choices(state);
            state.set_ping_credits(result->credits);
            state.set_ping_credits_total(std::max(result->credits_total, result->credits));
            state.set_ping_per_send(result->per_send);
            update_tool_blockers(state);
            update_ping_url_counts(w);
        });
}

std::string sitemap_site_thumb(const UiState& ui, const SitemapSiteDto& site) {
    return usable_sitemap_thumb(site.thumb) ? site.thumb : site_screenshot(ui, site.url);
}

SitemapSiteRow sitemap_site_row(const UiState& ui, const SitemapSiteDto& site) {
    SitemapSiteRow row;
    row.id = site.id;
    row.title = qs(site.title);
    row.url = qs(site.url);
    const std::string_view address = without_scheme_and_www(site.url);
    row.address = qs(std::string(address));
    // The domain keeps the address as written, its web prefix off and cut before its path.
    row.domain = qs(sitemap_site_domain(site.url));
    // The service's own label, as sent (the discovery samples read in the UI language).
    row.last_sitemap = qs(site_own_words(site.last_sitemap));
    const std::string thumbnail = sitemap_site_thumb(ui, site);
    row.thumbnail = qs(thumbnail);
    // Whether the picture store holds it: until it does, the card shows its mark.
    row.has_thumbnail = picture_held(thumbnail);
    return row;
}

namespace {

// The site rows take their thumbnails as soon as they come.
void follow_sitemap_thumbnails(AppWindow& window) {
    static QMetaObject::Connection pictures_watch;
    watch_arriving_pictures(window, pictures_watch, [](AppWindow& w) {
        std::vector<SitemapSiteRow> rows = w.ui().sitemap_sites_list().rows();
        for (SitemapSiteRow& row : rows)
            row.has_thumbnail = picture_held(ss(row.thumbnail));
        w.ui().sitemap_sites_list().replace(std::move(rows));
    });
}

}  // namespace

void refresh_sitemap_tool(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_sitemap_message(QString());
    if (ui.sitemap_sites_list().rows().empty()) ui.set_sitemap_loading(true);
    run_session_worker(
        window, ctx, fetch_sitemap_info_task,
        [](AppWindow& w, const HandlerContext& c, const ApiResult<SitemapInfo>& result, bool current) {
            UiState& state = w.ui();
            state.set_sitemap_loading(false);
            if (!current || failure_shown_on(w, c, result, &UiState::set_sitemap_message)) return;
            update_tool_blockers(state);
            state.set_sitemap_credits(result->credits);
            state.set_sitemap_credits_total(std::max(result->credits_total, result->credits));
            state.set_sitemap_crawl_limit(result->crawl_limit);
            std::vector<SitemapSiteRow> rows;
            for (const SitemapSiteDto& site : result->sites) rows.push_back(sitemap_site_row(state, site));
            state.sitemap_sites_list().replace(std::move(rows));
            follow_sitemap_thumbnails(w);
        });
}

void start_sitemap(AppWindow& window, const HandlerContext& ctx, int site_id) {
    UiState& ui = window.ui();
    if (ui.sitemap_running_site() != 0) return;
    if (ui.sitemap_credits() <= 0) {
        ui.set_sitemap_message(tr_qs("Vous n'avez plus de crédits de génération de Sitemap disponibles."));
        return;
    }
    ui.set_sitemap_running_site(site_id);
    ui.set_sitemap_message(QString());
    run_session_worker(
        window, ctx, bind_task(start_sitemap_task, site_id),
        [site_id](AppWindow& w, const HandlerContext& c, const ApiResult<ToolStartResponse>& result, bool current) {
            UiState& state = w.ui();
            state.set_sitemap_running_site(0);
            if (!current || failure_shown_on(w, c, result, &UiState::set_sitemap_message)) return;
            std::string address;
            for (const SitemapSiteRow& row : state.sitemap_sites_list().rows())
                if (row.id == site_id) address = ss(row.url);
            remember_sitemap_site(address);
            sitemap_console().clear();
            clear_crawl_feed(sitemap_crawl_feed());
            state.sitemap_console_list().replace({});
            show_process_started(w, "sitemap");
            show_job_site(w, address);
            begin_process_follow_up(w, c, static_cast<long long>(c.poll_interval_ms->load()));
        });
}

void install_tools_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::cancel_process, ctx, cancel_running_process);
    // The screens' own refresh always fetches.
    install_handler(window, &UiState::refresh_sites_list, ctx,
                    [](AppWindow& w, const HandlerContext& c) { refresh_sites_list(w, c, true); });
    install_handler(window, &UiState::set_sites_list_search, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& text) {
                        w.ui().set_sites_search(text);
                        apply_sites_filter(w);
                    });
    install_handler(window, &UiState::set_sites_list_filter, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) {
                        w.ui().set_sites_filter(key);
                        apply_sites_filter(w);
                    });
    install_handler(window, &UiState::set_update_list_search, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& text) {
                        w.ui().set_update_search(text);
                        apply_sites_filter(w);
                    });
    install_handler(window, &UiState::set_update_list_filter, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) {
                        w.ui().set_update_filter(key);
                        apply_sites_filter(w);
                    });
    install_handler(window, &UiState::refresh_ping_tool, ctx, refresh_ping_tool);
    install_handler(window, &UiState::update_ping_url_counts, ctx,
                    [](AppWindow& w, const HandlerContext&) { update_ping_url_counts(w); });
    install_handler(window, &UiState::add_site_urls_to_ping, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& site) { add_site_to_ping(w, ss(site)); });
    install_handler(window, &UiState::toggle_ping_engine, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) {
                        UiThreadState& engines = ui_thread_state();
                        toggle_ping_engine_key(engines.known_engines, engines.selected_engines, ss(key));
                        build_engine_choices(w.ui());
                    });
    install_handler(window, &UiState::start_ping, ctx, start_ping);
    install_handler(window, &UiState::refresh_sitemap_tool, ctx, refresh_sitemap_tool);
    install_handler(window, &UiState::start_sitemap_generation, ctx, [](AppWindow& w, const HandlerContext& c) {
        start_sitemap(w, c, w.ui().sitemap_selected_site());
    });
    install_handler(window, &UiState::open_sitemap_or_folder, ctx,
                    [](AppWindow& w, const HandlerContext&) { open_saved_sitemap(w); });
    install_handler(window, &UiState::open_sitemaps_folder, ctx,
                    [](AppWindow& w, const HandlerContext&) { open_saved_sitemap_folder(w); });
    install_handler(window, &UiState::new_site_form_reset, ctx, reset_new_site_form);
    install_handler(window, &UiState::check_new_site_keywords, ctx,
                    [](AppWindow& w, const HandlerContext&) { check_new_site_keywords(w); });
    install_handler(window, &UiState::new_site_keywords_edited, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& text) { new_site_keywords_edited(w, text); });
    install_handler(window, &UiState::new_site_url_edited, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& text) { new_site_url_edited(w, text); });
    UiState* ui = &window.ui();
    QObject::connect(ui, &UiState::job_running_changed, &window, [ui] {
        update_add_site_blocker(*ui);
        update_tool_blockers(*ui);
    });
    QObject::connect(ui, &UiState::ui_lang_changed, &window, [ui] {
        update_add_site_blocker(*ui);
        update_tool_blockers(*ui);
    });
    install_handler(window, &UiState::set_new_site_step, ctx,
                    [](AppWindow& w, const HandlerContext&, int step) { set_new_site_step(w, step); });
    install_handler(window, &UiState::validate_new_site_step, ctx,
                    [](AppWindow& w, const HandlerContext&) { validate_new_site_step(w); });
    install_handler(window, &UiState::toggle_new_site_engine, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) { toggle_new_site_engine(w, ss(key)); });
    install_handler(window, &UiState::toggle_update_engine, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& key) { toggle_update_engine(w, ss(key)); });
    install_handler(window, &UiState::submit_new_site, ctx, submit_new_site);
    install_handler(window, &UiState::open_site_update, ctx, open_site_update);
    install_handler(window, &UiState::submit_update_form, ctx, submit_site_update);
    install_handler(window, &UiState::open_majauto_site_settings, ctx, open_majauto_site_settings);
    install_handler(window, &UiState::set_majauto_config_field, ctx,
                    [](AppWindow& w, const HandlerContext&, const QString& field, const QString& value) {
                        set_majauto_config_field(w, ss(field), value);
                    });
    install_handler(window, &UiState::fill_site_form_example, ctx,
                    [](AppWindow& w, const HandlerContext&) { fill_site_form_example(w); });
}

}  // namespace pm
