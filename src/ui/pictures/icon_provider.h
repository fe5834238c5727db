// The tinted icons of the UI: "image://icon/NAME?c=AARRGGBB" draws the SVG
// assets/icons/NAME.svg fitted into the requested size, every pixel in the colour
// (keeping the artwork's alpha). Without "c" the artwork keeps its own
// black. Rendering goes through QSvgRenderer into a QImage, so it works on
// the software renderer too. "image://brand/NAME" gives the PNG picture
// assets/logos/brand/NAME.png in its own colours, read by Qt's built-in PNG
// reader: Qt Quick's own path for a picture file would first load every
// image-format plugin Qt has, which the login screen, whose one picture is
// the app logo, has no use for.
#pragma once

#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/pictures/fit_picture.h"

namespace pm {

// The picture for an id "NAME" or "NAME?c=AARRGGBB"; a null image for an
// unknown or malformed name. The artwork is fitted into the requested size
// keeping its aspect ratio; an invalid size gives its own (24 × 24).
QImage render_icon(const QString& id, const QSize& requested);

// The picture for a name "NAME", shrunk to fit the requested size keeping
// its aspect ratio, never enlarged: a larger or invalid size gives its own
// pixels. A null image for an unknown or malformed name.
// A size the build has shrunk the picture to beforehand (shrunk_brand_name,
// exactly fit_brand_mark's picture) is read from that file instead.
QImage render_brand_mark(const QString& name, const QSize& requested);
// The two halves of render_brand_mark, for a mark wanted at several sizes:
// the picture at its own pixels (a null image for an unknown or malformed
// name), and that picture fitted as render_brand_mark fits it
// (fit_brand_mark, ui/pictures/fit_picture.h).
QImage read_brand_mark(const QString& name);

// The size of a source's artwork as a picture item shows it with no size
// asked: a line icon's drawing ("image://icon/NAME", its colour aside), a
// brand mark's pixels ("image://brand/NAME") or an embedded picture's
// ("qrc:/..."); an empty size for no source, an unknown one or any other
// kind. Read from the SVG's own size or the picture file's header, never
// drawn, and kept per source.
QSize artwork_size(const QString& source);

// `Artwork.size(source)`: `artwork_size` for QML.
class Artwork : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Artwork(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QSize size(const QString& source) const { return artwork_size(source); }
};

// Answers with one of the two drawings above.
class IconImageProvider : public QQuickImageProvider {
public:
    using Render = QImage (*)(const QString&, const QSize&);
    explicit IconImageProvider(Render render = render_icon)
        : QQuickImageProvider(QQuickImageProvider::Image), render_(render) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

private:
    Render render_;
};

}  // namespace pm
