// Draws the product's wordmarks and the social networks' logos: each SVG
// drawing given becomes a PNG picture with alpha of the drawing's own pixel
// size (its width and height), named after it, in the output directory.
// A size given after a drawing (WxH) also writes that picture shrunk as the
// program shrinks it for that size (fit_brand_mark), under the name the
// program reads it by (shrunk_brand_name), so that the program need not
// decode the full picture to show it at that size. A drawing that cannot be
// read, a malformed size or a picture that cannot be written stops the
// build.
//
//   make_brand_pictures <output directory> <drawing.svg> [WxH]...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

#include "ui/pictures/fit_picture.h"

namespace {

bool save_png(const QImage& picture, const QString& target) {
    if (picture.convertToFormat(QImage::Format_ARGB32).save(target, "PNG")) return true;
    std::fprintf(stderr, "make_brand_pictures: cannot write %s\n", qPrintable(target));
    return false;
}

// "WxH" as a size; an invalid size for anything else.
QSize parse_size(const QString& text) {
    const QStringList sides = text.split(QLatin1Char('x'));
    bool w_ok = false, h_ok = false;
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(&w_ok), sides[1].toInt(&h_ok)) : QSize();
    return w_ok && h_ok && !size.isEmpty() ? size : QSize();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output directory> <drawing.svg> [WxH]...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QImage picture;
    QString name;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!path.endsWith(QStringLiteral(".svg"))) {
            const QSize size = parse_size(path);
            if (picture.isNull() || !size.isValid()) {
                std::fprintf(stderr, "make_brand_pictures: %s is not a size after a drawing\n", argv[i]);
                return 1;
            }
            // Shrunk from the picture as the program reads it back: its PNG's pixels.
            const QImage shrunk = pm::fit_brand_mark(picture.convertToFormat(QImage::Format_ARGB32), size);
            if (!save_png(shrunk, out.filePath(pm::shrunk_brand_name(name, size) + QStringLiteral(".png")))) return 1;
            continue;
        }
        QSvgRenderer drawing(path);
        if (!drawing.isValid() || drawing.defaultSize().isEmpty()) {
            std::fprintf(stderr, "make_brand_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        picture = QImage(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing.render(&painter);
        painter.end();
        name = QFileInfo(path).completeBaseName();
        if (!save_png(picture, out.filePath(name + QStringLiteral(".png")))) return 1;
    }
    return 0;
}
