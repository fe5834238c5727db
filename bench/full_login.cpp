// The start-up benchmark's full anchor: every element the login screen
// shows, drawn by one QML file compiled ahead of time into this program as
// the program's own QML is, with Qt Quick alone. Prints "first-frame" at its
// first frame and quits, as startup_empty_window does.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "first_frame.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty(QStringLiteral("icon_folder"), QStringLiteral(PM_ICON_FOLDER));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/PmFullLogin/bench/full_login/FullLogin.qml")));
    return run_to_first_frame(component);
}
