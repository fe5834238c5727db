// The tinted icons of the UI: "image://icon/NAME?c=AARRGGBB" draws the SVG
// assets/icons/NAME.svg fitted into the requested size, every pixel in the colour
// (keeping the artwork's alpha). Without "c" the artwork keeps its own
// black. Rendering goes through QSvgRenderer into a QImage, so it works on
// the software renderer too.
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

class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace pm
