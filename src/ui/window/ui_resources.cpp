#include "ui/window/ui_resources.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>
#include <stdexcept>

#include "ui/pictures/flag_provider.h"
#include "ui/pictures/icon_provider.h"
#include "ui/pictures/picture_provider.h"
#include "ui/pictures/shot_provider.h"
#include "text/font_families.h"

namespace pm {

namespace {

void register_fonts() {
    static const bool done = [] {
        register_embedded_faces(QStringLiteral(":/fonts"));
        // By family, in order: Inter for Latin, then the Hebrew and Japanese
        // faces, then the colour emoji font (Inter has no emoji), never
        // whatever fallback a machine happens to have.
        QStringList families;
        for (std::string_view family : TEXT_FONT_FAMILIES)
            families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        families << QStringLiteral("Noto Color Emoji");
        QFont font = QGuiApplication::font();
        font.setFamilies(families);
        // 13.5 px at 96 dpi, the size of every text that sets none. Qt's
        // font engine draws whole pixels only, so this comes out at 14 px.
        font.setPointSizeF(13.5 * 72 / 96);
        QGuiApplication::setFont(font);
        return true;
    }();
    (void)done;
}

}  // namespace

QList<int> register_embedded_faces(const QString& folder) {
    const QDir fonts(folder);
    // The folder holds the Inter faces only (no name filter: that would be a
    // regular expression to compile before the first frame).
    QList<int> ids;
    for (const QString& file : fonts.entryList(QDir::Files)) {
        // A face compiled in uncompressed is read where it lies: registering
        // it by its name would copy the whole file onto the heap and touch
        // every page of it before the first frame.
        const QResource compiled(fonts.filePath(file));
        const int id = compiled.isValid() && compiled.compressionAlgorithm() == QResource::NoCompression
                           ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                 reinterpret_cast<const char*>(compiled.data()), compiled.size()))
                           : QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id < 0) throw std::runtime_error("police intégrée impossible à enregistrer : " + fonts.filePath(file).toStdString());
        ids << id;
    }
    return ids;
}

void install_ui_resources(QQmlEngine& engine) {
    if (!engine.imageProvider(QStringLiteral("icon"))) engine.addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    if (!engine.imageProvider(QStringLiteral("brand")))
        engine.addImageProvider(QStringLiteral("brand"), new IconImageProvider(render_brand_mark));
    if (!engine.imageProvider(QStringLiteral("picture")))
        engine.addImageProvider(QStringLiteral("picture"), new PictureImageProvider);
    if (!engine.imageProvider(QStringLiteral("shot"))) engine.addImageProvider(QStringLiteral("shot"), new ShotImageProvider);
    if (!engine.imageProvider(QStringLiteral("flag"))) engine.addImageProvider(QStringLiteral("flag"), new FlagImageProvider);
    register_fonts();
}

}  // namespace pm
