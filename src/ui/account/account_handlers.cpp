#include "ui/account/account_handlers.h"

#include "ui/account/account_results.h"
#include "ui/analytics/analytics_results.h"
#include "ui/jobs/history_results.h"
#include "ui/nav/nav_hooks.h"
#include "ui/sites/majauto_results.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {

void install_account_handlers(AppWindow& window, const HandlerContext& ctx) {
    install_handler(window, &UiState::refresh_account, ctx,
                    [](AppWindow& w, const HandlerContext& c) { load_account_details(w, c, false); });
    install_handler(window, &UiState::save_billing, ctx, submit_billing_details);
    install_handler(window, &UiState::change_password, ctx, submit_password_change);
    install_handler(window, &UiState::change_email, ctx, submit_email_change);
    install_handler(window, &UiState::refresh_dashboard, ctx, refresh_dashboard);
    install_handler(window, &UiState::dashboard_alert_action, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QVariantMap& alert) {
                        open_alert_target(w, c, ss(alert.value(QStringLiteral("target")).toString()));
                    });
    install_handler(window, &UiState::refresh_analytics_status, ctx,
                    [](AppWindow& w, const HandlerContext& c) { refresh_analytics_status(w, c, true); });
    install_handler(window, &UiState::hide_tracking_notice, ctx,
                    [](AppWindow& w, const HandlerContext& c, const QString& site) {
                        hide_onboarding_site(w, c, ss(site));
                    });
    install_handler(window, &UiState::refresh_job_history, ctx, refresh_job_history);
    install_handler(window, &UiState::apply_history_filters, ctx,
                    [](AppWindow& w, const HandlerContext&) { refresh_history_view(w); });
    install_handler(window, &UiState::export_job_history_csv, ctx,
                    [](AppWindow& w, const HandlerContext&) { export_job_history_csv(w); });
    install_handler(window, &UiState::load_majauto_info, ctx, load_majauto_info);
    install_handler(window, &UiState::cancel_majauto_subscription, ctx, cancel_majauto_subscription);
    // Closing the current sub-view gives back the page itself.
    install_handler(window, &UiState::reset_current_page_view, ctx, leave_sub_page);
}

}  // namespace pm
