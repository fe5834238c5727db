#include "ui/window/app_window.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "ui/window/ui_resources.h"
#include "ui/pictures/shot_provider.h"
#include "ui/window/ui_state.h"

namespace pm {

AppWindow::AppWindow(QQuickWindow* window, UiState* state) : window_(window), state_(state) {}

AppWindow::~AppWindow() { delete window_; }

void AppWindow::show() { window_->show(); }

void AppWindow::hide() { window_->hide(); }

QUrl first_screen_url(const QString& app_state) {
    return QUrl(app_state == QLatin1String("login") ? QStringLiteral("qrc:/Pivomark/ui/login/LoginScreen.qml")
                                                    : QStringLiteral("qrc:/Pivomark/ui/shell/AppShell.qml"));
}

std::variant<std::unique_ptr<AppWindow>, QString> create_app_window(QQmlEngine& engine,
                                                                   const QString& opening_state) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The window's QML, then that of the screen it opens on, are read on the
    // engine's loading thread. This thread waits for the window's before it
    // sets the fonts and pictures up: the loading thread hands some steps
    // (the imported modules' set-up) to this one, and reading alongside the
    // fonts' registration made both slower than one after the other. The
    // screen's is read meanwhile.
    const QUrl window_url(QStringLiteral("qrc:/Pivomark/ui/window/AppWindow.qml"));
    const QUrl screen_url = first_screen_url(opening_state);
    QQmlComponent window_ahead(&engine), screen_ahead(&engine);
    window_ahead.loadUrl(window_url, QQmlComponent::Asynchronous);
    screen_ahead.loadUrl(screen_url, QQmlComponent::Asynchronous);
    // The screen-reader bridge, which the window's first accessible item
    // would make, is made while the window's QML is read: it connects to the
    // session bus (where none runs, it tries to start one, a child process),
    // a wait the read covers.
    (void)QAccessible::isActive();
    QQmlComponent component(&engine, window_url);
    install_ui_resources(engine);
    QObject* obj = component.create();
    if (!obj) return component.errorString().trimmed();
    auto* window = qobject_cast<QQuickWindow*>(obj);
    if (!window) {
        delete obj;
        return QStringLiteral("AppWindow is not a window");
    }
    // The content takes the window's size now rather than at the first
    // expose: the first screen, made before the window shows, is then laid
    // out once, at its size, instead of at 0 × 0 and then again.
    window->contentItem()->setSize(window->size());
    // Asynchronous loaders make their items between this window's frames
    // (a plain engine has no such controller and makes them at once).
    if (!engine.incubationController()) engine.setIncubationController(window->incubationController());
    auto app = std::make_unique<AppWindow>(window, UiState::instance());
    set_shot_window(app.get());
    return app;
}

}  // namespace pm
