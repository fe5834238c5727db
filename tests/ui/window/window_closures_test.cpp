// The main window's own handlers: the assistant toggle, the licence notices
// and the exports folder, closing the account overlays when a session ends,
// and the calling rule that every installed handler follows (UI thread only,
// nothing once the window is gone).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ui/window/app_window.h"
#include "app/fileio.h"
#include "app/handler_context.h"
#include "ui/licences/licences.h"
#include "test_support.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_closures.h"
#include "ui/wiring/wiring.h"

using namespace pm;
using pm::test::ScopedEnv;
using pm::test::TempDir;

namespace {

unsigned mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::unique_ptr<AppWindow> wired_window() {
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    wire_window_callbacks(*window, make_handler_context("https://example.test/api/v1", ApiContext{}));
    return window;
}

void hide_toast(UiState& ui) {
    ui.set_toast_visible(false);
    ui.set_toast_text(QString());
}

TEST(WindowClosures, AssistantToggleClosesOrAsksToOpen) {
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    int asked = 0;
    QObject scope;
    QObject::connect(&ui, &UiState::open_assistant, &scope, [&] { ++asked; });

    ui.set_assistant_open(true);
    toggle_assistant_panel(window);
    EXPECT_FALSE(ui.assistant_open());
    EXPECT_EQ(asked, 0);
    toggle_assistant_panel(window);
    EXPECT_EQ(asked, 1) << "opening is the assistant's own handler";
}

TEST(WindowClosures, LicenceNoticesGoToAPrivateFolderAndAFailedOpeningSaysSo) {
    TempDir cache;
    ScopedEnv env("XDG_CACHE_HOME", cache.path());
    AppWindow window(nullptr, UiState::instance());
    UiState& ui = window.ui();
    hide_toast(ui);

    open_licence_notices(window);
    const std::string folder = cache.path() + "/Pivomark/licences";
    const std::string file = folder + "/" + std::string(LICENCE_NOTICES_FILE);
    EXPECT_EQ(mode_of(folder), 0700u);
    EXPECT_EQ(mode_of(file), 0600u);
    auto text = read_file(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, licence_notices_text(bundled_components()));
    // The offscreen platform opens nothing: the user is told.
    EXPECT_TRUE(ui.toast_visible());
    EXPECT_EQ(ui.toast_kind(), "error");
    EXPECT_EQ(ui.toast_text(), "Impossible d'ouvrir le fichier des licences.");

    // A second request rewrites the same file.
    ASSERT_FALSE(write_file_atomic(file, "ancien", 0644));
    open_licence_notices(window);
    EXPECT_EQ(read_file(file), text);
    hide_toast(ui);
}

TEST(WindowClosures, FailedWriteIsOnlyLogged) {
    TempDir cache;
    ScopedEnv env("XDG_CACHE_HOME", cache.write("pas-un-dossier", "x"));
    AppWindow window(nullptr, UiState::instance());
    hide_toast(window.ui());
    open_licence_notices(window);
    EXPECT_FALSE(window.ui().toast_visible());
}

TEST(WindowClosures, LicenceFolderIsNeverAForeignOrLinkedOne) {
    TempDir cache;
    ScopedEnv env("XDG_CACHE_HOME", cache.path());
    TempDir elsewhere;
    ASSERT_TRUE(make_dirs(cache.path() + "/Pivomark"));

    // A link in the folder's place is refused; nothing lands where it points.
    ASSERT_EQ(::symlink(elsewhere.path().c_str(), (cache.path() + "/Pivomark/licences").c_str()), 0);
    SaveResult refused = write_licence_notices("texte");
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(read_file(elsewhere.file(std::string(LICENCE_NOTICES_FILE))));
    ASSERT_EQ(::unlink((cache.path() + "/Pivomark/licences").c_str()), 0);

    // A folder open to others is made private again.
    ASSERT_EQ(::mkdir((cache.path() + "/Pivomark/licences").c_str(), 0755), 0);
    ASSERT_EQ(::chmod((cache.path() + "/Pivomark/licences").c_str(), 0755), 0);
    SaveResult saved = write_licence_notices("texte");
    ASSERT_TRUE(saved.ok()) << saved.error;
    EXPECT_EQ(mode_of(cache.path() + "/Pivomark/licences"), 0700u);

    // A link put in the file's place is replaced, its target left alone.
    const std::string target = elsewhere.write("cible.txt", "à garder");
    ASSERT_EQ(::unlink(saved.path.c_str()), 0);
    ASSERT_EQ(::symlink(target.c_str(), saved.path.c_str()), 0);
    ASSERT_TRUE(write_licence_notices("nouveau").ok());
    EXPECT_EQ(read_file(target), "à garder");
    EXPECT_EQ(read_file(saved.path), "nouveau");
    struct stat st {};
    ASSERT_EQ(::lstat(saved.path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST(WindowClosures, ExportsFolderIsCreatedBeforeItIsOpened) {
    TempDir home;
    ScopedEnv h("HOME", home.path());
    ScopedEnv c("XDG_CONFIG_HOME", home.path() + "/.config");
    AppWindow window(nullptr, UiState::instance());
    open_exports_folder(window);
    struct stat st {};
    EXPECT_EQ(::stat(downloads_folder().c_str(), &st), 0) << downloads_folder();
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(downloads_folder().rfind(home.path(), 0), 0u);
}

TEST(WindowClosures, LeavingTheSessionClosesTheAccountOverlays) {
    auto window = std::make_unique<AppWindow>(nullptr, UiState::instance());
    close_account_overlays_on_session_end(*window);
    UiState& ui = window->ui();
    auto open_everything = [&] {
        ui.set_client_card_open(true);
        ui.set_delete_site_id(5);
        ui.set_cancellation_request_open(true);
        ui.set_validate_cancellation_open(true);
        ui.set_cancel_subscription_site("exemple.fr");
        ui.set_cancel_job_confirm_open(true);
        ui.set_account_menu_open(true);
        ui.set_company_number_open(true);
        ui.set_about_open(true);
        ui.set_discovery_email_open(true);
    };
    ui.set_app_state("app");
    open_everything();
    ui.set_current_page("sites");
    EXPECT_TRUE(ui.account_menu_open()) << "nothing closes inside the session";

    ui.set_app_state("login");
    EXPECT_FALSE(ui.client_card_open());
    EXPECT_EQ(ui.delete_site_id(), 0);
    EXPECT_FALSE(ui.cancellation_request_open());
    EXPECT_FALSE(ui.validate_cancellation_open());
    EXPECT_EQ(ui.cancel_subscription_site(), "");
    EXPECT_FALSE(ui.cancel_job_confirm_open());
    EXPECT_FALSE(ui.account_menu_open());
    EXPECT_FALSE(ui.company_number_open());
    EXPECT_TRUE(ui.about_open()) << "no account data in the About dialog";
    EXPECT_TRUE(ui.discovery_email_open()) << "the discovery mode's end prompt may follow its end";

    // Once the window is gone, the state is left alone.
    window.reset();
    UiState& state = *UiState::instance();
    state.set_app_state("app");
    state.set_account_menu_open(true);
    state.set_app_state("login");
    EXPECT_TRUE(state.account_menu_open());
    state.set_account_menu_open(false);
    state.set_about_open(false);
    state.set_discovery_email_open(false);
}

TEST(WindowClosures, HandlersRunOnlyOnTheUiThreadAndWhileTheWindowLives) {
    auto window = wired_window();
    UiState& ui = window->ui();
    int pages_asked = 0;
    int asked_page = 0;
    QObject scope;
    QObject::connect(&ui, &UiState::show_mail_page, &scope, [&](int page) {
        ++pages_asked;
        asked_page = page;
    });

    ui.set_assistant_open(true);
    std::thread([&] {
        emit ui.toggle_assistant();
        emit ui.search_mails();
    }).join();
    EXPECT_TRUE(ui.assistant_open()) << "another thread's call does nothing";
    EXPECT_EQ(pages_asked, 0);

    emit ui.toggle_assistant();
    EXPECT_FALSE(ui.assistant_open());
    emit ui.search_mails();
    EXPECT_EQ(pages_asked, 1);
    EXPECT_EQ(asked_page, 1) << "a reload always asks for page 1";

    window.reset();
    ui.set_assistant_open(true);
    emit ui.toggle_assistant();
    emit ui.search_mails();
    EXPECT_TRUE(ui.assistant_open()) << "nothing once the window is gone";
    EXPECT_EQ(pages_asked, 1);
    ui.set_assistant_open(false);
}

}  // namespace
