#include "ui/pictures/flag_provider.h"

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

QImage FlagImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    bool number = false;
    const int cell = id.toInt(&number);
    QImage image = number ? flag_cell(cell) : QImage();
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
