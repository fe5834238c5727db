#include "ui/desktop/links.h"
#include "ui/window/window_closures.h"

#include <string>

#include "files/export_folder.h"
#include "app/fileio.h"
#include "ui/licences/licences.h"
#include "app/logger.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {


void toggle_assistant_panel(AppWindow& window) {
    UiState& ui = window.ui();
    if (ui.assistant_open())
        ui.set_assistant_open(false);
    else
        emit ui.open_assistant();
}

void open_licence_notices(AppWindow& window) {
    SaveResult saved = write_licence_notices(licence_notices_text(bundled_components()));
    if (!saved.ok()) {
        log_line("WARN", "écriture des licences impossible: " + saved.error);
        return;
    }
    if (!open_local_path(saved.path)) {
        log_line("WARN", "ouverture des licences impossible: aucune application n'a ouvert " + saved.path);
        show_toast(window, "Impossible d'ouvrir le fichier des licences.", "error");
    }
}

void open_exports_folder(AppWindow&) {
    std::string folder = downloads_folder();
    make_dirs(folder);  // a folder that cannot be made is still handed to the opener
    open_local_file(folder);
}

void close_account_overlays(UiState& ui) {
    ui.set_client_card_open(false);
    ui.set_delete_site_id(0);
    ui.set_cancellation_request_open(false);
    ui.set_validate_cancellation_open(false);
    ui.set_cancel_subscription_site(QString());
    ui.set_cancel_job_confirm_open(false);
    ui.set_account_menu_open(false);
    ui.set_company_number_open(false);
}

void close_account_overlays_on_session_end(AppWindow& window) {
    UiState* ui = &window.ui();
    QObject::connect(ui, &UiState::app_state_changed, &window, [ui] {
        if (ui->app_state() == QLatin1String("login")) close_account_overlays(*ui);
    });
}

}  // namespace pm
