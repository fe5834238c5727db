#include "ui/selftest/selftest.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/cmdline.h"
#include "app/fileio.h"
#include "app/logger.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_thread_state.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

std::string temp_folder() {
    std::error_code ec;
    auto p = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : p.string();
}

bool relogged_with_saved_login() { return ui_thread_state().relogged_with_saved_login; }

}  // namespace

std::string capture_window_report(AppWindow& window, const std::string& name) {
    QImage image = window.window()->grabWindow();
    if (image.isNull()) return "capture impossible (fenêtre vide)";
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "capture impossible (encodage PNG)";
    // A private temporary file renamed over the target: a planted link is
    // replaced, never followed.
    if (auto err = write_file_atomic(temp_folder() + "/pm-uitest-" + name + ".png",
                                     std::string_view(png.constData(), static_cast<size_t>(png.size()))))
        return "capture impossible (" + *err + ")";
    return "capture enregistrée";
}

void write_uitest_report(const std::string& name, const std::string& report) {
    log_line("INFO", report);
    write_file_atomic(temp_folder() + "/pm-uitest-" + name + ".txt", report);
}

std::string uitest_login_screen_report(AppWindow& window, bool relogged, const std::string& capture) {
    UiState& ui = window.ui();
    if (ui.app_state() == QStringLiteral("login") && !ui.login_busy()) {
        return "UITEST OK: écran de connexion affiché sans connexion automatique · e-mail pré-rempli: " +
               std::string(ui.login_email().isEmpty() ? "non" : "oui") +
               " · mot de passe pré-rempli: " + (ui.login_password().isEmpty() ? "non" : "oui") +
               " · case se souvenir: " + (ui.login_remember() ? "cochée" : "décochée") + " · " + capture;
    }
    return "UITEST ECHEC: écran " + ss(ui.app_state()) + " (connexion automatique: " +
           (relogged ? "oui" : "non") + ") · " + capture;
}

void schedule_uitest_check(AppWindow& window, const std::string& name) {
    QTimer::singleShot(8000, &window, [weak = WeakWindow(&window), name]() {
        AppWindow* w = weak.data();
        if (!w) return;
        std::string capture = capture_window_report(*w, name);
        write_uitest_report(name, uitest_login_screen_report(*w, relogged_with_saved_login(), capture));
    });
}

void start_uitest_login(AppWindow& window, const HandlerContext& ctx, const std::string& file) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto* timer = new QTimer(&window);
    timer->setInterval(500);
    auto entered = std::make_shared<std::optional<Clock::time_point>>();
    QObject::connect(timer, &QTimer::timeout, &window, [weak = WeakWindow(&window), timer, started, entered]() {
        AppWindow* w = weak.data();
        if (!w) return;
        UiState& ui = w->ui();
        const auto now = Clock::now();
        if (ui.app_state() == QStringLiteral("app") && !ui.user_first_name().isEmpty() && !*entered)
            *entered = now;
        const bool inside_long_enough = *entered && now - **entered > std::chrono::seconds(7);
        if (!inside_long_enough && now - started <= std::chrono::seconds(60)) return;
        timer->stop();
        std::string capture = capture_window_report(*w, "login");
        std::string report;
        if (*entered) {
            double secs = std::chrono::duration<double>(**entered - started).count();
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", secs);
            report = "UITEST OK: dans le logiciel en " + std::string(buf) + " s, compte " + ss(ui.user_email()) +
                     ", via " +
                     (relogged_with_saved_login() ? "reconnexion automatique (identifiants du coffre)"
                                                  : "session mémorisée ou saisie") +
                     ", mot de passe mémorisé: " + (ui.login_remember() ? "oui" : "non") + " · " + capture;
        } else {
            report = "UITEST ECHEC: écran " + ss(ui.app_state()) + ", message « " + ss(ui.login_message()) +
                     " » · " + capture;
        }
        write_uitest_report("login", report);
    });
    timer->start();

    auto login = read_uitest_login_file(file);
    if (!login) return;
    UiState& ui = window.ui();
    ui.set_login_email(qs(login->email));
    ui.set_login_password(qs(login->password));
    ui.set_login_remember(true);
    emit ui.start_login();
}

}  // namespace pm
