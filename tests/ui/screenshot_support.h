// Helpers of the screenshot tests: a wait for the window to come to rest,
// the folder the pictures go to (PM_SCREENSHOT_DIR when set, else a private
// folder made once from the given mkdtemp pattern), and the main window
// shown the way every window screenshot starts.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QString>
#include <QtTest/QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/window/app_window.h"
#include "ui/window/ui_state.h"

namespace screenshot_detail {

// Walks items and plain objects alike: a Behavior's animation is a plain
// child, a Loader's item may be a visual child only.
inline bool at_rest(const QObject* object, QSet<const QObject*>& seen) {
    if (!object || seen.contains(object)) return true;
    seen.insert(object);
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool()) return false;
    // QQuickImageBase::Loading
    if (object->inherits("QQuickImageBase") && object->property("status").toInt() == 2) return false;
    // A loader still making its item (QQuickLoader::Loading), or active with
    // something to make and nothing made yet (not QQuickLoader::Error).
    if (object->inherits("QQuickLoader")) {
        const int status = object->property("status").toInt();
        if (status == 2) return false;
        const bool has_source = !object->property("source").toUrl().isEmpty() ||
                                object->property("sourceComponent").value<QObject*>();
        if (object->property("active").toBool() && has_source && !object->property("item").value<QObject*>() &&
            status != 3)
            return false;
    }
    for (const QObject* child : object->children())
        if (!at_rest(child, seen)) return false;
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        for (const QQuickItem* child : item->childItems())
            if (!at_rest(child, seen)) return false;
    return true;
}

}  // namespace screenshot_detail

// Every item named `name` in the visual tree under `root`, in tree order.
inline void collect_items_named(QQuickItem* root, const QString& name, std::vector<QQuickItem*>& out) {
    if (root->objectName() == name) out.push_back(root);
    for (QQuickItem* child : root->childItems()) collect_items_named(child, name, out);
}
inline std::vector<QQuickItem*> items_named(QQuickItem* root, const QString& name) {
    std::vector<QQuickItem*> out;
    collect_items_named(root, name, out);
    return out;
}

// Whether nothing in the window moves or loads any more: no animation
// running, no picture or loader loading.
inline bool window_at_rest(QQuickWindow* window) {
    QSet<const QObject*> seen;
    return screenshot_detail::at_rest(window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                                          : window->contentItem(),
                                      seen);
}

// Runs the event loop until the window has drawn its current state and is at
// rest (a frame first, so that what a layout pass starts is running by
// then); false when it did not settle within 10 s.
inline bool wait_until_at_rest(QQuickWindow* window) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        bool drawn = false;
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
        window->update();
        while (!drawn && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QObject::disconnect(connection);
        if (drawn && window_at_rest(window)) return true;
    }
    return false;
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
    auto created = pm::create_app_window(engine, UiState::instance()->app_state());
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
