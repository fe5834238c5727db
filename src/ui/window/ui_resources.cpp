#include "ui/window/ui_resources.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <stdexcept>

#include "ui/pictures/flag_provider.h"
#include "ui/pictures/icon_provider.h"
#include "ui/pictures/picture_provider.h"
#include "ui/pictures/shot_provider.h"
#include "text/font_families.h"

namespace pm {

namespace {

// The weights of the upright faces the system itself has of `family`.
QList<int> system_weights(const QString& family) {
    QList<int> weights;
    for (const QString& style : QFontDatabase::styles(family))
        if (!QFontDatabase::italic(family, style)) weights << QFontDatabase::weight(family, style);
    return weights;
}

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
        QGuiApplication::setFont(font);
        return true;
    }();
    (void)done;
}

}  // namespace

QStringList embedded_faces_to_register(const QStringList& files, const QList<int>& system_weights) {
    static const QHash<QString, int> weight_of = {
        {QStringLiteral("Regular"), QFont::Normal},
        {QStringLiteral("Medium"), QFont::Medium},
        {QStringLiteral("SemiBold"), QFont::DemiBold},
        {QStringLiteral("Bold"), QFont::Bold},
    };
    QStringList wanted;
    for (const QString& file : files) {
        const QString word = file.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0);
        const auto weight = weight_of.constFind(word);
        if (weight == weight_of.constEnd() || !system_weights.contains(*weight)) wanted << file;
    }
    return wanted;
}

void register_embedded_faces(const QString& folder) {
    const QDir fonts(folder);
    // The folder holds the Inter faces only (no name filter: that would be a
    // regular expression to compile before the first frame).
    const QStringList embedded = fonts.entryList(QDir::Files);
    for (const QString& file : embedded_faces_to_register(embedded, system_weights(QStringLiteral("Inter"))))
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0)
            throw std::runtime_error("police intégrée impossible à enregistrer : " + fonts.filePath(file).toStdString());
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
