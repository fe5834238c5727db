#include "ui/account/account_results.h"

#include "ui/nav/nav_hooks.h"

#include <algorithm>
#include <cmath>

#include "account/account_forms.h"
#include "files/images.h"
#include "ui/analytics/analytics_results.h"
#include "ui/desktop/desktop_handlers.h"
#include "ui/pictures/pictures_results.h"
#include "api/vault.h"
#include "ui/window/failure_results.h"
#include "text/format.h"
#include "text/i18n.h"
#include "ui/session/session_handlers.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/language_texts.h"
#include "ui/window/ui_lists.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "text/view.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

std::string trimmed(const QString& text) { return std::string(trim_white_space(ss(text))); }

QString tr_qs(std::string_view text) { return qs(translate(text)); }

// A form's notice: its kind and its text, translated.
void set_notice(UiState& ui, void (UiState::*set_kind)(const QString&), void (UiState::*set_text)(const QString&),
                const std::string& kind, const std::string& text) {
    (ui.*set_kind)(qs(kind));
    (ui.*set_text)(tr_qs(text));
}

// The value of `values` at `index` (a negative index counts as 0), or "".
std::string value_at(const QStringList& values, int index) {
    const qsizetype i = index < 0 ? 0 : index;
    return i < values.size() ? ss(values[i]) : std::string();
}

}  // namespace

void load_account_details(AppWindow& window, const HandlerContext& ctx, bool quiet) {
    UiState& ui = window.ui();
    ui.set_account_error(QString());
    if (!quiet) {
        if (ui.account_email().isEmpty()) ui.set_account_loading(true);
        run_session_worker(window, ctx, fetch_account_details_task, apply_account_reply);
        return;
    }
    // A quiet load reads the record back after a saved change. No save sends
    // the client kind, so the record's kind is older than the one on screen:
    // the user's choice stays.
    run_session_worker(window, ctx, fetch_account_details_task,
                       [](AppWindow& w, const HandlerContext& c, const ApiResult<AccountResponse>& result, bool current) {
                           const bool business = w.ui().billing_professionnel();
                           apply_account_reply(w, c, result, current);
                           w.ui().set_billing_professionnel(business);
                       });
}

void apply_account_reply(AppWindow& window, const HandlerContext& ctx, const ApiResult<AccountResponse>& result,
                         bool current) {
    UiState& ui = window.ui();
    ui.set_account_loading(false);
    if (!current || failure_shown_on(window, ctx, result, &UiState::set_account_error)) return;
    show_account_details(ui, result->account);
}

void forget_account_details(UiState& ui) {
    show_account_details(ui, AccountDto{});
    ui.set_account_loading(true);
}

void show_account_details(UiState& ui, const AccountDto& a) {
    ui.set_account_email(qs(a.email));
    ui.set_billing_professionnel(a.professionnel == "2");
    ui.set_billing_prenom(qs(a.prenom));
    ui.set_billing_nom(qs(a.nom));
    ui.set_billing_societe(qs(a.societe));
    ui.set_billing_siren(qs(a.siren));
    ui.set_billing_telephone(qs(a.telephone));
    ui.set_billing_adresse(qs(a.adresse));
    ui.set_billing_code_postal(qs(a.code_postal));
    ui.set_billing_ville(qs(a.ville));
    apply_billing_countries(ui, account_billing_country(a.pays));
    apply_phone_codes(ui, a);
}

void apply_billing_countries(UiState& ui, const std::string& country) {
    const std::vector<CountryChoice> choices = billing_country_choices(country);
    QStringList labels;
    QStringList values;
    QStringList tags;
    QList<int> flags;
    for (const CountryChoice& choice : choices) {
        labels.append(qs(choice.label));
        values.append(qs(choice.value));
        tags.append(qs(choice.tag));
        flags.append(choice.flag);
    }
    ui.set_billing_pays(qs(country));
    ui.set_billing_country_labels(labels);
    ui.set_billing_country_values(values);
    ui.set_billing_country_flags(flags);
    ui.set_billing_country_tags(tags);
    ui.set_billing_country_index(billing_country_index(choices, country));
}

void apply_phone_codes(UiState& ui, const AccountDto& account) {
    std::vector<std::string> values;
    std::vector<PhoneCodeChoice> choices;
    // The service may leave the choices to the program: the built-in table
    // then offers every country.
    const std::vector<PhoneCodeDto> codes =
        account.phone_codes.empty() ? build_phone_prefix_lists() : account.phone_codes;
    for (const PhoneCodeDto& code : codes) {
        values.push_back(code.v);
        PhoneCodeChoice choice;
        choice.label = tr_qs(phone_code_label(code.l));
        choice.dial = tr_qs(phone_code_dial(code.v));
        if (std::optional<int> row = dialling_country_index(phone_code_country(code.v))) {
            choice.country_index = *row;
            choice.example = tr_qs(dialling_country(*row).example);
        }
        choices.push_back(std::move(choice));
    }
    QStringList shown_values;
    for (const std::string& v : values) shown_values.append(qs(v));
    ui.phone_code_choices_list().replace(std::move(choices));
    ui.set_phone_code_values(shown_values);
    ui.set_phone_code_index(default_phone_code_index(values, account.phone_code, account.telephone_indicatif,
                                                     system_locale(), current_lang()));
}

void submit_billing_details(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    // Its own flag: an e-mail or password change under way does not hold
    // the billing details back.
    if (ui.billing_saving()) return;
    BillingDetails details{trimmed(ui.billing_nom()),       trimmed(ui.billing_prenom()),
                           trimmed(ui.billing_societe()),   trimmed(ui.billing_siren()),
                           trimmed(ui.billing_telephone()), value_at(ui.phone_code_values(), ui.phone_code_index()),
                           trimmed(ui.billing_adresse()),   trimmed(ui.billing_code_postal()),
                           trimmed(ui.billing_ville()),     trimmed(ui.billing_pays())};
    ui.set_billing_saving(true);
    ui.set_billing_message(QString());
    run_session_worker(window, ctx, bind_task(save_billing_task, std::move(details)), finish_billing_save);
}

void finish_billing_save(AppWindow& window, const HandlerContext& ctx, const ApiResult<MessageResponse>& result,
                         bool current) {
    UiState& ui = window.ui();
    ui.set_billing_saving(false);
    if (!current) return;
    if (result) {
        set_notice(ui, &UiState::set_billing_message_kind, &UiState::set_billing_message, "success", result->message);
        load_account_details(window, ctx, true);
        reload_user_profile(window, ctx);
    } else if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error())) {
        set_notice(ui, &UiState::set_billing_message_kind, &UiState::set_billing_message, "error", *text);
    }
}

void submit_email_change(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.account_busy()) return;
    EmailChange change = email_change_from_form(ss(ui.email_change_password()), ss(ui.email_change_new()),
                                                ss(ui.email_change_confirm()));
    if (std::optional<std::string> problem = email_change_error(change)) {
        set_notice(ui, &UiState::set_email_change_message_kind, &UiState::set_email_change_message, "error",
                   *problem);
        return;
    }
    ui.set_account_busy(true);
    ui.set_email_change_message(QString());
    run_session_worker(
        window, ctx, bind_task(change_email_task, change),
        [email = change.new_email](AppWindow& w, const HandlerContext& c, const ApiResult<MessageResponse>& result,
                                   bool current) { finish_email_change(w, c, email, result, current); });
}

void finish_email_change(AppWindow& window, const HandlerContext& ctx, const std::string& new_email,
                         const ApiResult<MessageResponse>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_account_busy(false);
    if (!current) return;
    if (result) {
        ui.set_email_change_password(QString());
        ui.set_email_change_new(QString());
        ui.set_email_change_confirm(QString());
        ui.set_email_change_message(QString());
        require_relogin(window, ctx, new_email, result->message);
    } else if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error())) {
        set_notice(ui, &UiState::set_email_change_message_kind, &UiState::set_email_change_message, "error", *text);
    }
}

void submit_password_change(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.account_busy()) return;
    PasswordChange change{ss(ui.password_change_current()), ss(ui.password_change_new()),
                          ss(ui.password_change_confirm())};
    if (std::optional<std::string> problem = password_change_error(change, ss(ui.account_email()))) {
        set_notice(ui, &UiState::set_password_change_message_kind, &UiState::set_password_change_message, "error",
                   *problem);
        return;
    }
    ui.set_account_busy(true);
    ui.set_password_change_message(QString());
    run_session_worker(window, ctx, bind_task(change_password_task, std::move(change)), finish_password_change);
}

void finish_password_change(AppWindow& window, const HandlerContext& ctx, const ApiResult<MessageResponse>& result,
                            bool current) {
    UiState& ui = window.ui();
    ui.set_account_busy(false);
    if (!current) return;
    if (result) {
        ui.set_password_change_current(QString());
        ui.set_password_change_new(QString());
        ui.set_password_change_confirm(QString());
        ui.set_password_change_message(QString());
        require_relogin(window, ctx, trimmed(ui.account_email()), result->message);
    } else if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error())) {
        set_notice(ui, &UiState::set_password_change_message_kind, &UiState::set_password_change_message, "error",
                   *text);
    }
}

void require_relogin(AppWindow& window, const HandlerContext& ctx, const std::string& email,
                     const std::string& service_message) {
    sign_out_forgetting_login(window, ctx);
    UiState& ui = window.ui();
    ui.set_login_email(qs(email));
    ui.set_login_password(QString());
    ui.set_login_message(QString());
    show_toast(window, relogin_notice(service_message), "success");
}

void refresh_dashboard(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_dashboard_error(QString());
    // The placeholders show while the dashboard has no alert and no activity
    // row yet; lists on screen stay during the refresh.
    if (ui.dashboard_alerts_list().rows().empty() && ui.activity_entries_list().rows().empty())
        ui.set_dashboard_loading(true);
    ++ui_thread_state().dashboard_requests_out;
    run_session_worker(window, ctx, fetch_dashboard_task, apply_dashboard);
}

void apply_dashboard(AppWindow& window, const HandlerContext& ctx, const ApiResult<DashboardResponse>& result,
                     bool current) {
    UiState& ui = window.ui();
    int& out = ui_thread_state().dashboard_requests_out;
    if (out > 0) --out;
    // A reply of a session the window has left ends no wait of the account
    // shown since: its own fetch, while one runs, ends it.
    if (!current) {
        if (out == 0) ui.set_dashboard_loading(false);
        return;
    }
    ui.set_dashboard_loading(false);
    if (result)
        apply_dashboard_data(window, ctx, result->dashboard);
    else if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
        ui.set_dashboard_error(qs(*text));
}

namespace {

// "visite" for -1, 0 and 1, else "visites".
std::string visits_word(std::int64_t n) { return n >= -1 && n <= 1 ? "visite" : "visites"; }

std::string fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    const std::size_t at = out.find("{}");
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

std::vector<UpdateModeSegment> update_mode_segments(const DashboardData& d) {
    struct Mode {
        const char* label;
        const char* color;
        std::int32_t count;
    };
    // The colours of the theme's success, primary and warning tokens.
    const Mode modes[] = {{"MAJ auto active", "#10B981", d.maj_auto_active},
                          {"Mise à jour manuelle", "#4F46E5", d.maj_manuel},
                          {"MAJ auto expirée", "#F59E0B", d.maj_auto_expiree}};
    double total = 0;
    int with_sites = 0;
    for (const Mode& m : modes)
        if (m.count > 0) total += m.count, ++with_sites;
    const double gap = with_sites >= 2 ? 1.0 : 0.0;
    std::vector<UpdateModeSegment> rows;
    double start = 0;
    for (const Mode& m : modes) {
        UpdateModeSegment row;
        row.label = tr_qs(m.label);
        row.color = qs(m.color);
        row.count = m.count;
        if (m.count > 0) {
            const double end = start + 360.0 * m.count / total;
            row.path = qs(donut_segment_path(start + gap, end - gap));
            start = end;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The activity rows whose picture the store holds now show it.
void show_held_activity_pictures(AppWindow& window) {
    RowList<ActivityItem>& feed = window.ui().activity_entries_list();
    std::vector<ActivityItem> rows = feed.rows();
    for (ActivityItem& row : rows) row.has_screenshot = !row.screenshot.isEmpty() && find_cached_image(ss(row.screenshot));
    feed.replace(std::move(rows));
}

// Every text of the dashboard that is built from its data, in the UI
// language, with the rows of its alerts and its activity.
void show_dashboard_texts(UiState& ui, const DashboardData& d) {
    ui.set_greeting_text(qs(greeting_for_hour(d.prenom)));  // already in the UI language
    ui.set_today_text(qs(long_date_text()));
    ui.set_stat_sites_value(tr_qs(format_thousands(d.sites_count)));
    if (d.maj_auto_active > 0)
        ui.set_stat_sites_caption(
            qs(fill(translate("dont {} en mise à jour automatique"), std::to_string(d.maj_auto_active))));
    else
        ui.set_stat_sites_caption(tr_qs(d.sites_count != 0 ? "Aucune mise à jour automatique active"
                                                           : "Ajoutez votre premier site"));
    ui.set_stat_credits_value(tr_qs(format_thousands(d.credits_remaining)));
    ui.set_stat_credits_caption(tr_qs("Disponibles pour de nouveaux sites"));
    ui.set_stat_credits_caption_kind(QStringLiteral("neutral"));
    ui.set_stat_keywords_value(tr_qs(format_thousands(d.keywords_total)));
    ui.set_stat_keywords_caption(
        qs(fill(translate("Jusqu'à {} mots-clés par site"), std::to_string(d.keywords_max_per_site))));
    ui.set_stat_visits_value(tr_qs(format_thousands(d.visits_30d)));
    const std::string last_day = format_thousands(d.visits_24h) + " " + translate(visits_word(d.visits_24h));
    ui.set_stat_visits_caption(qs(fill(translate("{} sur les dernières 24 h"), last_day)));
    ui.update_mode_segments_list().replace(update_mode_segments(d));
    ui.set_sites_total_text(tr_qs(format_thousands(d.sites_count)));
    // More unread replies than the menu shows: the support wrote since, and
    // the desktop tells a user who is not looking at the window.
    const std::int32_t unread = std::max<std::int32_t>(d.unread_support, 0);
    if (unread > ui.support_unread()) show_rerezez_notification("Le support vous a répondu.", "");
    ui.set_support_unread(unread);

    std::int64_t visits = 0;
    for (const VisitPoint& p : d.visits_series) visits += p.count;
    set_visits_chart(ui, d.visits_series);
    ui.set_visits_total_text(qs(format_thousands(visits) + " " + translate(visits_word(visits)) + " " +
                                translate("sur 14 jours")));

    // Each of an alert's five texts goes through the catalogue, its level and
    // its target too. Each reply is a new list of alerts: the dashboard makes
    // its alert cards again, those of alerts already shown too.
    std::vector<AlertRow> alerts;
    for (const AlertDto& a : d.alerts)
        alerts.push_back({tr_qs(a.title), tr_qs(a.text), tr_qs(a.level), tr_qs(a.action), tr_qs(a.target)});
    ui.dashboard_alerts_list().reset(std::move(alerts));

    // A row shows its site's screenshot once the store holds it, the logo
    // until then.
    std::vector<ActivityItem> activity;
    for (const ActivityDto& a : d.activity) {
        ActivityItem item;
        item.site_id = a.site_id;
        item.domain = tr_qs(a.domain.empty() ? a.url : a.domain);
        item.kind = tr_qs(a.kind);
        item.screenshot = qs(a.screenshot_url);
        item.has_screenshot = !a.screenshot_url.empty() && find_cached_image(a.screenshot_url);
        item.label = tr_qs(a.label);
        item.when = tr_qs(a.when);
        activity.push_back(std::move(item));
    }
    ui.activity_entries_list().replace(std::move(activity));
}

}  // namespace

void apply_dashboard_data(AppWindow& window, const HandlerContext& ctx, const DashboardData& d) {
    UiState& ui = window.ui();
    show_dashboard_texts(ui, d);
    keep_language_rebuild("dashboard", [d](AppWindow& w) { show_dashboard_texts(w.ui(), d); });
    // The activity rows' pictures not held are asked for.
    std::vector<std::string> wanted;
    for (const ActivityDto& a : d.activity)
        if (!a.screenshot_url.empty() && !find_cached_image(a.screenshot_url)) wanted.push_back(a.screenshot_url);
    static QMetaObject::Connection activity_pictures_watch;
    watch_arriving_pictures(window, activity_pictures_watch, &show_held_activity_pictures);
    request_pictures(window, wanted);
    if (d.sites_count > 0)
        refresh_analytics_status(window, ctx, false);
    else
        ui.analytics_onboarding_items_list().replace({});
    // A job started elsewhere (the web app, another computer) is taken up.
    if (d.process_active && !ui.job_running()) load_process_state(window, ctx);
}

void open_alert_target(AppWindow& window, const HandlerContext& ctx, const std::string& target) {
    constexpr std::string_view web = "web:", page = "page:", action = "action=";
    if (target.starts_with(web)) {
        const size_t at = target.find(action);
        if (at == std::string::npos)
            open_page(window, ctx, "dashboard");
        else
            open_app_link(window, ctx, target.substr(at + action.size()));
    } else if (target.starts_with(page)) {
        const std::string id = target.substr(page.size());
        // "page:" alone names no page: opening it would show an empty screen.
        if (!id.empty()) open_page(window, ctx, id == "notifications" ? "support" : id);
    } else if (!target.empty() && !(target.size() >= 4 && target.starts_with("http"))) {
        open_page(window, ctx, target);
    }
}

}  // namespace pm
