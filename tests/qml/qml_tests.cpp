// Qt Quick tests of the UI components: tests/qml/tst_*.qml.
#include <QQmlContext>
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
    // A private folder of this run: the preferences, and the pictures the
    // tests save to be looked at unless PM_SCREENSHOT_DIR names a folder.
    void applicationAvailable() {
        if (mkdtemp(folder_)) setenv("XDG_CONFIG_HOME", folder_, 1);
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        pm::install_ui_resources(*engine);
        const QString pictures = qEnvironmentVariableIsSet("PM_SCREENSHOT_DIR")
                                     ? qEnvironmentVariable("PM_SCREENSHOT_DIR")
                                     : QString::fromLocal8Bit(folder_);
        engine->rootContext()->setContextProperty(QStringLiteral("picturesFolder"), pictures);
    }

private:
    char folder_[32] = "/tmp/pm-qml-tests-XXXXXX";
};

QUICK_TEST_MAIN_WITH_SETUP(pivomark, Setup)

#include "qml_tests.moc"
