// The hand-written code's handle on the main window `AppWindow`: typed
// access to its UI state and to the native window. Workers and timers hold
// it weakly (WeakWindow) and check it before use.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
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
    QQuickWindow* window() const { return window_; }

private:
    QQuickWindow* window_;
    UiState* state_;
};

using WeakWindow = QPointer<AppWindow>;

// Loads ui/window/AppWindow.qml into the engine and wraps the window;
// the error text when the UI description fails to load.
std::variant<std::unique_ptr<AppWindow>, QString> create_app_window(QQmlEngine& engine);

}  // namespace pm
