// Qt Quick tests of the UI components: tests/qml/tst_*.qml.
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>
#include <cstdlib>
#include <string>

#include "ui/window/qml_modules.h"
#include "ui/window/ui_resources.h"
#include "ui/window/ui_state.h"


class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        static char folder[] = "/tmp/pm-qml-tests-XXXXXX";
        if (mkdtemp(folder)) setenv("XDG_CONFIG_HOME", folder, 1);
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        pm::install_ui_resources(*engine);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(pivomark, Setup)

#include "qml_tests.moc"
