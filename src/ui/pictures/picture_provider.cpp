#include "ui/pictures/picture_provider.h"

#include <QUrl>

#include "files/images.h"
#include "ui/pictures/pictures_results.h"

namespace pm {

QImage PictureImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    const QByteArray address = QUrl::fromPercentEncoding(id.toUtf8()).toUtf8();
    QImage image = ui_image(find_cached_image(std::string_view(address.constData(), address.size())));
    if (!image.isNull() && requested.isValid() && requested.width() < image.width())
        image = image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
