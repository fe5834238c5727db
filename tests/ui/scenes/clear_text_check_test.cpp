// The walk that tells whether a window's texts are clear to read, on small
// screens made for it: what it must report, and the layouts it must let
// pass (texts a view scrolls away, a dialog over the page, lines set a fixed
// height apart); the side menu held at its start; and program screens no
// discovery scene shows, walked in every language.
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
#include "ui/window/ui_resources.h"
#include "ui/window/ui_state.h"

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
    {"a selectable text running out of its bordered box",
     "Rectangle { width: 60; height: 30; border.width: 1; color: 'transparent';"
     "  TextEdit { readOnly: true; text: 'Historique des tâches' } }",
     "past its card by"},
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

// A small screen of `qml` in a 400 x 300 window, shown.
struct SmallScreen {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> made;

    std::string show(const std::string& qml) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        window.resize(400, 300);
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nItem { width: 400; height: 300; ") + qml.c_str() + " }", QUrl());
        made.reset(component.create());
        if (!made) return component.errorString().toStdString();
        qobject_cast<QQuickItem*>(made.get())->setParentItem(window.contentItem());
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? "" : "the window is not shown";
    }
};

// The faults found hold none when `fault` is empty, else one that starts
// with it.
void expect_one_fault(const std::vector<std::string>& faults, std::string_view fault) {
    if (fault.empty()) {
        EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.back());
        EXPECT_TRUE(faults.front().starts_with(fault)) << faults.front();
    }
}

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

class ClearTextCheck : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearTextCheck, ReportsWhatIsNotClear) {
    SmallScreen screen;
    const std::string problem = screen.show(GetParam().qml);
    ASSERT_TRUE(problem.empty()) << problem;
    expect_one_fault(unclear_texts(screen.window.contentItem()).faults, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClearTextCheck, ::testing::ValuesIn(CASES), case_name<ClearCase>);

// A side menu of three 30 px entries in a 100 px view, and whether the
// page beside it is scrolled on purpose.
struct StartCase {
    const char* what;
    std::string qml;
    bool page_scrolled;
    const char* fault;  // the start of the one fault reported; empty: none
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.what; }

// The menu scrolled by `scroll` px, its entries placed `top` px down its
// content.
std::string menu(int scroll, int top) {
    return "Flickable { objectName: 'menu_scroll'; width: 200; height: 100; contentHeight: 200; clip: true;"
           "  contentY: " + std::to_string(scroll) + ";"
           "  Column { objectName: 'menu_entries'; y: " + std::to_string(top) + "; width: 200;"
           "    Rectangle { width: 200; height: 30 } Rectangle { width: 200; height: 30 }"
           "    Rectangle { width: 200; height: 30 } } }";
}

const StartCase START_CASES[] = {
    {"a side menu at its start", menu(0, 0), false, ""},
    {"a side menu scrolled down", menu(20, 20), false, "the side menu is scrolled by 20 px"},
    {"a side menu scrolled down beside a page scrolled on purpose", menu(20, 20), true,
     "the side menu is scrolled by 20 px"},
    {"a side menu whose first entry is half cut", menu(0, -15), false,
     "the side menu's first entry is cut by 15 px"},
};

class StartCheck : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartCheck, ReportsAMenuNotAtItsStart) {
    SmallScreen screen;
    const std::string problem = screen.show(GetParam().qml);
    ASSERT_TRUE(problem.empty()) << problem;
    expect_one_fault(not_at_start(screen.window.contentItem(), false, GetParam().page_scrolled), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartCheck, ::testing::ValuesIn(START_CASES), case_name<StartCase>);

// A visitor path with both its chips, in each language: no discovery
// scene shows one (the sample statistics carry no paths), so the tour
// cannot walk it.
TEST(ProgramScreens, AVisitorPathsChipsHoldTheirText) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    UiState& ui = *UiState::instance();
    const QString lang_before = ui.ui_lang();
    for (const char* lang : {"fr", "en", "de", "es", "it", "pt", "ja", "he"}) {
        ui.set_ui_lang(QString::fromLatin1(lang));
        ui.set_right_to_left(std::string_view(lang) == "he");
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        pm::install_ui_resources(engine);
        QQuickWindow window;
        window.resize(400, 120);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pivomark\n"
                          "VisitorPathRow { x: 20; y: 20; width: 360; row: ({ title: '/ > /tarifs > /contact',"
                          " subtitle: '09:14', figure: '3', ia: true, contact: true }) }\n",
                          QUrl("qrc:/visitor_path_chips.qml"));
        std::unique_ptr<QObject> made(component.create());
        ASSERT_TRUE(made) << component.errorString().toStdString();
        qobject_cast<QQuickItem*>(made.get())->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window) && wait_until_at_rest(&window)) << lang;
        for (const std::string& fault : unclear_texts(window.contentItem()).faults) ADD_FAILURE() << lang << ": " << fault;
    }
    ui.set_ui_lang(lang_before);
    ui.set_right_to_left(false);
}

}  // namespace
