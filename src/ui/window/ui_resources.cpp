#include "ui/window/ui_resources.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

#include "ui/window/icon_provider.h"
#include "ui/window/picture_provider.h"
#include "ui/window/shot_provider.h"
#include "text/font_families.h"

namespace pm {

namespace {

void register_fonts() {
    static const bool done = [] {
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString& file : fonts.entryList({QStringLiteral("Inter-*.otf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        // By family, in order: Inter for Latin, then the Hebrew and Japanese
        // faces, then the colour emoji font (Inter has no emoji), never
        // whatever fallback a machine happens to have.
        QStringList families;
        for (std::string_view family : TEXT_FONT_FAMILIES)
            families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        families << QStringLiteral("Noto Color Emoji");
        QFont font = QGuiApplication::font();
        font.setFamilies(families);
        QGuiApplication::setFont(font);
        return true;
    }();
    (void)done;
}

}  // namespace

void install_ui_resources(QQmlEngine& engine) {
    if (!engine.imageProvider(QStringLiteral("icon"))) engine.addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    if (!engine.imageProvider(QStringLiteral("picture")))
        engine.addImageProvider(QStringLiteral("picture"), new PictureImageProvider);
    if (!engine.imageProvider(QStringLiteral("shot"))) engine.addImageProvider(QStringLiteral("shot"), new ShotImageProvider);
    register_fonts();
}

}  // namespace pm
