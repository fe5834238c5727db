#include "ui/pictures/icon_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace pm {

namespace {

// Words of lower-case letters and digits joined by single hyphens: no path,
// no other file. Checked by hand, as the first icons are drawn before the
// first frame and a regular expression would bring its compiler in then.
bool valid_icon_name(const QString& name) {
    bool word_started = false;
    for (const QChar c : name) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            word_started = true;
        else if (c == u'-' && word_started)
            word_started = false;
        else
            return false;
    }
    return word_started;
}

QSize target_size(const QSize& requested, const QSize& natural) {
    const int w = requested.width(), h = requested.height();
    if (w > 0 && h > 0) return natural.scaled(requested, Qt::KeepAspectRatio);
    if (w > 0) return QSize(w, qMax(1, w * natural.height() / qMax(1, natural.width())));
    if (h > 0) return QSize(qMax(1, h * natural.width() / qMax(1, natural.height())), h);
    return natural;
}

// The SVG file drawn fitted into the requested size; a null image for a file
// that is not a valid SVG.
QImage draw_svg(const QString& file, const QSize& requested) {
    QSvgRenderer svg(file);
    if (!svg.isValid()) return {};
    QImage image(target_size(requested, svg.defaultSize()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

}  // namespace

QImage render_icon(const QString& id, const QSize& requested) {
    const qsizetype mark = id.indexOf(QLatin1Char('?'));
    const QString name = mark < 0 ? id : id.left(mark);
    if (!valid_icon_name(name)) return {};
    QImage image = draw_svg(QStringLiteral(":/Pivomark/assets/icons/%1.svg").arg(name), requested);
    if (image.isNull() || mark < 0) return image;

    const QString tint = QUrlQuery(id.mid(mark + 1)).queryItemValue(QStringLiteral("c"));
    bool ok = false;
    const uint argb = tint.toUInt(&ok, 16);
    if (ok && tint.size() == 8) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor::fromRgba(argb));
    }
    return image;
}

QImage render_brand_mark(const QString& name, const QSize& requested) {
    if (!valid_icon_name(name)) return {};
    // Read as a PNG and nothing else: Qt's own PNG reader, with no plugin
    // asked whether it knows the file better.
    QImageReader reader(QStringLiteral(":/Pivomark/assets/logos/brand/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull()) return {};
    const QSize size = target_size(requested, picture.size());
    if (size.width() >= picture.width() || size.height() >= picture.height()) return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    QImage image = render_(id, requested);
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
