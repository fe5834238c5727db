#include "analytics_results.h"

#include <QVariantMap>

#include <algorithm>

#include "analytics/onboarding.h"
#include "brand.h"
#include "unicode.h"
#include "ui_thread_state.h"

#include "failure_results.h"
#include "session_results.h"
#include "translate.h"
#include "ui_state.h"
#include "window_handlers.h"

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

std::string account_key(const HandlerContext& ctx) {
    std::string email;
    {
        auto lock = lock_session(*ctx.session);
        email = ctx.session->value.current.email;
    }
    return to_lower_full(trim_white_space(email));
}

std::vector<std::string> hidden_sites_for_account(const std::string& account) {
    const auto& hidden = ui_thread_state().prefs.la_hidden;
    const auto it = hidden.find(account);
    return it == hidden.end() ? std::vector<std::string>() : it->second;
}

}  // namespace

void refresh_analytics_status(AppWindow& window, const HandlerContext& ctx, bool manual) {
    UiState& ui = window.ui();
    if (ui.demo_mode()) {
        ui.analytics_onboarding_items_list().replace({});
        return;
    }
    if (ui.analytics_status_loading()) return;
    ui.set_analytics_status_loading(true);
    if (manual) ui.set_analytics_check_message(QString());
    StatusCheck check{account_key(ctx), {}, manual};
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
    if (account_key(ctx) != check.account) return;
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
    if (ui.demo_mode() || cache.account.empty()) return;
    const std::vector<AnalyticsStatusSite> waiting =
        sites_not_hidden(cache.sites, hidden_sites_for_account(cache.account));
    constexpr std::size_t kRows = 3;
    ui.set_analytics_onboarding_more(waiting.size() > kRows ? static_cast<int>(waiting.size() - kRows) : 0);
    std::vector<AnOnbItem> rows;
    for (std::size_t i = 0; i < std::min(kRows, waiting.size()); ++i) {
        const AnalyticsStatusSite& site = waiting[i];
        const std::string_view url = trim_white_space(site.url);
        const std::string snippet =
            url.empty() ? std::string(trim_white_space(site.script)) : tracking_script_tag(site.url);
        rows.push_back({qs(translate(strip_site_url(site.url))), qs(translate(site.last_visit_label)),
                        qs(translate(snippet)), qs(translate(site.url)), site.state == "stale"});
    }
    ui.analytics_onboarding_items_list().replace(std::move(rows));
}

void hide_onboarding_site(AppWindow& window, const HandlerContext& ctx, const std::string& site) {
    if (window.ui().demo_mode()) return;
    const std::string account = account_key(ctx);
    const std::string key = onboarding_site_key(site);
    if (account.empty() || key.empty()) return;
    std::vector<std::string>& hidden = ui_thread_state().prefs.la_hidden[account];
    if (std::find(hidden.begin(), hidden.end(), key) == hidden.end()) {
        hidden.push_back(key);
        save_current_prefs();
    }
    refresh_analytics_onboarding(window);
}

void toggle_analytics_alert(AppWindow& window, const HandlerContext& ctx, const std::string& key, bool on) {
    run_session_worker(
        window, ctx,
        [key, on](const HandlerContext& c, std::uint64_t epoch) { return set_analytics_alert_task(c, epoch, key, on); },
        finish_analytics_alert_change);
}

void finish_analytics_alert_change(AppWindow& window, const HandlerContext& ctx,
                                   const ApiResult<LaAlertesResp>& result, bool current) {
    if (!current) return;
    if (result) {
        show_analytics_alerts(window, result->alertes);
        show_toast(window, "Alerte enregistrée.", "success");
        return;
    }
    if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
        show_toast(window, "Impossible d'enregistrer l'alerte : " + *text, "error");
    // The switches show the service's state again.
    reload_analytics_alerts(window, ctx);
}

void reload_analytics_alerts(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_analytics_alerts_task, show_analytics_alerts_result);
}

void show_analytics_alerts_result(AppWindow& window, const HandlerContext&, const ApiResult<LaAlertesResp>& result,
                                  bool current) {
    if (!current) return;
    if (result)
        show_analytics_alerts(window, result->alertes);
    else
        window.ui().set_analytics_has_alerts(false);
}

void show_analytics_alerts(AppWindow& window, const std::vector<LaAlerte>& alerts) {
    QVariantList rows;
    for (const LaAlerte& alert : alerts)
        rows.append(QVariantMap{{QStringLiteral("cle"), qs(alert.cle)},
                                {QStringLiteral("libelle"), qs(translate(alert.libelle))},
                                {QStringLiteral("aide"), qs(translate(alert.aide))},
                                {QStringLiteral("droit"), alert.droit},
                                {QStringLiteral("actif"), alert.actif}});
    UiState& ui = window.ui();
    ui.set_analytics_alerts(rows);
    ui.set_analytics_has_alerts(!alerts.empty());
}

void reactivate_guardian(AppWindow& window, const HandlerContext& ctx, const std::string& site) {
    UiState& ui = window.ui();
    if (site.empty() || !ui.guardian_reactivating().isEmpty()) return;
    ui.set_guardian_reactivating(qs(site));
    run_session_worker(
        window, ctx,
        [site](const HandlerContext& c, std::uint64_t epoch) { return reactivate_guardian_site_task(c, epoch, site); },
        finish_guardian_reactivation);
}

void finish_guardian_reactivation(AppWindow& window, const HandlerContext& ctx, const ApiResult<GdResp>& result,
                                  bool current) {
    window.ui().set_guardian_reactivating(QString());
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            show_toast(window, "Impossible de réactiver la surveillance : " + *text, "error");
    } else if (result->reactive.value_or(false)) {
        show_toast(window, "Surveillance réactivée : première vérification dans les 5 minutes.", "success");
    } else {
        show_toast(window, "La réactivation n'a pas pu se faire. Réessayez dans un instant.", "error");
    }
    reload_guardian(window, ctx);
}

void reload_guardian(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_guardian_task, show_guardian_result);
}

void show_guardian_result(AppWindow& window, const HandlerContext&, const ApiResult<GdResp>& result, bool current) {
    if (!current) return;
    UiState& ui = window.ui();
    ui.set_guardian_loaded(result.ok());
    if (!result) return;
    ui.set_guardian_droit(result->droit);
    ui.set_guardian_actif(result->actif);
    ui.set_guardian_message(qs(result->message));
}

}  // namespace pm
