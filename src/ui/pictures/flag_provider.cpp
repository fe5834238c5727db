#include "ui/pictures/flag_provider.h"

#include <QPainter>
#include <QUrlQuery>

#include <algorithm>

namespace pm {
namespace {

constexpr int COLUMNS = 16;
constexpr int CELL_WIDTH = 44;
constexpr int CELL_HEIGHT = 33;

// Decoded at the first flag asked for; never changed, so every thread may
// read it.
const QImage& flag_sheet() {
    static const QImage sheet(QStringLiteral(":/Pivomark/assets/flag_sheet.png"));
    return sheet;
}

}  // namespace

QImage flag_cell(int cell) {
    const QImage& sheet = flag_sheet();
    const QRect rect(cell % COLUMNS * CELL_WIDTH, cell / COLUMNS * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
    if (cell < 0 || !sheet.rect().contains(rect)) return {};
    return sheet.copy(rect);
}

QImage rounded_flag(const QImage& flag, const QSize& box, double corner) {
    if (flag.isNull() || box.isEmpty()) return flag;
    QImage out = flag.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!(corner > 0)) return out;
    QImage mask(out.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter shape(&mask);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(Qt::NoPen);
        shape.setBrush(Qt::black);
        shape.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(out.size())), corner, corner);
    }
    QPainter cut(&out);
    cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    cut.drawImage(0, 0, mask);
    return out;
}

QImage FlagImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    const qsizetype query = id.indexOf(u'?');
    bool number = false;
    const int cell = id.left(query).toInt(&number);
    QImage image = number ? flag_cell(cell) : QImage();
    if (query >= 0 && !image.isNull()) {
        const QUrlQuery options(id.mid(query + 1));
        bool given = false;
        const double corner = options.queryItemValue(QStringLiteral("corner")).toDouble(&given);
        if (given) image = rounded_flag(image, requested, std::clamp(corner, 0.0, 64.0));
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
