// Builds the flag sheet the billing pickers cut their flags from: a PNG of
// 16 x 15 cells of 44 x 33 px, cell n holding the flag of row n of the
// built-in country table, read left to right and top to bottom. Each flag
// fills its cell's inner 42 x 31 px: a transparent 1 px margin keeps two
// flags shown side by side apart. The flags
// are the public-domain 4:3 SVG drawings of Debian's iso-flags-svg package.
// A country the package has no drawing for keeps a transparent cell (and
// is named on stderr); the sheet is refused only when it cannot be written.
//
//   make_flag_sheet <directory of <code>.svg> <output.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

#include "account/countries.h"

namespace {

constexpr int columns = 16;
constexpr int rows = 15;
constexpr int cell_width = 44;
constexpr int cell_height = 33;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <svg directory> <output.png>\n", argv[0]);
        return 2;
    }
    // Some drawings hold text, which needs the font database of an
    // application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString directory = QString::fromLocal8Bit(argv[1]);
    QImage sheet(columns * cell_width, rows * cell_height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    int cell = 0;
    for (const pm::DiallingCountry& country : pm::dialling_countries()) {
        const QString path = directory + '/' + QString::fromLatin1(country.code.data(), country.code.size()).toLower() + ".svg";
        QSvgRenderer drawing(path);
        const QRectF box((cell % columns) * cell_width, (cell / columns) * cell_height, cell_width, cell_height);
        // Some drawings reach past their view box: the margin clips them.
        const QRectF inner = box.adjusted(1, 1, -1, -1);
        painter.setClipRect(inner);
        if (drawing.isValid())
            drawing.render(&painter, inner);
        else
            std::fprintf(stderr, "make_flag_sheet: no flag for %s, its cell stays empty\n", qPrintable(path));
        ++cell;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "make_flag_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
