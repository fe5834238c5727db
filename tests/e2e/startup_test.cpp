// The program as a user's desktop starts it: first log line, login screen
// self-test, discovery mode, exit statuses.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>

#include "run_support.h"

using namespace pm::test;
using namespace std::chrono_literals;

TEST(Startup, LoginScreenSelfTestAndLog) {
    TempHome home;
    auto r = run_program({"--uitest", "--uitest-forget-session", "\xff\xfe"}, home.env(), 30s,
                         home.path() + "/pm-uitest-autologin.txt");
    std::string report = slurp(home.path() + "/pm-uitest-autologin.txt");
    EXPECT_EQ(report.rfind("UITEST OK: écran de connexion affiché sans connexion automatique", 0), 0u) << report;
    EXPECT_NE(report.find("capture enregistrée"), std::string::npos) << report;
    EXPECT_EQ(slurp(home.path() + "/pm-uitest-autologin.png").substr(1, 3), "PNG");

    std::string log = read_day_log(home.config());
    std::regex first(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC \[INFO\] démarrage Pivomark 14\.0\.6 \(linux\)\n)");
    EXPECT_TRUE(std::regex_search(log, first)) << log;
    EXPECT_NE(log.find("[WARN] argument 3 ignoré : texte non UTF-8"), std::string::npos) << log;
    EXPECT_NE(log.find("[INFO] UITEST OK"), std::string::npos);
}

TEST(Startup, FirstFrameThenNormalExit) {
    TempHome home;
    auto env = home.env();
    env["PM_STARTUP_PROBE"] = "1";
    auto r = run_program({"--demo", "--size", "1024x680"}, env, 30s);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("first-frame"), std::string::npos);
    // The dashboard's answer is stamped as it arrives, before the frame that shows it.
    EXPECT_LT(r.out.find("dashboard-reply "), r.out.find("first-frame")) << r.out;
    std::string log = read_day_log(home.config());
    EXPECT_NE(log.find("mode découverte: démarrage"), std::string::npos) << log;
}

// The login screen's first frame loads what that screen draws and no more:
// its one picture, the app logo, is drawn from its SVG by the program, so no
// image-format plugin is loaded; its patches of light are painted items, so
// Qt Quick Shapes is not; Window and Screen come from QtQuick itself.
TEST(Startup, LoginFirstFrameLoadsNoImagePluginShapesOrWindowModule) {
    TempHome home;
    auto env = home.env();
    env["PM_STARTUP_PROBE"] = "1";
    auto r = run_program({"--lang", "en"}, env, 30s);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const size_t at = r.out.find("shared-objects ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string loaded = r.out.substr(at, r.out.find('\n', at) - at);
    EXPECT_NE(loaded.find("libQt6Quick.so"), std::string::npos) << loaded;
    for (const char* absent : {"/imageformats/", "libQt6QuickShapes", "quickwindowplugin"})
        EXPECT_EQ(loaded.find(absent), std::string::npos) << absent << " in " << loaded;
}

TEST(Startup, NoUsablePlatformIsAnErrorNotACrash) {
    TempHome home;
    auto env = home.env();
    env["QT_QPA_PLATFORM"] = "nosuchplatform";
    auto r = run_program({}, env, 30s);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("Error: "), std::string::npos) << r.err;
}

TEST(Startup, ANewVersionFailingBeforeItsWindowIsCounted) {
    TempHome home;
    const std::string folder = home.path() + "/data/Pivomark";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/update_pending.json") << R"({"version":"14.0.6","tries":1})";
    auto env = home.env();
    env["QT_QPA_PLATFORM"] = "nosuchplatform";
    auto r = run_program({}, env, 30s);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(slurp(folder + "/update_pending.json"), R"({"tries":2,"version":"14.0.6"})");
}
