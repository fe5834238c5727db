// Draws the product's wordmarks and the social networks' logos: each SVG
// drawing given becomes a PNG picture with alpha of the drawing's own pixel
// size (its width and height), named after it, in the output directory.
// A drawing that cannot be read or a picture that cannot be written stops
// the build.
//
//   make_brand_pictures <output directory> <drawing.svg>...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output directory> <drawing.svg>...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer drawing(path);
        if (!drawing.isValid() || drawing.defaultSize().isEmpty()) {
            std::fprintf(stderr, "make_brand_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        QImage picture(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing.render(&painter);
        painter.end();
        const QString target = out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".png"));
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(target, "PNG")) {
            std::fprintf(stderr, "make_brand_pictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
