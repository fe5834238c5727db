// The main window of a test in discovery mode, as `--demo` shows it: drawn
// by the software renderer (at 1280 x 800 unless told), in the language
// asked for (the QML texts too), its callbacks wired,
// the workers' results reaching it, shown and exposed; the private home it
// runs in; and the lookup of a named item in its tree.
#pragma once

#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/handler_context.h"
#include "demo/demo_state.h"
#include "help/help.h"
#include "test_support.h"
#include "text/i18n.h"
#include "ui/jobs/jobs_results.h"
#include "ui/window/app_window.h"
#include "ui/window/post.h"
#include "ui/window/startup_ui.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"
#include "ui/wiring/wiring.h"

// HOME, the configuration, the cache and the temporary folder in one
// private folder, and no session bus.
struct PrivateHome {
    pm::test::TempDir home;
    pm::test::ScopedEnv home_env{"HOME", home.path()};
    pm::test::ScopedEnv config_env{"XDG_CONFIG_HOME", home.path() + "/config"};
    pm::test::ScopedEnv cache_env{"XDG_CACHE_HOME", home.path() + "/cache"};
    pm::test::ScopedEnv tmp_env{"TMPDIR", home.path()};
    pm::test::ScopedEnv no_bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.path() + "/no-bus"};
};

// The window, or why it could not be shown. The dispatcher stays open: the
// caller closes it (close_ui_dispatch) before dropping the window.
inline std::variant<std::unique_ptr<pm::AppWindow>, std::string> open_discovery_window(
    QQmlEngine& engine, const pm::HandlerContext& ctx, QSize size = QSize(1280, 800), const std::string& lang = "fr") {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    UiState::instance()->set_app_state(QStringLiteral("login"));  // as a new process starts
    pm::install_catalogue_switch();  // as the program does: the QML texts follow the language
    // The start's language is set before the window is built, as the
    // program sets it: every binding is first evaluated in that language.
    pm::apply_ui_language(*UiState::instance(), pm::set_current_lang(lang));
    auto created = pm::create_app_window(engine, QStringLiteral("app"));  // discovery is in the app by then
    if (auto* err = std::get_if<QString>(&created)) return err->toStdString();
    std::unique_ptr<pm::AppWindow> window = std::move(std::get<std::unique_ptr<pm::AppWindow>>(created));
    window->window()->resize(size);
    pm::wire_window_callbacks(*window, ctx);
    pm::open_ui_dispatch();
    pm::start_discovery_mode(*window, ctx);
    window->window()->show();
    if (!QTest::qWaitForWindowExposed(window->window())) return std::string("the window was never exposed");
    return window;
}

// The sample account as a new process finds it: what earlier tests of this
// process added, removed, changed or started in it is undone (the account
// otherwise outlives a sign-out, as a real one would).
inline void restore_sample_account() {
    const pm::DemoState fresh;
    pm::DemoState& sample = pm::process_demo_state();
    const std::lock_guard lock(sample.lock);
    sample.lesgard_scenario = false;
    sample.removed_site_ids.clear();
    sample.added_sites.clear();
    sample.updated_site_ids.clear();
    sample.support_messages.clear();
    sample.sitemap_labels.clear();
    sample.cancelled_majauto_urls.clear();
    sample.job.reset();
    sample.billing_override.reset();
    sample.site_credits = fresh.site_credits;
    sample.ping_credits = fresh.ping_credits;
    sample.sitemap_credits = fresh.sitemap_credits;
    sample.chat_counter = fresh.chat_counter;
}

// The UI state as a new process finds it: the state is one object for the
// whole process, so every property a case wrote (the page and its
// sub-page, a form's fields and problems, the site being updated, the
// panels left open, the job on the screen) is written back to what it held
// when this process's first test began. The first call takes that picture.
inline void restore_ui_state() {
    UiState* ui = UiState::instance();
    static const std::vector<std::pair<QMetaProperty, QVariant>> first = [ui] {
        std::vector<std::pair<QMetaProperty, QVariant>> values;
        const QMetaObject* type = ui->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i)
            if (const QMetaProperty property = type->property(i); property.isWritable())
                values.emplace_back(property, property.read(ui));
        return values;
    }();
    for (const auto& [property, value] : first) property.write(ui, value);
}

// The job screen as no job left it: the shared state may hold an earlier
// test's job.
inline void clear_job_screen(UiState& ui) {
    ui.set_job_running(false);
    ui.set_job_finished(false);
    ui.set_job_progress(0);
}

// Leaves discovery mode as the next test expects to find the program: the
// ping engines the sample data chose let go (the ping form's choice is
// shared by every later test), no job followed or running on the screen,
// the sample account as a new process finds it, the help centre with no
// question open and nothing searched, no form's problems left for the next
// test to read as its own, the login screen's state.
inline void leave_discovery_mode(pm::AppWindow& window, const pm::HandlerContext& ctx) {
    UiState& ui = window.ui();
    restore_sample_account();
    pm::help_state() = pm::HelpState{};
    for (const QVariant& row : ui.ping_engines())
        if (row.toMap().value("selected").toBool()) emit ui.toggle_ping_engine(row.toMap().value("key").toString());
    pm::stop_process_polling(ctx);
    ui.set_new_site_problems({});
    ui.set_ping_errors({});
    ui.set_discovery_mode(false);
    clear_job_screen(ui);
    ui.set_app_state(QStringLiteral("login"));
}

// The item named `name` in the visual tree under `root`.
inline const QQuickItem* find_item(const QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (const QQuickItem* child : root->childItems())
        if (const QQuickItem* found = find_item(child, name)) return found;
    return nullptr;
}

// Whether the page area shows the current page, built.
inline bool current_page_built(pm::AppWindow& window) {
    const QQuickItem* slot =
        find_item(window.window()->contentItem(), QStringLiteral("page_slot_") + window.ui().current_page());
    return slot && slot->property("item").value<QQuickItem*>();
}
