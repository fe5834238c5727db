#include "ui/session/discovery_results.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "api/workers.h"
#include "text/brand.h"
#include "text/i18n.h"
#include "session/lead_postpone.h"
#include "app/logger.h"
#include "ui/window/post.h"
#include "app/prefs.h"
#include "ui/session/session_results.h"
#include "text/text.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

// The prompt closed and back to an empty form; `at_exit` is left as it is.
void clear_discovery_email_prompt(UiState& ui) {
    ui.set_discovery_email_open(false);
    ui.set_discovery_email_sending(false);
    ui.set_discovery_email_address(QString());
    ui.set_discovery_email_consent(false);
    ui.set_discovery_email_error(QString());
    ui.set_discovery_email_state(QStringLiteral("form"));
}

// The visitor leaves the discovery mode for the login screen.
void close_discovery_email_prompt(AppWindow& window, const HandlerContext& ctx) {
    clear_discovery_email_prompt(window.ui());
    log_out(window, ctx);
}

// The prompt came from closing the window: the program ends as after a
// normal close.
void close_discovery_after_email(AppWindow& window) {
    UiState& ui = window.ui();
    clear_discovery_email_prompt(ui);
    ui.set_discovery_email_at_exit(false);
    log_line("INFO", "mode découverte: fermeture du logiciel après l'écran adresse mail");
    if (QQuickWindow* shown = window.window()) shown->hide();
    QGuiApplication::quit();
}

void set_lead_decouverte(const std::string& value) {
    ui_thread_state().prefs.lead_decouverte = value;
    save_current_prefs();
}

}  // namespace

bool should_show_discovery_email_prompt(const UiState& ui) {
    return ui.discovery_mode() && !ui.screenshot_mode() &&
           ui_thread_state().prefs.lead_decouverte != "envoye";
}

void show_discovery_email_prompt(UiState& ui, bool at_exit) {
    ui.set_discovery_email_address(QString());
    ui.set_discovery_email_consent(false);
    ui.set_discovery_email_error(QString());
    ui.set_discovery_email_sending(false);
    ui.set_discovery_email_state(QStringLiteral("form"));
    ui.set_discovery_email_at_exit(at_exit);
    ui.set_discovery_email_open(true);
}

void quit_discovery_mode(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (!should_show_discovery_email_prompt(ui) ||
        lead_postponed_recently(ui_thread_state().prefs.lead_decouverte, local_today())) {
        log_out(window, ctx);
        return;
    }
    show_discovery_email_prompt(ui, false);
    log_line("INFO", "mode découverte: écran adresse mail affiché");
}

bool keep_window_for_discovery_prompt(AppWindow& window) {
    UiState& ui = window.ui();
    Prefs& prefs = ui_thread_state().prefs;
    if (!should_show_discovery_email_prompt(ui) || ui.discovery_email_open() || prefs.lead_fermeture) return false;
    prefs.lead_fermeture = true;
    save_current_prefs();
    // The prompt is answered in the window, not over a full screen.
    if (QQuickWindow* shown = window.window(); shown && shown->visibility() == QWindow::FullScreen) shown->showNormal();
    show_discovery_email_prompt(ui, true);
    log_line("INFO", "mode découverte: écran adresse mail affiché à la fermeture du logiciel");
    return true;
}

void postpone_discovery_email(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.discovery_email_at_exit()) {
        close_discovery_after_email(window);
        return;
    }
    if (ui.discovery_email_sending()) return;
    set_lead_decouverte(postponed_lead_value(local_today()));
    close_discovery_email_prompt(window, ctx);
}

void finish_discovery_email_prompt(AppWindow& window, const HandlerContext& ctx) {
    if (window.ui().discovery_email_at_exit())
        close_discovery_after_email(window);
    else
        close_discovery_email_prompt(window, ctx);
}

void send_discovery_lead(AppWindow& window) {
    UiState& ui = window.ui();
    if (ui.discovery_email_sending()) return;
    const std::string email(trim_white_space(ss(ui.discovery_email_address())));
    if (!ui.discovery_email_consent()) {
        ui.set_discovery_email_error(qs(translate("Cochez la case pour recevoir les offres.")));
        return;
    }
    if (!is_valid_email(email)) {
        ui.set_discovery_email_error(qs(translate("Cette adresse mail ne semble pas valide.")));
        return;
    }
    ui.set_discovery_email_error(QString());
    ui.set_discovery_email_sending(true);
    // The lead always goes to the French brand's site, whatever the UI language.
    const std::string url = discovery_lead_url(brand_for_lang("fr").site);
    start_worker([weak = WeakWindow(&window), email, url]() {
        const DiscoveryLeadOutcome outcome = send_discovery_lead_task(email, url);
        post_ui_update(weak, [outcome](AppWindow& live) { show_discovery_lead_result(live, outcome); });
    });
}

void show_discovery_lead_result(AppWindow& window, DiscoveryLeadOutcome outcome) {
    UiState& ui = window.ui();
    ui.set_discovery_email_sending(false);
    if (outcome == DiscoveryLeadOutcome::sent) {
        set_lead_decouverte("envoye");
        ui.set_discovery_email_state(QStringLiteral("merci"));
        return;
    }
    ui.set_discovery_email_error(qs(translate(discovery_lead_error_text(outcome, ui.discovery_email_at_exit()))));
}

}  // namespace pm
