#include "ui/window/ui_resources.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <future>
#include <stdexcept>
#include <system_error>

#include "ui/pictures/flag_provider.h"
#include "ui/pictures/icon_provider.h"
#include "ui/pictures/picture_provider.h"
#include "ui/pictures/shot_provider.h"
#include "text/font_families.h"

namespace pm {

namespace {

// No value until the reading is started; a future of std::async waits for
// its thread when it goes, so the thread never outlives it.
std::future<void>& font_config_read() {
    static std::future<void> read;
    return read;
}

void wait_for_font_config() {
    if (font_config_read().valid()) font_config_read().wait();
}

void register_fonts() {
    static const bool done = [] {
        wait_for_font_config();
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

void start_font_config_load() {
    if (font_config_read().valid()) return;
    // Fontconfig as Qt's font database has it loaded, looked up rather than
    // linked: a Qt that draws its fonts without it leaves nothing to read.
    const auto init = reinterpret_cast<decltype(&FcInit)>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return;
    try {
        // A configuration that cannot be read is not reported here: Qt
        // reads it again at its first font and says what fails then.
        font_config_read() = std::async(std::launch::async, [init] { init(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself.
    }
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
