// The updater as the window shows it: the install action and its outcome,
// the announce of a newer version, the manual check and the release notes.
#include <gtest/gtest.h>

#include <thread>

#include "ui/window/app_window.h"
#include "event_wait.h"
#include "fake_api.h"
#include "ui/window/post.h"
#include "ui/window/ui_state.h"
#include "ui/dialogs/update_handlers.h"
#include "update_support.h"
#include "ui/window/window_handlers.h"

using namespace pm;
using namespace pm::test;

namespace {

// A window handle over the UI state, its update and toast fields cleared.
struct Window {
    AppWindow window{nullptr, UiState::instance()};
    UiState& ui = window.ui();
    Window() {
        ui.set_update_busy(false);
        ui.set_update_status_text("");
        ui.set_update_error_text("");
        ui.set_available_version("");
        ui.set_update_available(false);
        ui.set_toast_text("");
        ui.set_toast_kind("success");
        ui.set_toast_visible(false);
    }
    // Runs the event loop until `done` holds (at most 20 s).
    bool wait_for(const std::function<bool()>& done) { return run_events_until(done, std::chrono::seconds(20)); }
};

const char* GENERIC_FAILURE = "Erreur : la mise à jour n'a pas pu être installée. Réessayez plus tard.";

}  // namespace

TEST(UpdateOutcome, ShownAsTheUserReadsIt) {
    struct Case {
        UpdateOutcome outcome;
        const char* status;
        const char* error;
        const char* available_after;
        const char* toast;  // "" when none
        const char* toast_kind;
    } cases[] = {
        {outcome::UpToDate{}, "Votre logiciel est à jour (version 14.0.6).", "", "", "", ""},
        {outcome::PackageSaved{"Version 14.0.7 disponible : le paquet a été téléchargé dans /d/p.deb."},
         "Version 14.0.7 disponible : le paquet a été téléchargé dans /d/p.deb.", "", "14.0.7",
         "Version 14.0.7 disponible : le paquet a été téléchargé dans /d/p.deb.", "info"},
        {outcome::Failed{"manifeste : HTTP 500"}, GENERIC_FAILURE, GENERIC_FAILURE, "14.0.7", "", ""},
        {outcome::Failed{"remplacement : Permission denied"}, GENERIC_FAILURE, GENERIC_FAILURE, "14.0.7", "", ""},
        {outcome::Installed{"14.0.7", "/opt/p/pivomark"}, "Version \u206814.0.7\u2069 installée. Le logiciel redémarre…",
         "", "14.0.7", "Nouvelle version \u206814.0.7\u2069 installée. Le logiciel redémarre…", "success"},
    };
    for (const Case& c : cases) {
        // The window goes before the 3 s restart timer of Installed could fire.
        Window w;
        w.ui.set_update_busy(true);
        w.ui.set_available_version("14.0.7");
        show_update_outcome(w.window, c.outcome);
        EXPECT_FALSE(w.ui.update_busy());
        EXPECT_EQ(w.ui.update_status_text(), c.status);
        EXPECT_EQ(w.ui.update_error_text(), c.error);
        EXPECT_EQ(w.ui.available_version(), c.available_after);
        EXPECT_EQ(w.ui.toast_visible(), c.toast[0] != '\0') << c.status;
        if (c.toast[0]) {
            EXPECT_EQ(w.ui.toast_text(), c.toast);
            EXPECT_EQ(w.ui.toast_kind(), c.toast_kind);
        }
    }
}

TEST(UpdateOutcome, InstallActionRunsOnceAndReportsAFailureFromTheWorker) {
    fakeapi::FakeApi service;
    service.on("GET", "/latest.json", fakeapi::json(500, "{}"));
    ScopedEnv url("PM_UPDATE_URL", service.base_url() + "/latest.json");
    ScopedEnv stats("PM_NO_STATS", "1");
    Window w;
    open_ui_dispatch();

    // While an update runs, the action does nothing.
    w.ui.set_update_busy(true);
    start_update_install(w.window);
    EXPECT_EQ(w.ui.update_status_text(), "");
    w.ui.set_update_busy(false);

    start_update_install(w.window);
    EXPECT_TRUE(w.ui.update_busy());
    EXPECT_EQ(w.ui.update_status_text(), "Téléchargement de la nouvelle version…");
    EXPECT_TRUE(w.wait_for([&] { return !w.ui.update_busy(); }));
    EXPECT_EQ(w.ui.update_error_text(), GENERIC_FAILURE);

    // The worker itself sends "update_fail", with the failure text, off the UI thread.
    std::mutex mutex;
    std::vector<std::string> reports;
    std::thread::id report_thread;
    w.ui.set_update_busy(true);
    std::thread worker(install_update_task, WeakWindow(&w.window), DownloadOptions{},
                       [&](std::string_view event, std::string_view detail) -> ReportOutcome {
                           std::lock_guard lock(mutex);
                           reports.push_back(std::string(event) + "|" + std::string(detail));
                           report_thread = std::this_thread::get_id();
                           return report::Accepted{};
                       });
    EXPECT_TRUE(w.wait_for([&] { return !w.ui.update_busy(); }));
    worker.join();
    close_ui_dispatch();
    EXPECT_EQ(reports, std::vector<std::string>{"update_fail|manifeste : HTTP 500"});
    EXPECT_NE(report_thread, std::this_thread::get_id());
    EXPECT_NE(log_text().find("[ERROR] mise à jour : échec : manifeste : HTTP 500"), std::string::npos);
}

TEST(UpdateAvailable, AnnouncedOnceAndNotDuringAnInstallation) {
    Window w;
    show_update_available(w.window, "14.0.7");
    EXPECT_EQ(w.ui.available_version(), "14.0.7");
    EXPECT_EQ(w.ui.update_status_text(), "Nouvelle version \u206814.0.7\u2069 disponible.");
    EXPECT_TRUE(w.ui.update_available());

    w.ui.set_update_status_text("gardé");
    show_update_available(w.window, "14.0.7");
    EXPECT_EQ(w.ui.update_status_text(), "gardé");
    w.ui.set_update_busy(true);
    show_update_available(w.window, "14.0.8");
    EXPECT_EQ(w.ui.available_version(), "14.0.7");
}

TEST(ManualCheck, OneMessagePerResult) {
    struct Case {
        UpdateCheckResult result;
        std::string status;
        std::string available;
    } cases[] = {
        {check::CheckFailed{"manifeste : HTTP 500"},
         "Erreur : impossible de vérifier les mises à jour. Vérifiez votre connexion internet.", ""},
        {check::CheckFailed{"manifeste : Operation timed out", ManifestTrouble::no_answer},
         "Erreur : impossible de vérifier les mises à jour. Le serveur n'a pas répondu à temps.", ""},
        {check::CheckFailed{"manifeste illisible : syntax error", ManifestTrouble::unreadable},
         "Erreur : impossible de vérifier les mises à jour. La liste des versions reçue est illisible.", ""},
        {check::UpToDate{}, "Votre logiciel est à jour (version 14.0.6).", ""},
        {check::Available{"14.0.7"}, "Nouvelle version \u206814.0.7\u2069 disponible. Cliquez pour l'installer.",
         "14.0.7"},
        {check::NotForThisSystem{"14.0.7"}, "La version \u206814.0.7\u2069 arrive bientôt pour votre système.", ""},
        // A version from the manifest reads in its own order and stays short.
        {check::Available{"\u202Egnp.exe"}, "Nouvelle version \u2068gnp.exe\u2069 disponible. Cliquez pour l'installer.",
         "gnp.exe"},
        {check::Available{std::string(5000, '9')},
         "Nouvelle version \u2068" + std::string(32, '9') + "\u2026\u2069 disponible. Cliquez pour l'installer.",
         std::string(32, '9') + "\u2026"},
    };
    for (const Case& c : cases) {
        Window w;
        w.ui.set_update_busy(true);
        w.ui.set_available_version("13.0");
        show_update_check_result(w.window, c.result);
        EXPECT_FALSE(w.ui.update_busy());
        EXPECT_EQ(w.ui.update_status_text().toStdString(), c.status);
        EXPECT_EQ(w.ui.available_version().toStdString(), c.available);
    }
}

TEST(ManualCheck, RunsOnAWorker) {
    fakeapi::FakeApi service;
    service.on("GET", "/latest.json",
               fakeapi::json(200, R"({"version":"14.0.9","linux":{"url":"https://x.example/p","sha256":")" +
                                      std::string(64, 'a') + R"("}})"));
    ScopedEnv url("PM_UPDATE_URL", service.base_url() + "/latest.json");
    ScopedEnv appimage("APPIMAGE", std::nullopt);
    Window w;
    open_ui_dispatch();
    start_update_check(w.window);
    EXPECT_TRUE(w.ui.update_busy());
    EXPECT_TRUE(w.wait_for([&] { return !w.ui.update_busy(); }));
    close_ui_dispatch();
    // The test program does not lie under /usr: the stand-alone entry applies.
    EXPECT_EQ(w.ui.update_status_text(), "Nouvelle version \u206814.0.9\u2069 disponible. Cliquez pour l'installer.");
    EXPECT_EQ(w.ui.available_version(), "14.0.9");
}

TEST(ReleaseNotes, ToastNamesTheVersion) {
    struct Case {
        const char* notes;
        const char* want;
    } cases[] = {
        {"", "Logiciel mis à jour en version 14.0.6."},
        {"  \n", "Logiciel mis à jour en version 14.0.6."},
        {" Corrections diverses ", "Version 14.0.6 : Corrections diverses"},
        {"La 14.0.6 apporte un mode sombre.", "La 14.0.6 apporte un mode sombre."},
    };
    for (const Case& c : cases) EXPECT_EQ(release_notes_toast_text(c.notes), c.want) << c.notes;
    Window w;
    show_release_notes(w.window, "Corrections");
    EXPECT_TRUE(w.ui.toast_visible());
    EXPECT_EQ(w.ui.toast_text(), "Version 14.0.6 : Corrections");
    EXPECT_EQ(w.ui.toast_kind(), "success");
}

TEST(UpdateOutcome, TextsInTheUiLanguage) {
    ScopedLang english("en");
    Window w;
    const std::string file = "/home/u/Téléchargements/pivomark_14.0.7-1_amd64.deb";
    show_update_outcome(w.window, outcome::PackageSaved{"Version 14.0.7 disponible : le paquet a été téléchargé dans " +
                                                        file + ". Ouvrez-le pour l'installer (ou : sudo apt install " +
                                                        file + ")."});
    EXPECT_EQ(w.ui.update_status_text().toStdString(), "Version 14.0.7 available: the package was downloaded to " + file +
                                                           ". Open it to install it (or: sudo apt install " + file + ").");
    show_update_outcome(w.window, outcome::Installed{"14.0.7", "/opt/p/pivomark"});
    EXPECT_EQ(w.ui.update_status_text(), "Version \u206814.0.7\u2069 installed. The software is restarting…");
    EXPECT_EQ(w.ui.toast_text(), "New version \u206814.0.7\u2069 installed. The software is restarting…");
    show_release_notes(w.window, "Fixes");
    EXPECT_EQ(w.ui.toast_text(), "Version 14.0.6: Fixes");
    show_update_check_result(w.window, check::NotForThisSystem{"14.0.7"});
    EXPECT_EQ(w.ui.update_status_text(), "Version \u206814.0.7\u2069 is coming soon for your system.");
    show_update_check_result(w.window, check::CheckFailed{"manifeste illisible : x", ManifestTrouble::unreadable});
    EXPECT_EQ(w.ui.update_status_text(), "Error: unable to check for updates. The version list received is unreadable.");
    show_update_outcome(w.window, outcome::Failed{"remplacement : Permission denied"});
    EXPECT_EQ(w.ui.update_error_text(), "Error: the update could not be installed. Please try again later.");
}
