#include "ui/pictures/icon_provider.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

#include <map>
#include <memory>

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

QMutex& svg_lock() {
    static QMutex lock;
    return lock;
}

// The file's drawing, parsed once: one icon is drawn in several colours and
// sizes, and parsing is about half of drawing a small icon. An invalid one
// for a file that is not a valid SVG. Only under svg_lock, as a picture may
// be asked for from a loading thread.
QSvgRenderer& parsed_svg(const QString& file) {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> parsed;
    std::unique_ptr<QSvgRenderer>& svg = parsed[file];
    if (!svg) svg = std::make_unique<QSvgRenderer>(file);
    return *svg;
}

// The SVG file drawn fitted into the requested size; a null image for a file
// that is not a valid SVG.
QImage draw_svg(const QString& file, const QSize& requested) {
    const QMutexLocker locker(&svg_lock());
    QSvgRenderer& svg = parsed_svg(file);
    if (!svg.isValid()) return {};
    QImage image(fitted_size(requested, svg.defaultSize()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

QString icon_file(const QString& name) { return QStringLiteral(":/Pivomark/assets/icons/%1.svg").arg(name); }

QString brand_file(const QString& name) { return QStringLiteral(":/Pivomark/assets/logos/brand/%1.png").arg(name); }

// A brand picture read as a PNG and nothing else: Qt's own PNG reader, with
// no plugin asked whether it knows the file better.
QImage read_png(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize svg_size(const QString& file) {
    const QMutexLocker locker(&svg_lock());
    const QSvgRenderer& svg = parsed_svg(file);
    return svg.isValid() ? svg.defaultSize() : QSize();
}

// A picture file's size from its header, read by the reader its name
// gives; an SVG's from its own size.
QSize picture_file_size(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QByteArray format = dot < 0 ? QByteArray() : file.mid(dot + 1).toLower().toLatin1();
    if (format == "svg") return svg_size(file);
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// The file an artwork's address draws, empty for one this provider does not
// know; an icon's colour and size (after "?") do not change its file.
QString artwork_file(const QString& source) {
    static const QString icon_scheme = QStringLiteral("image://icon/"), brand_scheme = QStringLiteral("image://brand/"),
                         resource_scheme = QStringLiteral("qrc:/");
    if (source.startsWith(icon_scheme)) {
        const QString id = source.mid(icon_scheme.size());
        const QString name = id.left(id.indexOf(QLatin1Char('?')));
        return valid_icon_name(name) ? icon_file(name) : QString();
    }
    if (source.startsWith(brand_scheme)) {
        const QString name = source.mid(brand_scheme.size());
        return valid_icon_name(name) ? brand_file(name) : QString();
    }
    if (source.startsWith(resource_scheme)) return source.mid(3);
    return {};
}

}  // namespace

QSize artwork_size(const QString& source) {
    // Read once per file: the same icon in another colour is the same file.
    static QHash<QString, QSize> known;
    const QString file = artwork_file(source);
    if (file.isEmpty()) return QSize(0, 0);
    const auto found = known.constFind(file);
    if (found != known.constEnd()) return *found;
    const QSize size = picture_file_size(file);
    return *known.insert(file, size.isValid() ? size : QSize(0, 0));
}

QImage render_icon(const QString& id, const QSize& requested) {
    const qsizetype mark = id.indexOf(QLatin1Char('?'));
    const QString name = mark < 0 ? id : id.left(mark);
    if (!valid_icon_name(name)) return {};
    QImage image = draw_svg(icon_file(name), requested);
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

QImage read_brand_mark(const QString& name) {
    if (!valid_icon_name(name)) return {};
    return read_png(brand_file(name));
}

QImage render_brand_mark(const QString& name, const QSize& requested) {
    if (!valid_icon_name(name)) return {};
    // Already shrunk by the build for this size: read as it is, without
    // decoding the full picture first.
    if (requested.width() > 0 && requested.height() > 0) {
        const QString shrunk = brand_file(shrunk_brand_name(name, requested));
        if (QFile::exists(shrunk)) return read_png(shrunk);
    }
    return fit_brand_mark(read_brand_mark(name), requested);
}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
    QImage image = render_(id, requested);
    if (size) *size = image.size();
    return image;
}

}  // namespace pm
