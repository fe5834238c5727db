#include "ui/pictures/shot_provider.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

#include "files/images.h"
#include "ui/window/app_window.h"
#include "ui/pictures/pictures_results.h"
#include "ui/window/post.h"

namespace pm {
namespace {

// UI thread only, like the picture loads it starts.
WeakWindow& shot_window() {
    static WeakWindow window;
    return window;
}

bool on_application_thread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

void ask_for_shot(const std::string& address) {
    const auto ask = [address] {
        if (AppWindow* window = shot_window().data()) request_pictures(*window, {address});
    };
    if (on_application_thread())
        ask();
    else
        post_to_ui(ask);
}

std::string shot_address(const QString& id) {
    const qsizetype at = id.lastIndexOf(QStringLiteral("?r="));
    const QString address = at < 0 ? id : id.left(at);
    return QUrl::fromPercentEncoding(address.toUtf8()).toStdString();
}

void set_shot_window(AppWindow* window) { shot_window() = WeakWindow(window); }

QImage ShotImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    // The store answers from any thread: an asynchronous Image gets what it
    // holds as well as a synchronous one.
    const std::string address = shot_address(id);
    QImage image = ui_image(find_cached_image(address));
    if (image.isNull() && !address.empty()) ask_for_shot(address);
    if (!image.isNull() && requested.isValid() && !requested.isEmpty())
        image = image.scaled(requested, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
