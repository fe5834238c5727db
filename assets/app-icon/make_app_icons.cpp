// Draws the program's icon for the desktop's icon theme: the application
// logo as a PNG in each size the hicolor theme lists for applications, at
// <output>/<size>x<size>/apps/pivomark.png (the SVG itself goes to the
// theme's scalable folder unchanged).
//
//   make_app_icons <logo.svg> <output directory>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <logo.svg> <output directory>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
    if (!logo.isValid()) {
        std::fprintf(stderr, "make_app_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    constexpr std::array sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    for (int size : sizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        logo.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        if (!QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/pivomark.png"), "PNG")) {
            std::fprintf(stderr, "make_app_icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
