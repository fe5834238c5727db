#include "ui/pictures/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace pm {
namespace {

QByteArray qt_format_name(PictureFormat format) {
    switch (format) {
    case PictureFormat::png: return QByteArrayLiteral("png");
    case PictureFormat::jpeg: return QByteArrayLiteral("jpeg");
    case PictureFormat::gif: return QByteArrayLiteral("gif");
    case PictureFormat::webp: return QByteArrayLiteral("webp");
    }
    return {};
}

}  // namespace

// Downloaded bytes reach only the reader of the format they announce, never
// whichever installed plugin would take them.
std::optional<CachedImage> decode_with_qt(std::string_view bytes) {
    const std::optional<PictureFormat> format = readable_picture_format(bytes);
    if (!format) return std::nullopt;
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qt_format_name(*format));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Qt's own reading of the size is what its reader allocates for.
    if (size.isEmpty() || !within_picture_pixels({static_cast<std::uint32_t>(size.width()),
                                                  static_cast<std::uint32_t>(size.height())}))
        return std::nullopt;
    // Read at the size the picture is shown at: the reader then never holds
    // a large one whole. Its size, and the size asked of it, are the stored
    // picture's, turned a quarter when the file says it is shown upright.
    const bool turned = (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    const QSize upright = turned ? size.transposed() : size;
    const PictureSize fitted =
        capture_display_size(static_cast<std::uint32_t>(upright.width()), static_cast<std::uint32_t>(upright.height()));
    if (fitted.width != static_cast<std::uint32_t>(upright.width())) {
        const QSize asked(static_cast<int>(fitted.width), static_cast<int>(fitted.height));
        reader.setScaledSize(turned ? asked.transposed() : asked);
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    // Whatever the reader made of the size asked, what is kept is no wider.
    const PictureSize shown = capture_display_size(static_cast<std::uint32_t>(image.width()),
                                                   static_cast<std::uint32_t>(image.height()));
    if (shown.width != static_cast<std::uint32_t>(image.width()))
        image = image.scaled(static_cast<int>(shown.width), static_cast<int>(shown.height), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_RGBA8888);
    CachedImage out;
    out.width = static_cast<std::uint32_t>(image.width());
    out.height = static_cast<std::uint32_t>(image.height());
    auto pixels = std::make_shared<std::vector<std::uint8_t>>();
    pixels->reserve(std::size_t{out.width} * out.height * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = image.constScanLine(y);
        pixels->insert(pixels->end(), row, row + std::size_t{out.width} * 4);
    }
    out.pixels = std::move(pixels);
    return out;
}

}  // namespace pm
