// The URL-scheme handler entry and its registration, the autostart entry
// and the start-at-login switch.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "desktop/autostart.h"
#include "desktop_support.h"
#include "app/fileio.h"
#include "test_support.h"

namespace pm {
namespace {

using test::ScopedEnv;
using test::TempDir;

std::string exec_line(const std::string& entry) {
    size_t at = entry.find("\nExec=");
    return at == std::string::npos ? "" : entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
}

TEST(DesktopEntries, ExactContent) {
    EXPECT_EQ(url_handler_entry("/opt/Pivomark/pivomark"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Pivomark\n"
              "Exec=\"/opt/Pivomark/pivomark\" --open %u\n"
              "NoDisplay=true\n"
              "Terminal=false\n"
              "MimeType=x-scheme-handler/pivomark;\n");
    EXPECT_EQ(autostart_entry("/opt/Pivomark/pivomark"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Pivomark\n"
              "Exec=\"/opt/Pivomark/pivomark\"\n"
              "X-GNOME-Autostart-enabled=true\n"
              "Terminal=false\n");
}

TEST(DesktopEntries, ProgramPathIsQuotedAsTheFormatSays) {
    struct Case {
        std::string path;
        std::optional<std::string> exec;  // the autostart entry's Exec value
    } cases[] = {
        {"/opt/my apps/pivomark", R"("/opt/my apps/pivomark")"},
        {R"(/opt/a"b)", R"("/opt/a\\"b")"},
        {"/opt/$HOME/x", R"("/opt/\\$HOME/x")"},
        {"/opt/a`b", R"("/opt/a\\`b")"},
        {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
        {"/opt/100%/x", R"("/opt/100%%/x")"},
        {"/opt/sûr/ピボ", R"("/opt/sûr/ピボ")"},
        {"/opt/it's;&|<>~*?#()", R"x("/opt/it's;&|<>~*?#()")x"},
        {"/opt/a\nb", std::nullopt},
        {"/opt/a\tb", std::nullopt},
        {"/opt/a\rb", std::nullopt},
        {"/opt/a\x7f", std::nullopt},
        {"/opt/a\xC2\x85", std::nullopt},  // NEXT LINE, a C1 control
        {"/opt/\xFF\xFE", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto autostart = autostart_entry(c.path);
        auto handler = url_handler_entry(c.path);
        ASSERT_EQ(autostart.has_value(), c.exec.has_value()) << c.path;
        ASSERT_EQ(handler.has_value(), c.exec.has_value()) << c.path;
        if (!c.exec) continue;
        EXPECT_EQ(exec_line(*autostart), *c.exec) << c.path;
        EXPECT_EQ(exec_line(*handler), *c.exec + " --open %u") << c.path;
    }
}

TEST(DesktopEntries, ValidateWithDesktopFileValidate) {
    TempDir dir;
    for (const std::string exe : {"/usr/bin/pivomark", R"(/home/a b/100% "sûr" $x`y\z/pivomark)"}) {
        for (const auto& [name, content] :
             {std::pair{"pivomark-url.desktop", url_handler_entry(exe)}, std::pair{"pivomark.desktop", autostart_entry(exe)}}) {
            ASSERT_TRUE(content);
            ASSERT_EQ(write_file_atomic(dir.file(name), *content), std::nullopt);
            test::ToolRun run = test::run_tool({"desktop-file-validate", dir.file(name)});
            EXPECT_EQ(run.status, 0) << name << " " << exe << "\n" << run.output;
            EXPECT_EQ(run.output, "") << name << " " << exe;
        }
    }
}

// A private data folder, program path and PATH whose xdg-mime and
// update-desktop-database write down how they were called.
struct RegistrationFixture : ::testing::Test {
    TempDir dir;
    ScopedEnv data{"XDG_DATA_HOME", dir.file("data")};
    ScopedEnv appimage{"APPIMAGE", dir.file("Mes Logiciels/Pivomark.AppImage")};
    ScopedEnv path{"PATH", dir.file("bin")};

    void SetUp() override {
        ASSERT_EQ(write_file_atomic(dir.file("Mes Logiciels/Pivomark.AppImage"), "ELF"), std::nullopt);
        for (const char* tool : {"xdg-mime", "update-desktop-database"}) {
            std::string script = "#!/bin/sh\necho \"${0##*/} $*\" >> '" + dir.file("calls") + "'\n";
            ASSERT_EQ(write_file_atomic(dir.file(std::string("bin/") + tool), script, 0755), std::nullopt);
        }
    }
    std::string entry_path() const { return dir.file("data/applications/pivomark-url.desktop"); }
    // The commands run since the last call; both run at once, in any order.
    std::multiset<std::string> take_calls() {
        std::istringstream calls(read_file(dir.file("calls")).value_or(""));
        ::unlink(dir.file("calls").c_str());
        std::multiset<std::string> out;
        for (std::string line; std::getline(calls, line);) out.insert(line);
        return out;
    }
    std::multiset<std::string> registered() const {
        return {"xdg-mime default pivomark-url.desktop x-scheme-handler/pivomark",
                "update-desktop-database " + dir.file("data/applications")};
    }
};

TEST_F(RegistrationFixture, WrittenAndRegisteredOnlyWhenTheEntryDiffers) {
    register_url_scheme();
    EXPECT_EQ(read_file(entry_path()), url_handler_entry(dir.file("Mes Logiciels/Pivomark.AppImage")));
    EXPECT_EQ(take_calls(), registered());

    struct stat before {};
    ::stat(entry_path().c_str(), &before);
    register_url_scheme();
    struct stat after {};
    ::stat(entry_path().c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino) << "an equal entry is not rewritten";
    EXPECT_TRUE(take_calls().empty());

    struct Change {
        const char* what;
        std::string content;
    } changes[] = {{"edited by hand", "[Desktop Entry]\nName=Autre\n"}, {"not UTF-8", "[Desktop Entry]\n\xFF\n"}};
    for (const Change& c : changes) {
        ASSERT_EQ(write_file_atomic(entry_path(), c.content), std::nullopt);
        register_url_scheme();
        EXPECT_EQ(read_file(entry_path()), url_handler_entry(dir.file("Mes Logiciels/Pivomark.AppImage"))) << c.what;
        EXPECT_EQ(take_calls(), registered()) << c.what;
    }
}

// What stands where the entry goes may be no file: a FIFO without a writer,
// a link to an endless device. It is set aside at once and the entry
// written in its place.
TEST_F(RegistrationFixture, WhatIsNoEntryFileIsSetAsideAndReplaced) {
    for (const auto& c : test::unusable_files()) {
        ::unlink(entry_path().c_str());
        ASSERT_TRUE(make_dirs(dir.file("data/applications")));
        ASSERT_EQ(c.make(entry_path()), 0) << c.what;
        register_url_scheme();
        EXPECT_EQ(read_file(entry_path()), url_handler_entry(dir.file("Mes Logiciels/Pivomark.AppImage"))) << c.what;
        EXPECT_EQ(take_calls(), registered()) << c.what;
    }
}

TEST_F(RegistrationFixture, FollowsTheProgramWhenItMoves) {
    register_url_scheme();
    take_calls();
    ASSERT_EQ(write_file_atomic(dir.file("ailleurs/Pivomark.AppImage"), "ELF"), std::nullopt);
    {
        ScopedEnv moved("APPIMAGE", dir.file("ailleurs/Pivomark.AppImage"));
        register_url_scheme();
        EXPECT_EQ(read_file(entry_path()), url_handler_entry(dir.file("ailleurs/Pivomark.AppImage")));
        EXPECT_EQ(take_calls(), registered());
    }
    // APPIMAGE names the program even before its file is there.
    {
        ScopedEnv elsewhere("APPIMAGE", dir.file("pas encore/Pivomark.AppImage"));
        register_url_scheme();
        EXPECT_EQ(read_file(entry_path()), url_handler_entry(dir.file("pas encore/Pivomark.AppImage")));
        EXPECT_EQ(take_calls(), registered());
    }
    // An empty APPIMAGE, or one that is not UTF-8, leaves the running
    // executable as the program.
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    {
        const std::string odd = dir.file("pivo\xFFmark.AppImage");
        ASSERT_EQ(write_file_atomic(odd, "ELF"), std::nullopt);
        ScopedEnv not_utf8("APPIMAGE", odd);
        register_url_scheme();
        EXPECT_EQ(read_file(entry_path()), url_handler_entry(self));
        EXPECT_EQ(take_calls(), registered());
    }
    write_file_atomic(entry_path(), "[Desktop Entry]\n");
    ScopedEnv empty("APPIMAGE", "");
    register_url_scheme();
    EXPECT_EQ(read_file(entry_path()), url_handler_entry(self));
    EXPECT_EQ(take_calls(), registered());
}

// The registration says nothing, whatever becomes of the desktop's tools.
TEST_F(RegistrationFixture, MissingToolsAreIgnoredAndTheEntryStays) {
    ScopedEnv nowhere("PATH", dir.file("empty"));
    const size_t before = test::log_count("xdg-mime") + test::log_count("update-desktop-database");
    register_url_scheme();
    EXPECT_EQ(read_file(entry_path()), url_handler_entry(dir.file("Mes Logiciels/Pivomark.AppImage")));
    EXPECT_EQ(test::log_count("xdg-mime") + test::log_count("update-desktop-database"), before);
}

TEST_F(RegistrationFixture, NoEntryForAnUnsafeProgramPath) {
    std::string odd = dir.file("pivo\nmark");
    ASSERT_EQ(write_file_atomic(odd, "ELF"), std::nullopt);
    ScopedEnv strange("APPIMAGE", odd);
    register_url_scheme();
    EXPECT_EQ(read_file(entry_path()), std::nullopt);
    EXPECT_TRUE(take_calls().empty());
}

struct AutostartFixture : ::testing::Test {
    TempDir dir;
    ScopedEnv config{"XDG_CONFIG_HOME", dir.file("config")};
    ScopedEnv appimage{"APPIMAGE", dir.file("Pivomark.AppImage")};
    void SetUp() override { ASSERT_EQ(write_file_atomic(dir.file("Pivomark.AppImage"), "ELF"), std::nullopt); }
    std::string entry() const { return dir.file("config/autostart/pivomark.desktop"); }
};

TEST_F(AutostartFixture, SwitchWritesAndDeletesTheEntry) {
    EXPECT_EQ(autostart_entry_path(), entry());
    EXPECT_FALSE(autostart_enabled());
    EXPECT_EQ(switch_autostart(false), std::nullopt) << "off with nothing there";

    EXPECT_EQ(switch_autostart(true), std::nullopt);
    EXPECT_TRUE(autostart_enabled());
    EXPECT_EQ(read_file(entry()), autostart_entry(dir.file("Pivomark.AppImage")));
    // Another tool's entry, even switched off inside, counts as on; turning
    // the switch on again writes ours whole.
    ASSERT_EQ(write_file_atomic(entry(), "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n"), std::nullopt);
    EXPECT_TRUE(autostart_enabled());
    EXPECT_EQ(switch_autostart(true), std::nullopt);
    EXPECT_EQ(read_file(entry()), autostart_entry(dir.file("Pivomark.AppImage")));

    EXPECT_EQ(switch_autostart(false), std::nullopt);
    EXPECT_FALSE(autostart_enabled());
    EXPECT_EQ(read_file(entry()), std::nullopt);
}

TEST_F(AutostartFixture, FailuresComeBackAsTexts) {
    ASSERT_TRUE(make_dirs(entry()));  // a folder where the entry goes
    EXPECT_TRUE(autostart_enabled());
    EXPECT_EQ(switch_autostart(false), "Is a directory");
    EXPECT_EQ(switch_autostart(true), "Is a directory");
    EXPECT_TRUE(autostart_enabled());
    ::rmdir(entry().c_str());

    std::string odd = dir.file("pivo\tmark");
    ASSERT_EQ(write_file_atomic(odd, "ELF"), std::nullopt);
    ScopedEnv strange("APPIMAGE", odd);
    EXPECT_EQ(switch_autostart(true), "chemin du programme inutilisable");
    EXPECT_FALSE(autostart_enabled());
}

}  // namespace
}  // namespace pm
