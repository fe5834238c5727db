#include "ui/window/ui_resources.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

#include "ui/window/icon_provider.h"
#include "ui/window/picture_provider.h"
#include "ui/window/shot_provider.h"

namespace pm {

namespace {

void register_fonts() {
    static const bool done = [] {
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString& file : fonts.entryList({QStringLiteral("Inter-*.otf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        // Emoji, which Inter lacks, come from the colour emoji font, asked
        // for by name rather than left to the machine's fallback.
        QFont font = QGuiApplication::font();
        font.setFamilies({QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji")});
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
