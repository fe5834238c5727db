// One QGuiApplication for the whole test program (offscreen platform, or
// the X display when the run asks for xcb).
#include <QGuiApplication>

#include "ui/pictures/pictures_results.h"
#include "ui/window/qml_modules.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "ui_tests";
        static char* argv[] = {name, nullptr};
        // The web view's window tests ask for the X display (under Xvfb).
        if (qgetenv("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
        // Handlers save preferences and logs: keep them in a private folder.
        static char folder[] = "/tmp/pm-ui-tests-XXXXXX";
        if (mkdtemp(folder)) {
            setenv("XDG_CONFIG_HOME", (std::string(folder) + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (std::string(folder) + "/data").c_str(), 1);
            setenv("XDG_CACHE_HOME", (std::string(folder) + "/cache").c_str(), 1);
        }
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        // A worker a test left decoding runs the application's image code.
        pm::end_picture_decoding();
        delete app_;
        app_ = nullptr;
    }

private:
    QGuiApplication* app_ = nullptr;
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
