#include "discovery_results.h"

#include "api/workers.h"
#include "brand.h"
#include "i18n.h"
#include "post.h"
#include "prefs.h"
#include "text.h"
#include "translate.h"
#include "ui_state.h"
#include "ui_thread_state.h"
#include "unicode.h"
#include "window_handlers.h"

namespace pm {

void send_discovery_lead(AppWindow& window) {
    UiState& ui = window.ui();
    if (ui.discovery_email_sending()) return;
    const std::string email(trim_white_space(ss(ui.discovery_email())));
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
    const std::string url = discovery_lead_url(brand_for_lang(current_lang()).site);
    start_worker([weak = WeakWindow(&window), email, url]() {
        const DiscoveryLeadOutcome outcome = send_discovery_lead_task(email, url);
        post_ui_update(weak, [outcome](AppWindow& live) { show_discovery_lead_result(live, outcome); });
    });
}

void show_discovery_lead_result(AppWindow& window, DiscoveryLeadOutcome outcome) {
    UiState& ui = window.ui();
    ui.set_discovery_email_sending(false);
    if (outcome == DiscoveryLeadOutcome::sent) {
        Prefs& prefs = ui_thread_state().prefs;
        prefs.lead_decouverte = "envoye";
        save_current_prefs();
        ui.set_discovery_email_state(QStringLiteral("merci"));
        return;
    }
    ui.set_discovery_email_error(qs(translate(discovery_lead_error_text(outcome, ui.discovery_email_no_thanks()))));
}

}  // namespace pm
