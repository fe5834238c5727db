// The hand-written code's handle on the main window `AppWindow`, the one way
// it reaches the window: typed access to its UI state (Theme and Icons are
// presentation, driven by UiState's flags), the native window, and showing
// and hiding it (start-up runs the event loop itself). Handlers, timers and
// posted closures hold it weakly (WeakWindow) and check it before use;
// workers only post closures (post.h). Everything here is for the UI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUrl>
#include <memory>
#include <variant>

class QQmlEngine;
class QQuickWindow;
class UiState;

namespace pm {

class AppWindow : public QObject {
    Q_OBJECT
public:
    AppWindow(QQuickWindow* window, UiState* state);
    ~AppWindow() override;

    UiState& ui() const { return *state_; }
    // The same native window for the handle's whole life.
    QQuickWindow* window() const { return window_; }

    void show();
    void hide();

private:
    QQuickWindow* window_;
    UiState* state_;
};

// A handle on the window that does not keep it alive. It gives the window
// back only on the thread that made it, and only while the window exists: a
// copy carried to a worker yields nothing there, so a worker cannot reach
// the UI even by mistake.
class WeakWindow {
public:
    WeakWindow() = default;
    explicit WeakWindow(AppWindow* window) : window_(window), thread_(QThread::currentThread()) {}

    AppWindow* data() const { return QThread::currentThread() == thread_ ? window_.data() : nullptr; }

private:
    QPointer<AppWindow> window_;
    QThread* thread_ = nullptr;
};

// The QML file of the screen the window's layers show for an application
// state: the login screen's for "login", the signed-in shell's otherwise.
QUrl first_screen_url(const QString& app_state);

// Loads ui/window/AppWindow.qml into the engine and wraps the window;
// the error text when the UI description fails to load. The screen of
// `opening_state`, the state the window's first update will find, is read
// ahead while the window is built.
std::variant<std::unique_ptr<AppWindow>, QString> create_app_window(QQmlEngine& engine,
                                                                   const QString& opening_state);

}  // namespace pm
