// The stored pictures of messages: "image://picture/ADDRESS" (the address
// percent-encoded) draws the picture the memory store holds for it, a null
// image when it holds none. Nothing is downloaded from here.
#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace pm {

class PictureImageProvider : public QQuickImageProvider {
public:
    PictureImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace pm
