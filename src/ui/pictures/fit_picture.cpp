#include "ui/pictures/fit_picture.h"

namespace pm {

QSize fitted_size(const QSize& requested, const QSize& natural) {
    const int w = requested.width(), h = requested.height();
    if (w > 0 && h > 0) return natural.scaled(requested, Qt::KeepAspectRatio);
    if (w > 0) return QSize(w, qMax(1, w * natural.height() / qMax(1, natural.width())));
    if (h > 0) return QSize(qMax(1, h * natural.width() / qMax(1, natural.height())), h);
    return natural;
}

QImage fit_brand_mark(const QImage& picture, const QSize& requested) {
    if (picture.isNull()) return {};
    const QSize size = fitted_size(requested, picture.size());
    if (size.width() >= picture.width() || size.height() >= picture.height()) return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString shrunk_brand_name(const QString& name, const QSize& requested) {
    return QStringLiteral("%1-%2x%3").arg(name).arg(requested.width()).arg(requested.height());
}

}  // namespace pm
