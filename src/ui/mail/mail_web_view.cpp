#include "ui/mail/mail_web_view.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <optional>

#include "app/fileio.h"
#include "app/logger.h"
#include "app/paths.h"
#include "app/program_module.h"
#include "files/images.h"
#include "mail/mail_prepare.h"
#include "modules/mail_web_module.h"
#include "ui/session/session_results.h"
#include "ui/desktop/links.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

constexpr int kPumpMilliseconds = 60;

// The program's side of the one web view: whose e-mail it shows and the
// pump (UI thread only).
struct MailWebOwner {
    const MailWebModule* view = nullptr;  // once the view exists
    QPointer<QTimer> pump;  // goes with the main window
    WeakWindow window;
    int email_id = 0;
};

MailWebOwner& owner() {
    static auto* state = new MailWebOwner;
    return *state;
}

bool gtk_runs_in_qt_loop() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

// The window can follow the viewer's area only where Qt and GTK share the X
// server's coordinates.
bool qt_runs_on_x11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void fall_back_to_formatted_body(const std::string& why) {
    const MailWebOwner& state = owner();
    log_line("WARN", "e-mail " + std::to_string(state.email_id) + ": navigateur intégré indisponible (" + why + ")");
    if (AppWindow* window = state.window.data(); window && window->ui().open_mail_id() == state.email_id)
        window->ui().set_mail_view_web_shown(false);
}

bool navigate(const std::string& address, bool user_clicked, bool own_document) {
    switch (mail_view_navigation(address, user_clicked, own_document)) {
    case MailViewNavigation::load:
        return true;
    case MailViewNavigation::to_desktop:
        open_message_link(QString::fromStdString(address));
        return false;
    case MailViewNavigation::refuse:
        return false;
    }
    return false;
}

void warn(const std::string& message) { log_line("WARN", message); }

// The module loaded once, with the reason it could not be when so.
const Result<const MailWebModule*, std::string>& loaded_module() {
    static const Result<const MailWebModule*, std::string> module =
        program_module_table<MailWebModule>(MAIL_WEB_MODULE_FILE, MAIL_WEB_MODULE_ENTRY, MAIL_WEB_MODULE_VERSION);
    return module;
}

bool area_visible(const UiState& ui) {
    return ui.current_page() == QLatin1String("emails") && ui.open_mail_id() > 0 && ui.mail_view_web_shown() &&
           ui.mail_view_web_visible() && ui.mail_view_web_width() > MAIL_WEB_MIN_WIDTH;
}

// The folder WebKit compiles the request filter into; empty when there is
// none to be had.
std::string filter_folder() {
    const std::optional<std::string> cache = cache_dir();
    const std::string folder = cache ? *cache + "/Pivomark/mail-view" : std::string();
    if (folder.empty() || !make_dirs(folder)) {
        log_line("WARN", "e-mail: filtre des requêtes indisponible (pas de dossier de cache)");
        return {};
    }
    return folder;
}

// The view, created with the first original view; nothing, with the
// formatted body kept and a WARN line, when the module or GTK cannot be
// had for the e-mail the owner names.
const MailWebModule* obtain_view() {
    MailWebOwner& state = owner();
    if (state.view) return state.view;
    const Result<const MailWebModule*, std::string>& module = loaded_module();
    if (!module) {
        fall_back_to_formatted_body(module.error());
        return nullptr;
    }
    static const MailWebHooks hooks{navigate, fall_back_to_formatted_body, warn};
    if (std::optional<std::string> failed = (*module)->create(hooks, qt_runs_on_x11(), filter_folder(), MAIL_WEB_CLOSED_PROXY)) {
        fall_back_to_formatted_body(*failed);
        return nullptr;
    }
    state.view = *module;
    return state.view;
}

}  // namespace

MailViewNavigation mail_view_navigation(std::string_view address, bool user_clicked, bool own_document) {
    if (own_document && address.starts_with("about:")) return MailViewNavigation::load;
    return user_clicked ? MailViewNavigation::to_desktop : MailViewNavigation::refuse;
}

void prepare_original_mail(AppWindow& window, const HandlerContext& ctx, int email_id, std::string html) {
    window.ui().set_mail_view_preparing(true);
    run_session_worker(
        window, ctx,
        [html = std::move(html)](const HandlerContext&, std::uint64_t) { return prepare_mail_page(html, fetch_cached_bytes); },
        [email_id](AppWindow& w, const HandlerContext&, const std::string& page, bool current) {
            show_original_mail(w, email_id, page, current);
        });
}

void show_original_mail(AppWindow& window, int email_id, const std::string& page, bool current) {
    UiState& ui = window.ui();
    // Another account, another e-mail or none open since: not this page.
    if (!current || ui.open_mail_id() != email_id) return;
    ui.set_mail_view_preparing(false);
    MailWebOwner& state = owner();
    state.window = WeakWindow(&window);
    state.email_id = email_id;
    const MailWebModule* view = obtain_view();
    if (!view) return;
    view->show_page(page, ui.mail_view_subject().toStdString());
    if (!state.pump) {
        state.pump = new QTimer(window.window());
        state.pump->setInterval(kPumpMilliseconds);
        QObject::connect(state.pump, &QTimer::timeout, [weak = WeakWindow(&window)] {
            if (AppWindow* live = weak.data()) pump_mail_web_view(*live);
        });
        state.pump->start();
    }
    ui.set_mail_view_web_shown(true);
}

void reset_mail_web_view(UiState& ui) {
    ui.set_mail_view_preparing(false);
    ui.set_mail_view_web_shown(false);
    if (const MailWebModule* view = owner().view) view->reset();
}

void pump_mail_web_view(AppWindow& window) {
    const MailWebModule* view = owner().view;
    if (!view) return;
    if (!gtk_runs_in_qt_loop()) view->run_pending_events();
    QQuickWindow* main = window.window();
    if (!main) return;
    const UiState& ui = window.ui();
    if (!area_visible(ui) || main->visibility() == QWindow::Minimized || view->dismissed()) {
        view->hide();
        return;
    }
    const double scale = main->devicePixelRatio();
    const QPoint origin = main->mapToGlobal(QPoint(0, 0));
    const MailWebArea area{ui.mail_view_web_x(),         ui.mail_view_web_y(),        ui.mail_view_web_width(),
                           ui.mail_view_web_height(),    ui.mail_area_top(), ui.mail_area_bottom(),
                           ui.mail_web_clear_x(),   ui.mail_web_clear_y()};
    const MailWebHost host{scale, main->height() * scale, origin.x() * scale, origin.y() * scale,
                           static_cast<double>(std::max(view->scale_factor(), 1))};
    const std::optional<MailWebPlacement> at = mail_web_placement(area, host);
    if (!at) {
        view->hide();
        return;
    }
    view->place(*at);
}

bool mail_web_view_visible() {
    const MailWebModule* view = owner().view;
    return view && view->visible();
}

bool mail_web_view_loading() {
    const MailWebModule* view = owner().view;
    return view && view->loading();
}

}  // namespace pm
