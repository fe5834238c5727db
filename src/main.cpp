// Pivomark desktop: start-up order and the main loop.
#include <malloc.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "api/vault.h"
#include "desktop/autostart.h"
#include "files/export_folder.h"
#include "text/brand.h"
#include "app/cmdline.h"
#include "app/crash_hook.h"
#include "app/deeplink.h"
#include "app/fileio.h"
#include "app/handler_context.h"
#include "text/i18n.h"
#include "app/instance.h"
#include "app/logger.h"
#include "app/prefs.h"
#include "app/process_end.h"
#include "app/thread_guard.h"
#include "jobs/local_history.h"
#include "ui/window/app_window.h"
#include "ui/pictures/window_icon.h"
#include "ui/desktop/desktop_handlers.h"
#include "ui/window/post.h"
#include "ui/selftest/selftest.h"
#include "ui/selftest/page_probe.h"
#include "ui/window/page_memory.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/startup_ui.h"
#include "ui/window/qml_modules.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_resources.h"
#include "ui/window/ui_thread_state.h"
#include "ui/chat/teaser_results.h"
#include "ui/dialogs/update_handlers.h"
#include "ui/session/session_results.h"
#include "update/update_housekeeping.h"
#include "update/update_install.h"
#include "update/update_manifest.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"


namespace {

using namespace pm;

// A failure of the UI platform (no display, no usable plugin) ends start-up
// with "Error: ..." and status 1 instead of an abort.
void on_qt_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Error: %s\n", message.toUtf8().constData());
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

int run_startup(int argc, char** argv) {
    // 1-4: logging, clean-up, crash hook, first line.
    start_logging();
    clean_old_logs();
    // What a save killed half-way left beside the preferences and the history.
    for (const std::optional<std::string>& path : {prefs_path(), local_history_path()})
        if (path) remove_stale_temporaries(*path);
    install_crash_hook();
    log_line("INFO", "démarrage Pivomark 14.0.6 (linux)");

    // 5: the command line.
    const StartupArgs args = parse_args(read_command_line(argc, argv));

    // 6: a deep link goes to the instance already running when there is one.
    const std::optional<std::string> link_page =
        args.open_target ? deep_link_page(*args.open_target) : std::nullopt;
    if (link_page && hand_over_deep_link(*link_page)) return 0;

    // 7: self-test session hooks.
    if (args.uitest_login_file) {
        delete_stored_session();
        forget_saved_login();
    } else if (args.uitest_forget_session) {
        delete_stored_session();
    }

    // 8: language: the preferences', --lang or the scene's.
    const Prefs startup_prefs = load_prefs();
    set_current_lang(startup_language(startup_prefs.lang, args));
    // The credential store answers while the window is built when a saved
    // login is to fill the form; otherwise it is first asked, its libraries
    // loaded and its D-Bus calls made, once the first frame is on screen.
    if (!args.demo && saved_login_expected(startup_prefs)) probe_vault_in_background();

    // The update files of this start: a new version's start is counted here,
    // before anything that can fail (the UI platform, the window), so that
    // one that keeps failing is rolled back.
    const HousekeepingResult housekeeping = run_update_housekeeping(args.demo, default_housekeeping_deps());

    // What an export or a package download killed half-way left in the
    // export folders and the Downloads folder, swept on a thread of its own
    // once the window shows.
    after_first_frame([] {
        std::thread([] {
            run_guarded(remove_stale_export_temporaries);
            run_guarded(remove_stale_package_downloads);
        }).detach();
    });

    // 9: the URL-scheme handler entry, on its own thread; start-up does not
    // wait for it. A system package's own desktop entry already handles the
    // scheme for every user: nothing is written then.
    if (!args.demo && !args.any_uitest && package_kind() == PackageKind::standalone)
        std::thread([] { run_guarded(register_url_scheme); }).detach();

    // 10: the UI platform and the main window.
    qInstallMessageHandler(on_qt_message);
    // Fontconfig reads its configuration while the UI platform starts.
    start_font_config_load();
    QGuiApplication app(argc, argv);
    // Qt takes the system's locale for the C library too; numbers the program
    // prints itself (drawing paths, values like "0.10") keep the point
    // whatever the system's language.
    std::setlocale(LC_NUMERIC, "C");
    std::future<std::vector<QImage>> icon_pictures = draw_window_icon();
    QQmlEngine engine;
    // The state the window opens on is set before it is built, so that its
    // bindings are evaluated once, in the right language and theme.
    UiState& ui = *UiState::instance();
    // 11: the UI's catalogue follows the program's language.
    install_catalogue_switch();
    apply_ui_language(ui, set_current_lang(current_lang()));
    // 13 (the window's part): the preferences, read again.
    apply_startup_prefs(ui, load_prefs(), args);
    // The window makes its first screen at its first update, before its
    // first frame: discovery mode is in the app by then (step 18), and no
    // login screen is built for it.
    auto created = create_app_window(engine, args.demo ? QStringLiteral("app") : ui.app_state());
    if (auto* err = std::get_if<QString>(&created)) {
        std::fprintf(stderr, "Error: %s\n", err->toUtf8().constData());
        return 1;
    }
    std::unique_ptr<AppWindow> window = std::move(std::get<std::unique_ptr<AppWindow>>(created));
    // Results come back through the event loop from here on: the screens'
    // first loads (step 18) and a deep link (step 15) may end before the loop
    // runs, and then wait in its queue.
    open_ui_dispatch();

    // 12: API base and client.
    HandlerContext ctx = make_startup_context();

    // 13: the desktop's preferences.
    apply_desktop_prefs(*window);

    app.setWindowIcon(window_icon(icon_pictures.get()));

    // 14: --size, in physical pixels.
    if (args.size) {
        QQuickWindow* w = window->window();
        const QSize screen = w->screen() ? w->screen()->availableGeometry().size() : QSize();
        w->resize(logical_window_size(*args.size, w->devicePixelRatio(), screen));
    }

    // 15: the single-instance listener.
    listen_for_deep_links(*window, ctx);

    // 16-17: callbacks, timers, close request; the memory of each page left
    // given back.
    wire_window_callbacks(*window, ctx);
    install_close_handler(*window);
    release_memory_of_left_pages(*window, engine);

    // 18: discovery or login screen.
    if (args.demo) {
        start_discovery_mode(*window, ctx);
        if (args.screenshot) {
            window->ui().set_screenshot_mode(true);
            reset_chat_teaser();  // no teaser bubble over the pictures
            suppress_chat_teaser();
        }
        if (args.page) schedule_demo_scene(*window, ctx, *args.page);
    } else {
        show_login_screen(*window);
        if (args.goto_page) ui_thread_state().goto_page = *args.goto_page;
    }

    // 19: self-test timers.
    if (args.uitest_login_file)
        start_uitest_login(*window, ctx, *args.uitest_login_file);
    else if (args.uitest)
        schedule_uitest_check(*window, args.uitest_forget_session ? "autologin" : "redemarrage");

    // 20: the window title follows the running job.
    std::unique_ptr<QObject> title_timer(start_window_title_timer(*window));

    // 21: outside discovery, what the pending update asks for, and the
    // update and heartbeat thread.
    start_update_follow_up(*window, housekeeping, args.demo, args.any_uitest);
    // 22: main loop.
    watch_first_frame(*window, args.demo);
    if (args.demo) watch_page_changes(*window);
    window->window()->show();
    app.exec();
    close_ui_dispatch();
    wait_for_session_vault_work();
    end_picture_decoding();
    window->window()->hide();
    title_timer.reset();
    window.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Every thread allocates from the one heap: a heap of its own per thread
    // (Qt's, the renderer's, the workers') would keep what each has freed
    // apart from the others, a few mebibytes at the login's first frame.
    // Small blocks still come from each thread's own cache, without a lock.
    mallopt(M_ARENA_MAX, 1);
    try {
        pm::end_process(run_startup(argc, argv));
    } catch (...) {
        crash_hook();
    }
}
