#include "ui/pictures/window_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace pm {

std::future<std::vector<QImage>> draw_window_icon() {
    return std::async(std::launch::async, [] {
        QSvgRenderer logo(QStringLiteral(":/Pivomark/assets/logos/brand/app-logo.svg"));
        std::vector<QImage> pictures;
        for (int side : {16, 32, 64, 128, 256}) {
            QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            logo.render(&painter);
            painter.end();
            pictures.push_back(std::move(picture));
        }
        return pictures;
    });
}

QIcon window_icon(std::vector<QImage> pictures) {
    QIcon icon;
    for (QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    return icon;
}

}  // namespace pm
