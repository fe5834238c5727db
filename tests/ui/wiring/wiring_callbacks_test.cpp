// Start-up connects every callback of the window to one handler.
#include <QClipboard>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <gtest/gtest.h>

#include "ui/window/app_window.h"
#include "app/handler_context.h"
#include "ui/window/ui_state.h"
#include "ui/wiring/wiring.h"

using namespace pm;

namespace {
// Reads QObject's protected connection check through a member pointer, which
// calls it on the object as it is (no cast to a type it is not).
struct ConnectionPeek : QObject {
    static bool connected(const QObject* o, const QMetaMethod& m) {
        bool (QObject::*check)(const QMetaMethod&) const = &ConnectionPeek::isSignalConnected;
        return (o->*check)(m);
    }
};
}  // namespace

TEST(Wiring, EveryCallbackHasItsHandler) {
    AppWindow window(nullptr, UiState::instance());
    wire_window_callbacks(window, make_handler_context("https://example.test/api/v1", ApiContext{}));
    const QMetaObject* mo = UiState::instance()->metaObject();
    // A property's change signal is no callback, whatever the callback's name.
    QSet<int> notifiers;
    for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p) notifiers.insert(mo->property(p).notifySignalIndex());
    int callbacks = 0;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal || notifiers.contains(i)) continue;
        ++callbacks;
        EXPECT_TRUE(ConnectionPeek::connected(UiState::instance(), m)) << m.name().constData();
    }
    EXPECT_EQ(callbacks, 153);
}

TEST(Wiring, SettingsHandlersChangeTheWindowAndThePreferences) {
    AppWindow window(nullptr, UiState::instance());
    wire_window_callbacks(window, make_handler_context("https://example.test/api/v1", ApiContext{}));
    UiState& ui = window.ui();
    ui.set_dark(false);
    emit ui.toggle_theme();
    EXPECT_TRUE(ui.dark());
    emit ui.set_compact_mode(true);
    EXPECT_TRUE(ui.compact());

    ui.set_sound_muted(true);
    emit ui.set_music_volume(2.5);
    EXPECT_FLOAT_EQ(ui.sound_volume(), 1.0f);
    EXPECT_FALSE(ui.sound_muted()) << "a volume above 0 turns the sound back on";
    emit ui.set_music_volume(-1);
    EXPECT_FLOAT_EQ(ui.sound_volume(), 0.0f);

    emit ui.show_copied_toast();
    EXPECT_TRUE(ui.toast_visible());
    EXPECT_EQ(ui.toast_kind(), "success");
}

// A copy asked by a screen (a support message's or the tracking script's
// "Copier", or a block of an assistant answer) puts the text on the
// clipboard as given, its outer blanks and line feeds included, and says so
// in the toast of its kind.
TEST(Wiring, ACopyTellsTheUser) {
    AppWindow window(nullptr, UiState::instance());
    wire_window_callbacks(window, make_handler_context("https://example.test/api/v1", ApiContext{}));
    UiState& ui = window.ui();
    const struct {
        void (UiState::*callback)(QString);
        const char* text;
        const char* copied;
        const char* toast;
    } cases[] = {
        {&UiState::copy_text, "  Bonjour,\nvotre site est en ligne.\n", "  Bonjour,\nvotre site est en ligne.\n",
         "Texte copié : collez-le avec Ctrl+V."},
        {&UiState::copy_text, "<script src=\"https://a.fr/t.js\"></script>", "<script src=\"https://a.fr/t.js\"></script>",
         "Texte copié : collez-le avec Ctrl+V."},
        {&UiState::copy_text, "", "", "Texte copié : collez-le avec Ctrl+V."},
        {&UiState::copy_block, "Boulangerie Martin à Lyon", "Boulangerie Martin à Lyon", "Copié dans le presse-papiers."},
        {&UiState::copy_block, "\tcolonne\n", "\tcolonne\n", "Copié dans le presse-papiers."},
    };
    for (const auto& c : cases) {
        ui.set_toast_visible(false);
        ui.set_toast_text("");
        emit (ui.*c.callback)(QString::fromUtf8(c.text));
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied) << c.text;
        EXPECT_TRUE(ui.toast_visible()) << c.text;
        EXPECT_EQ(ui.toast_text(), c.toast) << c.text;
        EXPECT_EQ(ui.toast_kind(), "success") << c.text;
    }
}
