#include "ui/window/post.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <mutex>

namespace pm {
namespace {

struct Dispatch {
    std::mutex mutex;
    QObject* target = nullptr;  // lives on the UI thread while open
    QThread* ui_thread = nullptr;
};

Dispatch& dispatch() {
    static auto* d = new Dispatch;  // never destroyed: late workers may post
    return *d;
}

}  // namespace

void open_ui_dispatch() {
    auto& d = dispatch();
    std::lock_guard lock(d.mutex);
    if (!d.target) d.target = new QObject;
    d.ui_thread = QThread::currentThread();
}

void close_ui_dispatch() {
    auto& d = dispatch();
    QObject* old;
    {
        std::lock_guard lock(d.mutex);
        old = d.target;
        d.target = nullptr;
    }
    delete old;  // queued closures of a deleted receiver are discarded
}

bool on_ui_thread() {
    auto& d = dispatch();
    std::lock_guard lock(d.mutex);
    return d.ui_thread && d.ui_thread == QThread::currentThread();
}

bool post_to_ui(std::function<void()> fn) {
    auto& d = dispatch();
    std::lock_guard lock(d.mutex);
    if (!d.target) return false;
    return QMetaObject::invokeMethod(d.target, std::move(fn), Qt::QueuedConnection);
}

bool post_ui_update(WeakWindow window, UiUpdate fn) {
    return post_to_ui([window, fn = std::move(fn)]() {
        if (!on_ui_thread()) return;
        if (AppWindow* w = window.data()) fn(*w);
    });
}

}  // namespace pm
