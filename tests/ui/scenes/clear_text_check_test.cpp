// The walk that tells whether a window's texts are clear to read, on small
// screens made for it: what it must report, and the layouts it must let
// pass (texts a view scrolls away, a dialog over the page, lines set a fixed
// height apart).
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <cctype>
#include <memory>
#include <string>

#include "clear_text_support.h"

namespace {

struct ClearCase {
    const char* what;
    const char* qml;    // the items inside a 400 x 300 window
    const char* fault;  // the start of the one fault reported; empty: none
};

void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.what; }

const ClearCase CASES[] = {
    {"two labels over each other",
     "Text { text: 'Visites du jour' } Text { x: 20; y: 4; text: 'Pages vues' }", "over another text"},
    {"two labels side by side", "Text { text: 'Visites' } Text { x: 120; text: 'Pages vues' }", ""},
    {"a label running out of its bordered box",
     "Rectangle { width: 60; height: 30; border.width: 1; color: 'transparent'; Text { text: 'Historique des tâches' } }",
     "past its card by"},
    {"a label running out of a box drawn under it",
     "Item { width: 60; height: 30; Rectangle { anchors.fill: parent; color: '#EEF' } Text { text: 'Historique des tâches' } }",
     "past its card by"},
    {"a label cut by a clip that does not scroll",
     "Item { width: 60; height: 30; clip: true; Text { text: 'Historique des tâches' } }", "clipped by"},
    {"a label past the window", "Text { x: 340; text: 'Historique des tâches' }", "past the window by"},
    {"a label a view scrolls sideways to",
     "Flickable { width: 400; height: 40; contentWidth: 900; clip: true; Text { x: 340; text: 'Historique des tâches' } }",
     ""},
    // The list scrolls the label under the fixed one out of view.
    {"a label scrolled out of its list under a fixed label",
     "Flickable { y: 40; width: 400; height: 100; contentHeight: 400; contentY: 60; clip: true;"
     "  Text { y: 10; text: 'Visites du jour' } }"
     "Text { y: 0; text: 'Statistiques' }",
     ""},
    {"two labels over each other in a list, scrolled out of view",
     "Flickable { width: 400; height: 100; contentHeight: 400; clip: true;"
     "  Text { y: 200; text: 'Visites du jour' } Text { x: 20; y: 204; text: 'Pages vues' } }",
     "over another text"},
    {"a dialog over the page",
     "Text { text: 'Visites du jour' } Item { objectName: 'layer_dialog'; width: 400; height: 300;"
     "  Text { x: 10; y: 2; text: 'Supprimer le site ?' } }",
     ""},
    // Two lines 23 px apart, then the line under them: the content height
    // counts each line at its natural height, but nothing meets.
    {"two lines set a fixed height apart above another line",
     "Column { width: 150; spacing: 2;"
     "  Text { width: 150; font.pixelSize: 22; font.bold: true; wrapMode: Text.Wrap; maximumLineCount: 2;"
     "         elide: Text.ElideRight; text: 'Générateur de Sitemap';"
     "         lineHeightMode: lineCount > 1 ? Text.FixedHeight : Text.ProportionalHeight;"
     "         lineHeight: lineCount > 1 ? 23 : 1 }"
     "  Text { font.pixelSize: 12; text: 'Générez un fichier sitemap.xml' } }",
     ""},
};

class ClearTextCheck : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearTextCheck, ReportsWhatIsNotClear) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(400, 300);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nItem { width: 400; height: 300; ") + GetParam().qml + " }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(made.get());
    root->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const ClearTexts found = unclear_texts(window.contentItem());
    if (std::string_view(GetParam().fault).empty()) {
        EXPECT_TRUE(found.faults.empty()) << found.faults.front();
    } else {
        ASSERT_EQ(found.faults.size(), 1u) << (found.faults.empty() ? "none" : found.faults.back());
        EXPECT_TRUE(found.faults.front().starts_with(GetParam().fault)) << found.faults.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ClearTextCheck, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
