#include "ui/window/shot_provider.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

#include "files/images.h"
#include "ui/window/app_window.h"
#include "ui/window/pictures_results.h"

namespace pm {
namespace {

// UI thread only, like the store's lookups.
WeakWindow& shot_window() {
    static WeakWindow window;
    return window;
}

}  // namespace

std::string shot_address(const QString& id) {
    const qsizetype at = id.lastIndexOf(QStringLiteral("?r="));
    const QString address = at < 0 ? id : id.left(at);
    return QUrl::fromPercentEncoding(address.toUtf8()).toStdString();
}

void set_shot_window(AppWindow* window) { shot_window() = window; }

QImage ShotImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    QImage image;
    // The store is the UI thread's: an asynchronous Image gets nothing.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const std::string address = shot_address(id);
        if (const ImageHandle stored = find_cached_image(address))
            image = ui_image(stored);
        else if (AppWindow* window = shot_window(); window && !address.empty())
            request_pictures(*window, {address});
    }
    if (!image.isNull() && requested.isValid() && !requested.isEmpty())
        image = image.scaled(requested, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
