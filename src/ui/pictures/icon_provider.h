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
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace pm {

// The picture for an id "NAME" or "NAME?c=AARRGGBB"; a null image for an
// unknown or malformed name. The artwork is fitted into the requested size
// keeping its aspect ratio; an invalid size gives its own (24 × 24).
QImage render_icon(const QString& id, const QSize& requested);

// The picture for a name "NAME", shrunk to fit the requested size keeping
// its aspect ratio, never enlarged: a larger or invalid size gives its own
// pixels. A null image for an unknown or malformed name.
QImage render_brand_mark(const QString& name, const QSize& requested);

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
