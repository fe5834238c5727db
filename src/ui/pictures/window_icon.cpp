#include "ui/pictures/window_icon.h"

#include <QPixmap>

#include "ui/pictures/icon_provider.h"

namespace pm {

std::future<std::vector<QImage>> draw_window_icon() {
    return std::async(std::launch::async, [] {
        // Read once, shrunk to each size.
        const QImage logo = read_brand_mark(QStringLiteral("app-logo"));
        std::vector<QImage> pictures;
        for (int side : {16, 32, 64, 128, 256}) pictures.push_back(fit_brand_mark(logo, QSize(side, side)));
        return pictures;
    });
}

QIcon window_icon(std::vector<QImage> pictures) {
    QIcon icon;
    for (QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    return icon;
}

}  // namespace pm
