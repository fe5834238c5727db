#include "analytics_results.h"

#include <QVariantMap>

#include "failure_results.h"
#include "session_results.h"
#include "translate.h"
#include "ui_state.h"
#include "window_handlers.h"

namespace pm {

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
