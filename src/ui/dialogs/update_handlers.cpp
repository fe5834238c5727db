#include "ui/dialogs/update_handlers.h"

#include <QTimer>
#include <thread>

#include "update/heartbeat.h"
#include "app/paths.h"
#include "ui/window/post.h"
#include "app/thread_guard.h"
#include "text/unicode.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "update/update_housekeeping.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

template <class Body>
void start_detached(Body body) {
    std::thread([body = std::move(body)]() mutable { run_guarded(body); }).detach();
}

void send_failure_report(std::string detail) {
    start_detached([detail = std::move(detail)] { send_usage_report("update_fail", detail); });
}

}  // namespace

void start_update_follow_up(AppWindow& window, const HousekeepingResult& result, bool discovery, bool self_test) {
    if (discovery) return;
    if (result.release_notes)
        QTimer::singleShot(3000, &window, [w = WeakWindow(&window), notes = *result.release_notes] {
            if (AppWindow* live = w.data()) show_release_notes(*live, notes);
        });
    if (result.confirm) start_detached([] { confirm_update_task(system_update_clock(), &send_usage_report); });
    if (result.failure_report) send_failure_report(*result.failure_report);
    if (self_test || env_var("PM_NO_UPDATE")) return;
    start_detached([deps = default_scheduler_deps([w = WeakWindow(&window)](const std::string& version) {
                        post_ui_update(w, [version](AppWindow& live) { show_update_available(live, version); });
                    })] { update_scheduler_task(deps); });
}

std::string release_notes_toast_text(const std::string& notes) {
    const std::string trimmed(trim_white_space(notes));
    const std::string version(RUNNING_VERSION);
    if (trimmed.empty()) return "Logiciel mis à jour en version " + version + ".";
    if (trimmed.find(version) != std::string::npos) return trimmed;
    return "Version " + version + " : " + trimmed;
}

void show_release_notes(AppWindow& window, const std::string& notes) {
    show_toast(window, release_notes_toast_text(notes), "success");
}

void start_update_install(AppWindow& window) {
    UiState& ui = window.ui();
    if (ui.update_busy()) return;
    ui.set_update_busy(true);
    ui.set_update_error_text(QString());
    ui.set_update_status_text(qs(translate("Téléchargement de la nouvelle version…")));
    start_detached([w = WeakWindow(&window)] { install_update_task(w); });
}

void install_update_task(WeakWindow window, const DownloadOptions& download, const ReportFn& report) {
    const UpdateOutcome result = install_update(download);
    post_ui_update(window, [result](AppWindow& live) { show_update_outcome(live, result); });
    if (const auto* failed = std::get_if<outcome::Failed>(&result)) report("update_fail", failed->text);
}

void show_update_outcome(AppWindow& window, const UpdateOutcome& result) {
    UiState& ui = window.ui();
    ui.set_update_busy(false);
    const std::string running(RUNNING_VERSION);
    if (std::holds_alternative<outcome::UpToDate>(result)) {
        ui.set_update_status_text(qs(translate("Votre logiciel est à jour (version " + running + ").")));
        ui.set_available_version(QString());
    } else if (const auto* saved = std::get_if<outcome::PackageSaved>(&result)) {
        ui.set_update_status_text(qs(translate(saved->notice)));
        show_toast(window, saved->notice, "info");
    } else if (std::holds_alternative<outcome::Failed>(result)) {
        // The failure itself is in the log and reported by the worker.
        const QString text = qs(translate("Erreur : la mise à jour n'a pas pu être installée. Réessayez plus tard."));
        ui.set_update_status_text(text);
        ui.set_update_error_text(text);
    } else if (const auto* installed = std::get_if<outcome::Installed>(&result)) {
        const std::string version = bidi_isolated(shown_version(installed->version));
        ui.set_update_status_text(qs(translate("Version " + version + " installée. Le logiciel redémarre…")));
        show_toast(window, "Nouvelle version " + version + " installée. Le logiciel redémarre…", "success");
        QTimer::singleShot(3000, &window, [target = installed->target] { restart_with_same_arguments(target); });
    }
}

namespace {

// The update check asked for by the user, on its own thread: the outcome is
// posted to the window, and dropped when the window is gone.
void check_for_update_task(const WeakWindow& window) {
    const UpdateCheckResult result = check_for_update();
    post_ui_update(window, [result](AppWindow& live) { show_update_check_result(live, result); });
}

}  // namespace

void start_update_check(AppWindow& window) {
    UiState& ui = window.ui();
    if (ui.update_busy()) return;
    ui.set_update_busy(true);
    ui.set_update_status_text(QString());
    start_detached([w = WeakWindow(&window)] { check_for_update_task(w); });
}

void show_update_check_result(AppWindow& window, const UpdateCheckResult& result) {
    UiState& ui = window.ui();
    ui.set_update_busy(false);
    std::string status;
    QString available;
    if (const auto* failed = std::get_if<check::CheckFailed>(&result)) {
        status = failed->trouble == ManifestTrouble::no_answer
                     ? "Erreur : impossible de vérifier les mises à jour. Le serveur n'a pas répondu à temps."
                 : failed->trouble == ManifestTrouble::unreadable
                     ? "Erreur : impossible de vérifier les mises à jour. La liste des versions reçue est illisible."
                     : "Erreur : impossible de vérifier les mises à jour. Vérifiez votre connexion internet.";
    } else if (std::holds_alternative<check::UpToDate>(result)) {
        status = "Votre logiciel est à jour (version " + std::string(RUNNING_VERSION) + ").";
    } else if (const auto* a = std::get_if<check::Available>(&result)) {
        const std::string shown = shown_version(a->version);
        status = "Nouvelle version " + bidi_isolated(shown) + " disponible. Cliquez pour l'installer.";
        available = qs(translate(shown));
    } else if (const auto* coming = std::get_if<check::NotForThisSystem>(&result)) {
        status = "La version " + bidi_isolated(shown_version(coming->version)) + " arrive bientôt pour votre système.";
    }
    ui.set_update_status_text(qs(translate(status)));
    ui.set_available_version(available);
}

}  // namespace pm
