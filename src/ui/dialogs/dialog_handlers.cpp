#include "ui/dialogs/dialog_handlers.h"

#include "admin/client_card.h"
#include "api/workers_account.h"
#include "text/brand.h"
#include "api/workers_sites.h"
#include "ui/account/account_results.h"
#include "ui/chat/assistant_results.h"
#include "ui/jobs/tools_handlers.h"
#include "ui/window/failure_results.h"
#include "app/logger.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

namespace pm {

namespace {

QString translated(const std::string& text) { return qs(translate(text)); }

// The prompt's entry, messages and busy flag as a fresh form shows them.
void clear_company_number_form(UiState& ui) {
    ui.set_company_number_input(QString());
    ui.set_company_number_error(QString());
    ui.set_company_number_message(QString());
    ui.set_company_number_busy(false);
    ui.set_company_number_step(QStringLiteral("form"));
}

// A first referencing or an update job is under way.
bool site_job_in_progress(const UiState& ui) {
    const QString kind = ui.job_kind();
    return ui.job_running() && (kind == QLatin1String("new") || kind == QLatin1String("update"));
}

}  // namespace

void check_company_number_prompt(AppWindow& window, const HandlerContext& ctx) {
    run_session_worker(window, ctx, fetch_numero_pro_task, show_company_number_prompt);
}

void show_company_number_prompt(AppWindow& window, const HandlerContext& ctx, const ApiResult<NumeroProEtat>& result,
                                bool current) {
    if (!current) return;
    if (!result) {
        log_line("INFO", "numéro d'entreprise: état non lu");
        unhandled_failure_text(window, ctx, result.error());
        return;
    }
    const NumeroProEtat& state = *result;
    UiState& ui = window.ui();
    if (!state.ok || !state.required || ui.company_number_open()) return;
    ui.set_company_number_title(translated(state.title));
    ui.set_company_number_intro(translated(state.intro));
    ui.set_company_number_instruction(translated(state.instruction));
    ui.set_company_number_label(translated(state.label));
    ui.set_company_number_help(translated(state.help));
    ui.set_company_number_example(translated(state.example));
    ui.set_company_number_later_info(translated(state.later_info));
    ui.set_company_number_save_text(translated(state.button_save));
    ui.set_company_number_later_text(translated(state.button_later));
    clear_company_number_form(ui);
    ui.set_company_number_open(true);
}

void submit_company_number(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const std::string typed = ui.company_number_input().toStdString();
    const std::string number(trim_white_space(typed));
    if (number.empty() || ui.company_number_busy()) return;
    ui.set_company_number_busy(true);
    ui.set_company_number_error(QString());
    run_session_worker(window, ctx, bind_task(save_numero_pro_task, number), show_company_number_saved);
}

void show_company_number_saved(AppWindow& window, const HandlerContext& ctx,
                               const ApiResult<NumeroProReponse>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_company_number_busy(false);
    if (!current || !ui.company_number_open()) return;
    if (failure_shown_on(window, ctx, result, &UiState::set_company_number_error)) return;
    if (!result->ok) {
        ui.set_company_number_error(translated(result->message));
        return;
    }
    ui.set_company_number_message(translated(result->message));
    ui.set_company_number_step(QStringLiteral("ok"));
    load_account_details(window, ctx, true);
}

void reset_company_lookup_form(UiState& ui) {
    clear_company_number_form(ui);
    ui.set_company_number_open(false);
}

void dismiss_company_prompt(UiState& ui) {
    if (ui.company_number_busy()) return;
    ui_thread_state().company_prompt_dismissed = true;
    reset_company_lookup_form(ui);
}

void request_site_deletion(AppWindow& window, int site_id, const QString& site_label) {
    UiState& ui = window.ui();
    ui.set_delete_site_label(site_label);
    ui.set_delete_site_id(site_id);
}

void confirm_site_deletion(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    const int site_id = ui.delete_site_id();
    if (site_id == 0 || ui.delete_site_busy()) return;
    if (site_job_in_progress(ui)) {
        ui.set_delete_site_id(0);
        show_toast(window, "Suppression impossible pendant un traitement en cours. Attendez la fin, puis réessayez.",
                   "error");
        return;
    }
    ui.set_delete_site_busy(true);
    run_session_worker(window, ctx, bind_task(delete_site_task, site_id),
                       [site_id](AppWindow& w, const HandlerContext& c, const ApiResult<OkResponse>& result,
                                 bool current) { show_site_deleted(w, c, site_id, result, current); });
}

void show_site_deleted(AppWindow& window, const HandlerContext& ctx, int site_id, const ApiResult<OkResponse>& result,
                       bool current) {
    UiState& ui = window.ui();
    ui.set_delete_site_busy(false);
    ui.set_delete_site_id(0);
    if (!current || failure_toasted(window, ctx, result)) return;
    // The kept list loses the site at once; no new list is asked for.
    std::vector<SiteItem>& sites = cached_sites();
    std::erase_if(sites, [site_id](const SiteItem& site) { return site.id == site_id; });
    ui.set_sites_total(static_cast<int>(sites.size()));
    apply_sites_filter(window);
    show_toast(window, "Le site a été supprimé de vos référencements.", "success");
    emit ui.refresh_dashboard();
}

void refresh_about_links(UiState& ui) {
    const std::string lang = ui.ui_lang().toStdString();
    ui.set_about_site_url(qs(brand_for_lang(lang).site));
    ui.set_about_site_link(qs("https://" + std::string(bare_site_address(brand_for_lang("fr").site))));
    ui.set_about_contact_link(qs(std::string(lang == "fr" ? PIVOMARK_CONTACT_LINK : QUILLSTONE_CONTACT_LINK)));
}

void install_dialog_handlers(AppWindow& window, const HandlerContext& ctx) {
    UiState* ui = &window.ui();
    refresh_about_links(*ui);
    QObject::connect(ui, &UiState::ui_lang_changed, ui, [ui]() { refresh_about_links(*ui); });
    install_handler(window, &UiState::save_company_number, ctx, submit_company_number);
    install_handler(window, &UiState::dismiss_company_number_prompt, ctx,
                    [](AppWindow& w, const HandlerContext&) { dismiss_company_prompt(w.ui()); });
    install_handler(window, &UiState::request_site_deletion, ctx,
                    [](AppWindow& w, const HandlerContext&, int id, const QString& label) {
                        request_site_deletion(w, id, label);
                    });
    install_handler(window, &UiState::delete_site, ctx, confirm_site_deletion);
    install_assistant_handlers(window, ctx);
}

}  // namespace pm
