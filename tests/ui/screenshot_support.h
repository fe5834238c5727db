// Helpers of the screenshot tests: a wait that keeps the event loop running,
// the folder the pictures go to (PM_SCREENSHOT_DIR when set, else a private
// folder made once from the given mkdtemp pattern), and the main window
// shown the way every window screenshot starts.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QtTest/QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "ui/window/app_window.h"

inline void wait_ms(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline QString screenshot_folder(const char* pattern) {
    if (qEnvironmentVariableIsSet("PM_SCREENSHOT_DIR")) return qEnvironmentVariable("PM_SCREENSHOT_DIR");
    std::string name(pattern);
    return QString::fromLocal8Bit(mkdtemp(name.data()) ? name.c_str() : "");
}

// The main window drawn by the software renderer, shown and exposed, with
// the folder made for its pictures; `problem` is empty when all is ready.
struct ScreenshotWindow {
    std::unique_ptr<pm::AppWindow> app;
    QQuickWindow* window = nullptr;
    QString folder;
    std::string problem;
};

inline ScreenshotWindow open_screenshot_window(QQmlEngine& engine, const char* folder_pattern) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ScreenshotWindow s;
    auto created = pm::create_app_window(engine);
    if (auto* err = std::get_if<QString>(&created)) {
        s.problem = err->toStdString();
        return s;
    }
    s.app = std::move(std::get<std::unique_ptr<pm::AppWindow>>(created));
    s.window = s.app->window();
    s.app->show();
    if (!QTest::qWaitForWindowExposed(s.window)) {
        s.problem = "the window was never exposed";
        return s;
    }
    s.folder = screenshot_folder(folder_pattern);
    if (s.folder.isEmpty() || !QDir().mkpath(s.folder)) s.problem = "no folder for the pictures";
    return s;
}
