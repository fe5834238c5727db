#include "ui/nav/nav_hooks.h"

#include <algorithm>

#include "ui/admin/admin_results.h"
#include "desktop/autostart.h"
#include "ui/jobs/history_results.h"
#include "nav/page_table.h"
#include "ui/help/release_notes.h"
#include "ui/pages/pages_handlers.h"
#include "ui/sites/site_form_results.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

using Clock = NavHistory::Clock;

// The update form's mode: "config" for the automatic-update settings,
// "manual" otherwise (also for a mode never set).
std::string update_mode(UiState& ui) {
    const std::string sub = ss(ui.current_subpage());
    return sub.empty() ? "manual" : sub;
}

std::string open_card_id(UiState& ui) {
    return ui.client_card_open() ? ss(ui.client_card().email) : std::string();
}

// The domain of the site on the update form; empty while none is chosen.
std::string update_form_domain(UiState& ui) {
    return ui.update_site_id() > 0 ? card_domain(update_form_site()) : std::string();
}

void run_page_action(AppWindow& window, const HandlerContext& ctx, PageAction action) {
    UiState& ui = window.ui();
    switch (action) {
        case PageAction::none:
        case PageAction::update_form:
            break;
        case PageAction::help_centre: render_help_centre(ui); break;
        case PageAction::process_state:
            // The service is asked only when the page has no job to show.
            if (!ui.job_running() && !ui.job_finished()) load_process_state(window, ctx);
            break;
        case PageAction::refresh_dashboard: emit ui.refresh_dashboard(); break;
        case PageAction::refresh_sites: emit ui.refresh_sites_list(); break;
        case PageAction::new_site:
            ui.set_job_finished(false);
            load_new_site_engines(window, ctx);
            update_add_site_blocker(ui);
            if (ui.discovery_mode() && ui.new_site_url().isEmpty()) fill_site_form_example(window);
            break;
        case PageAction::ping_tool: emit ui.refresh_ping_tool(); break;
        case PageAction::sitemap_tool: emit ui.refresh_sitemap_tool(); break;
        case PageAction::job_history: emit ui.refresh_job_history(); break;
        case PageAction::account_details: emit ui.refresh_account(); break;
        case PageAction::invoices: emit ui.refresh_invoices(); break;
        case PageAction::support: emit ui.support_refresh(); break;
        case PageAction::mail_list:
            ui.set_open_mail_id(0);
            if (ui.mail_rows_list().rows().empty() && !ui.mail_list_loading()) emit ui.show_mail_page(1);
            break;
        case PageAction::majauto: emit ui.load_majauto_info(); break;
        case PageAction::admin:
            if (!ui.is_admin()) {
                ui.set_current_page(QStringLiteral("dashboard"));
                break;
            }
            if (ui.admin_clients_list().rows().empty() && !ui.admin_searching()) emit ui.admin_search();
            emit ui.admin_live_refresh();
            start_admin_live_timer(window, ctx);
            break;
        case PageAction::analytics:
            // Without a site list yet the whole screen waits for its first load.
            if (ui.analytics_site_names().isEmpty())
                emit ui.reload_analytics_page();
            else
                emit ui.refresh_analytics();
            break;
        case PageAction::seo_audit:
            if (!ui.seo_has_analysis() && !ui.seo_loading()) emit ui.seo_refresh();
            break;
        case PageAction::release_notes: build_release_notes(window); break;
        case PageAction::autostart_state: ui.set_autostart_enabled(autostart_enabled()); break;
    }
}

void put(NavState& state, const char* key, const QString& value) { state.emplace_back(key, ss(value)); }
void put(NavState& state, const char* key, int value) { state.emplace_back(key, std::to_string(value)); }

// A saved key or what the user typed comes back as saved, never through the
// catalogue: "Tous" typed in a search stays "Tous" in German.
QString saved_text(const NavState& state, const char* key) { return qs(nav_state_text(state, key)); }

// Selects the site at a saved index of a site list when it is another one;
// a negative index goes on as saved (the picker's handler looks it up as the
// first site and keeps it), one past the list's end chooses nothing.
void select_saved_site(const NavState& state, const char* key, const QStringList& names, int current,
                       void (UiState::*select)(int), UiState& ui) {
    const int index = nav_state_int(state, key);
    if (index != current && index < names.size()) emit(ui.*select)(index);
}

// Puts an entry's page back; `same_page` when it is already shown.
void restore_entry(AppWindow& window, const HandlerContext& ctx, const NavEntry& entry, bool same_page) {
    UiState& ui = window.ui();
    const NavState& st = entry.state;
    auto opened_as_usual = [&] {
        if (same_page)
            apply_sites_filter(window);
        else
            open_page(window, ctx, entry.page);
    };
    if (entry.page == "faq") {
        // The help centre filters by its own query: the field and the rows
        // come back together.
        keep_help_query(window, saved_text(st, "help-query"));
        opened_as_usual();
    } else if (entry.page == "ping") {
        ui.set_ping_urls(saved_text(st, "ping-urls"));
        update_ping_url_counts(window);
        opened_as_usual();
    } else if (entry.page == "sites") {
        ui.set_sites_search(saved_text(st, "sites-search"));
        ui.set_sites_filter(qs(nav_state_text(st, "sites-filter")));
        opened_as_usual();
    } else if (entry.page == "sitemap") {
        ui.set_sitemap_search(saved_text(st, "sm-search"));
        opened_as_usual();
    } else if (entry.page == "seostats") {
        opened_as_usual();
        if (const int index = nav_state_int(st, "seo-site-index"); index != ui.seo_site_index())
            emit ui.seo_select_site(index);
        if (const std::string tab = nav_state_text(st, "seo-tab"); !tab.empty()) emit ui.seo_select_tab(qs(tab));
    } else if (entry.page == "analytics") {
        opened_as_usual();
        select_saved_site(st, "an-site-index", ui.analytics_site_names(), ui.analytics_site_index(),
                          &UiState::analytics_site_selected, ui);
    } else if (entry.page == "account") {
        ui.set_account_tab(saved_text(st, "acc-tab"));
        opened_as_usual();
    } else if (entry.page == "majauto") {
        ui.set_majauto_filter(saved_text(st, "ma-filter"));
        opened_as_usual();
    } else if (entry.page == "history") {
        ui.set_history_kind_filter(saved_text(st, "hist-kind"));
        ui.set_history_result_filter(saved_text(st, "hist-result"));
        ui.set_history_period_filter(saved_text(st, "hist-period"));
        ui.set_history_query(saved_text(st, "hist-query"));
        opened_as_usual();
        refresh_history_view(window);
    } else if (entry.page == "admin") {
        ui.set_admin_search_text(saved_text(st, "adm-query"));
        if (QString tab = saved_text(st, "adm-live-tab"); !tab.isEmpty()) ui.set_admin_live_tab(tab);
        if (!same_page) open_page(window, ctx, "admin");
        const std::string card = nav_state_text(st, "adm-fiche");
        if (card.empty())
            ui.set_client_card_open(false);
        else if (card != open_card_id(ui))
            emit ui.admin_open_card(qs(card));
    } else if (entry.page == "update") {
        const std::string mode = nav_state_text(st, "upd-mode");
        ui.set_current_subpage(mode.empty() ? QStringLiteral("manual") : qs(mode));
        ui.set_update_search(saved_text(st, "upd-search"));
        const int site_id = nav_state_int(st, "upd-site-id");
        if (same_page && ui.update_site_id() == site_id)
            apply_sites_filter(window);
        else
            open_update_form(window, ctx, site_id);
    } else if (entry.page == "emails") {
        const QString query = saved_text(st, "ml-query");
        if (query != ui.mail_search()) {
            ui.set_mail_search(query);
            ui.mail_rows_list().replace({});
        }
        // The entry's page is asked for before the opener runs: a list
        // emptied by the search put back would otherwise be loaded at its
        // first page by the opener, and the entry's page refused while that
        // load runs.
        const int mail_page = std::max(nav_state_int(st, "ml-page"), 1);
        if ((mail_page != ui.mail_page() || ui.mail_rows_list().rows().empty()) && !ui.mail_list_loading())
            emit ui.show_mail_page(mail_page);
        // Through the page opener even when the page is shown.
        open_page(window, ctx, "emails");
        if (const int id = nav_state_int(st, "ml-open-id"); id > 0)
            emit ui.open_mail(id);
        else
            ui.set_open_mail_id(0);
    } else {
        opened_as_usual();
    }
}

}  // namespace

NavHistory& ui_nav_history() {
    static NavHistory history;
    return history;
}

void open_page(AppWindow& window, const HandlerContext& ctx, const std::string& page) {
    UiState& ui = window.ui();
    ui.set_account_menu_open(false);
    const PageAction action = page_action(page);
    if (action == PageAction::update_form) {
        ui.set_current_subpage(QStringLiteral("manual"));
        open_update_form(window, ctx, ui.update_site_id());
        return;
    }
    ui.set_current_page(qs(page));
    run_page_action(window, ctx, action);
    apply_sites_filter(window);
}

void open_menu_page(AppWindow& window, const HandlerContext& ctx, const std::string& page) {
    UiState& ui = window.ui();
    if (page == "admin") ui.set_client_card_open(false);
    open_page(window, ctx, page);
    nav_record_current(window);
}

void leave_sub_page(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const QString page = ui.current_page();
    if (page == QLatin1String("update")) {
        ui.set_current_subpage(QStringLiteral("manual"));
        open_update_form(window, ctx, 0);
    } else if (page == QLatin1String("emails")) {
        ui.set_open_mail_id(0);
    } else if (page == QLatin1String("admin")) {
        ui.set_client_card_open(false);
    }
    nav_record_current(window);
    ui.set_subpage_title(qs(nav_context_label(window)));
}

void reopen_page(AppWindow& window, const HandlerContext& ctx, const std::string& page) {
    // The page is asked for again, not the user's place in it: the update
    // page's automatic-update settings, what the user wrote in its form and
    // the open e-mail stay.
    UiState& ui = window.ui();
    const QString subpage = ui.current_subpage();
    const int mail = ui.open_mail_id();
    if (page_action(page) == PageAction::update_form) {
        ui.set_account_menu_open(false);
        reopen_update_form(window, ctx);
    } else {
        open_page(window, ctx, page);
    }
    ui.set_current_subpage(subpage);
    if (page == "emails" && mail > 0) emit ui.open_mail(mail);
}

std::string nav_current_key(AppWindow& window) {
    UiState& ui = window.ui();
    const std::string page = ss(ui.current_page());
    const std::string card = open_card_id(ui);
    const std::string mode = update_mode(ui);
    return nav_sub_page_key({page, card, ui.open_mail_id(), ui.update_site_id(), mode});
}

NavState nav_save_page_state(AppWindow& window) {
    UiState& ui = window.ui();
    const QString page = ui.current_page();
    NavState st;
    if (page == QLatin1String("faq")) {
        put(st, "help-query", ui.help_query());
    } else if (page == QLatin1String("history")) {
        put(st, "hist-kind", ui.history_kind_filter());
        put(st, "hist-result", ui.history_result_filter());
        put(st, "hist-period", ui.history_period_filter());
        put(st, "hist-query", ui.history_query());
    } else if (page == QLatin1String("admin")) {
        put(st, "adm-query", ui.admin_search_text());
        put(st, "adm-live-tab", ui.admin_live_tab());
        st.emplace_back("adm-fiche", open_card_id(ui));
    } else if (page == QLatin1String("emails")) {
        put(st, "ml-query", ui.mail_search());
        put(st, "ml-page", ui.mail_page());
        put(st, "ml-open-id", ui.open_mail_id());
        put(st, "ml-open-sujet", ui.mail_view_subject());
    } else if (page == QLatin1String("ping")) {
        put(st, "ping-urls", ui.ping_urls());
    } else if (page == QLatin1String("seostats")) {
        put(st, "seo-site-index", ui.seo_site_index());
        put(st, "seo-tab", ui.seo_tab());
    } else if (page == QLatin1String("account")) {
        put(st, "acc-tab", ui.account_tab());
    } else if (page == QLatin1String("sites")) {
        put(st, "sites-search", ui.sites_search());
        put(st, "sites-filter", ui.sites_filter());
    } else if (page == QLatin1String("update")) {
        st.emplace_back("upd-mode", update_mode(ui));
        put(st, "upd-site-id", ui.update_site_id());
        put(st, "upd-search", ui.update_search());
        st.emplace_back("upd-domain", update_form_domain(ui));
    } else if (page == QLatin1String("analytics")) {
        put(st, "an-site-index", ui.analytics_site_index());
    } else if (page == QLatin1String("sitemap")) {
        put(st, "sm-search", ui.sitemap_search());
    } else if (page == QLatin1String("majauto")) {
        put(st, "ma-filter", ui.majauto_filter());
    }
    return st;
}

std::string nav_context_label(AppWindow& window) {
    UiState& ui = window.ui();
    const QString page = ui.current_page();
    if (page == QLatin1String("admin") && ui.client_card_open()) {
        const AdminClientCard card = ui.client_card();
        const std::string name(trim_white_space(ss(card.name)));
        return name.empty() ? ss(card.email) : ss(card.name);
    }
    if (page == QLatin1String("emails") && ui.open_mail_id() > 0) {
        const std::string subject = ss(ui.mail_view_subject());
        return subject.empty() ? translate("E-mail") : subject;
    }
    if (page == QLatin1String("update") && ui.update_site_id() > 0) {
        const std::string domain = update_form_domain(ui);
        return domain.empty() ? translate("Site") : domain;
    }
    return {};
}

void nav_refresh_controls(AppWindow& window) {
    UiState& ui = window.ui();
    const NavControls c = nav_controls(ui_nav_history());
    ui.set_nav_can_back(c.back);
    ui.set_nav_can_forward(c.forward);
    ui.set_previous_label(
        qs(translate(c.back ? "Précédent : " + nav_entry_title(*c.back_entry) : std::string("Précédent"))));
    ui.set_next_label(
        qs(translate(c.forward ? "Suivant : " + nav_entry_title(*c.forward_entry) : std::string("Suivant"))));
    const QString label = qs(nav_context_label(window));
    if (label != ui.subpage_title()) ui.set_subpage_title(label);
}

void follow_language_in_nav_controls(AppWindow& window) {
    static QMetaObject::Connection watch;
    QObject::disconnect(watch);
    watch = QObject::connect(&window.ui(), &UiState::ui_lang_changed, &window,
                             [w = &window] { nav_refresh_controls(*w); });
}

void nav_record_current(AppWindow& window) {
    UiState& ui = window.ui();
    if (ui.app_state() != QLatin1String("app") || ui.current_page().isEmpty()) return;
    NavShown shown{nav_current_key(window), ss(ui.current_page()), nav_save_page_state(window),
                   static_cast<float>(ui.page_scroll_y())};
    const NavRecordOutcome out = nav_record(ui_nav_history(), shown, Clock::now());
    if (out.set_scroll) ui.set_page_scroll_y(*out.set_scroll);
    if (ui.restoring_page_scroll() && out.restore_marker_left) ui.set_restoring_page_scroll(false);
    if (out.changed || qs(nav_context_label(window)) != ui.subpage_title()) nav_refresh_controls(window);
}

void nav_step(AppWindow& window, const HandlerContext& ctx, int step) {
    UiState& ui = window.ui();
    if (ui.app_state() != QLatin1String("app")) return;
    nav_record_current(window);
    const std::optional<NavEntry> entry = nav_begin_step(ui_nav_history(), step, Clock::now());
    if (!entry) return;
    ui.set_account_menu_open(false);
    ui.set_search_palette_open(false);
    const bool same_page = ss(ui.current_page()) == entry->page;
    ui.set_restoring_page_scroll(true);
    ui.set_page_scroll_y(entry->scroll);
    restore_entry(window, ctx, *entry, same_page);
    ui.set_page_scroll_y(entry->scroll);
    nav_finish_step(ui_nav_history(), nav_current_key(window), ss(ui.current_page()));
    nav_refresh_controls(window);
}

void nav_clear(AppWindow& window) {
    nav_reset(ui_nav_history());
    UiState& ui = window.ui();
    ui.set_restoring_page_scroll(false);
    ui.set_page_scroll_y(0);
    // A new session's dashboard and statistics open at their top, not where
    // the last one left them.
    ui.set_dashboard_scroll_y(0);
    ui.set_analytics_scroll_y(0);
    nav_refresh_controls(window);
}

}  // namespace pm
