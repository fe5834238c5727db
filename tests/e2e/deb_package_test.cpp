// The Debian package as a user receives it: built from this build by
// scripts/package, checked by Debian's own tools, unpacked, and started from
// where it was unpacked.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "run_support.h"
#include "test_support.h"
#include "update/selfupdate.h"
#include "update/update_install.h"

using namespace pm::test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

bool on_path(const std::string& tool) { return run_tool({"sh", "-c", "command -v \"$0\"", tool}).status == 0; }

std::string last_line(const std::string& text) {
    std::string line;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);)
        if (!l.empty()) line = l;
    return line;
}

std::string control_field(const std::string& deb, const std::string& field) {
    ToolRun r = run_tool({"dpkg-deb", "-f", deb, field});
    EXPECT_EQ(r.status, 0) << r.output;
    return last_line(r.output);
}

// Every path under `root` with its size, to see whether a run wrote there.
std::set<std::string> tree_listing(const std::string& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::error_code ec;
        const auto size = e.is_regular_file(ec) ? e.file_size(ec) : 0;
        out.insert(e.path().string() + " " + std::to_string(size));
    }
    return out;
}

}  // namespace

TEST(DebPackage, BuiltCheckedUnpackedAndStarted) {
    if (!on_path("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    TempDir out;
    const std::string build = fs::path(PM_PROGRAM).parent_path().string();
    const bool had_manifest = fs::exists(build + "/install_manifest.txt");
    ToolRun made = run_tool({std::string(PM_SOURCE_DIR) + "/scripts/package", build, out.path()});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(fs::exists(build + "/install_manifest.txt"), had_manifest) << "the build folder is left as it was";

    // The name the self-update saves a system package under, with the
    // program's own version.
    const std::string version(pm::RUNNING_VERSION);
    const std::string deb = out.file(pm::system_package_file_name(version));
    EXPECT_EQ(last_line(made.output), deb);
    ASSERT_TRUE(fs::is_regular_file(deb)) << made.output;
    EXPECT_EQ(control_field(deb, "Package"), "pivomark");
    EXPECT_EQ(control_field(deb, "Version"), version + "-1");
    EXPECT_EQ(control_field(deb, "Architecture"), "amd64");
    const std::string depends = control_field(deb, "Depends");
    for (const char* package : {"libqt6quick6", "libcurl4", "libwebkit2gtk-4.1-0", "qml6-module-qtquick-controls",
                                "qml6-module-qtquick-shapes", "fonts-noto-core", "fonts-noto-cjk", "xdg-utils"})
        EXPECT_NE(depends.find(package), std::string::npos) << package << " missing from: " << depends;

    TempDir root;
    ToolRun unpacked = run_tool({"dpkg", "-x", deb, root.path()});
    ASSERT_EQ(unpacked.status, 0) << unpacked.output;
    const std::string lib = root.file("usr/lib/pivomark");
    EXPECT_EQ(fs::read_symlink(root.file("usr/bin/pivomark")), "../lib/pivomark/pivomark");
    for (const char* file :
         {"usr/lib/pivomark/pivomark", "usr/lib/pivomark/pivomark-mail-view.so", "usr/lib/pivomark/pivomark-pdf.so",
          "usr/lib/pivomark/pivomark-secret-store.so", "usr/lib/pivomark/pivomark-http.so",
          "usr/lib/pivomark/pivomark-sound.so",
          "usr/share/applications/pivomark.desktop", "usr/share/metainfo/fr.pivomark.pivomark.metainfo.xml",
          "usr/share/icons/hicolor/scalable/apps/pivomark.svg", "usr/share/icons/hicolor/16x16/apps/pivomark.png",
          "usr/share/icons/hicolor/48x48/apps/pivomark.png", "usr/share/icons/hicolor/256x256/apps/pivomark.png",
          "usr/share/doc/pivomark/copyright", "usr/share/doc/pivomark/changelog.Debian.gz",
          "usr/share/man/man1/pivomark.1.gz"})
        EXPECT_TRUE(fs::is_regular_file(root.file(file))) << file;

    // The manual page reads, and names the command's words and environment.
    ToolRun manual = run_tool({"sh", "-c", "MANWIDTH=80 man -l \"$0\" 2>&1", root.file("usr/share/man/man1/pivomark.1.gz")});
    EXPECT_EQ(manual.status, 0) << manual.output;
    for (const char* word : {"PIVOMARK(1)", "--demo", "--page SCENE", "--uitest-login FILE", "PM_API_BASE",
                             "PM_NO_UPDATE", "XDG_CONFIG_HOME"})
        EXPECT_NE(manual.output.find(word), std::string::npos) << word << " missing from:\n" << manual.output;

    // Removing the package leaves nothing of it under /usr: dpkg removes
    // the files its data lists, and those are every file and folder of the
    // tree, and no maintainer script could make others.
    ToolRun listed = run_tool({"sh", "-c", "dpkg-deb --fsys-tarfile \"$0\" | tar -t", deb});
    ASSERT_EQ(listed.status, 0) << listed.output;
    std::set<std::string> in_package;
    {
        std::istringstream lines(listed.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("./")) line.erase(0, 2);
            while (line.ends_with("/")) line.pop_back();
            if (!line.empty()) in_package.insert(line);
        }
    }
    std::set<std::string> in_tree;
    for (const auto& e : fs::recursive_directory_iterator(root.path()))
        in_tree.insert(e.path().lexically_relative(root.path()).string());
    EXPECT_EQ(in_package, in_tree);
    ToolRun control = run_tool({"sh", "-c", "dpkg-deb --ctrl-tarfile \"$0\" | tar -t", deb});
    ASSERT_EQ(control.status, 0) << control.output;
    std::set<std::string> control_files;
    {
        std::istringstream lines(control.output);
        for (std::string line; std::getline(lines, line);)
            if (line != "./" && !line.empty()) control_files.insert(line.starts_with("./") ? line.substr(2) : line);
    }
    EXPECT_EQ(control_files, (std::set<std::string>{"control", "md5sums"})) << control.output;

    // The menu entry also opens pivomark:// links, for every user.
    const std::string desktop = slurp(root.file("usr/share/applications/pivomark.desktop"));
    EXPECT_NE(desktop.find("\nExec=pivomark %u\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nMimeType=x-scheme-handler/pivomark;\n"), std::string::npos) << desktop;
    EXPECT_EQ(desktop.find("NoDisplay"), std::string::npos) << desktop;
    ToolRun entry = run_tool({"desktop-file-validate", root.file("usr/share/applications/pivomark.desktop")});
    EXPECT_EQ(entry.status, 0) << entry.output;

    // Started from where it was unpacked, to its first frame, its modules
    // loaded from its own folder and nothing written beside it.
    const std::set<std::string> before = tree_listing(root.path());
    TempHome home;
    auto env = home.env();
    env["LD_DEBUG"] = "files";
    const std::string report_file = home.path() + "/pm-uitest-redemarrage.txt";
    RunResult run = run_program_file(lib + "/pivomark", {"--uitest"}, env, 60s, report_file);
    const std::string report = slurp(report_file);
    EXPECT_EQ(report.rfind("UITEST OK", 0), 0u) << report << run.err.substr(0, 4000);
    EXPECT_NE(report.find("capture enregistrée"), std::string::npos) << report;
    EXPECT_NE(run.err.find("file=" + lib + "/pivomark-"), std::string::npos) << "no module loaded from " << lib;
    EXPECT_EQ(run.err.find("file=" + build + "/pivomark-"), std::string::npos) << "a module of the build was loaded";
    EXPECT_EQ(tree_listing(root.path()), before);

    // Debian's checkers, where this machine has them.
    std::vector<std::string> missing;
    if (on_path("appstreamcli")) {
        ToolRun listing = run_tool(
            {"appstreamcli", "validate", "--no-net", root.file("usr/share/metainfo/fr.pivomark.pivomark.metainfo.xml")});
        EXPECT_EQ(listing.status, 0) << listing.output;
    } else {
        missing.push_back("appstreamcli");
    }
    if (on_path("lintian")) {
        ToolRun lint = run_tool({"lintian", "--fail-on", "error", deb});
        EXPECT_EQ(lint.status, 0) << lint.output;
        EXPECT_EQ(("\n" + lint.output).find("\nE: "), std::string::npos) << lint.output;
    } else {
        missing.push_back("lintian");
    }
    if (!missing.empty())
        GTEST_SKIP() << "not checked, not installed: " << missing.front()
                     << (missing.size() > 1 ? " and " + missing.back() : "");
}
