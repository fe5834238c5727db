// The licence notices: their layout on a small set of components, and the
// components the program is really built from.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/embedded.h"
#include "app/fileio.h"
#include "app/program_module.h"
#include "modules/http_module.h"
#include "modules/mail_web_module.h"
#include "modules/pdf_draw_module.h"
#include "modules/secret_store_module.h"
#include "modules/sound_module.h"
#include "ui/licences/licences.h"

using namespace pm;

namespace {

// The optional parts the program loads on first use, each the module file
// beside the program and its entry point.
const std::pair<const char*, const char*> kProgramModules[] = {
    {MAIL_WEB_MODULE_FILE, MAIL_WEB_MODULE_ENTRY},
    {PDF_DRAW_MODULE_FILE, PDF_DRAW_MODULE_ENTRY},
    {SECRET_STORE_MODULE_FILE, SECRET_STORE_MODULE_ENTRY},
    {HTTP_MODULE_FILE, HTTP_MODULE_ENTRY},
    {SOUND_MODULE_FILE, SOUND_MODULE_ENTRY},
};

// The shared libraries this test program is linked with, and those of the
// program's modules loaded as the program loads them, by their names
// without ".so" and version: it links everything the program links (and
// Qt's test library).
std::set<std::string> linked_libraries() {
    std::set<std::string> modules;
    for (const auto& [file, entry] : kProgramModules) {
        const Result<void*, std::string> loaded = program_module_entry(file, entry);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        modules.insert(std::string("/") + file);
    }
    struct Reading {
        const std::set<std::string>& modules;
        std::set<std::string> names;
        bool first = true;
    } reading{modules, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            auto& r = *static_cast<Reading*>(data);
            const std::string_view object = info->dlpi_name ? info->dlpi_name : "";
            const bool ours = r.first || std::any_of(r.modules.begin(), r.modules.end(), [&](const std::string& m) {
                                  return object.ends_with(m);
                              });
            r.first = false;  // the first object is the program itself
            if (!ours) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
                const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                ElfW(Addr) strings = 0;
                for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d)
                    if (d->d_tag == DT_STRTAB) strings = d->d_un.d_ptr;
                if (strings < info->dlpi_addr) strings += info->dlpi_addr;  // not relocated by the loader
                for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d)
                    if (d->d_tag == DT_NEEDED) {
                        const std::string name = reinterpret_cast<const char*>(strings + d->d_un.d_val);
                        r.names.insert(name.substr(0, name.find(".so")));
                    }
            }
            return 0;
        },
        &reading);
    return reading.names;
}

TEST(WindowLicences, LayoutOfTheNotices) {
    const std::string_view same = "Texte commun\n";
    std::vector<Component> components = {
        {"Alpha", "1.0", "MIT", "https://alpha.example", "Ada", {{"LICENSE", "Texte MIT\n"}}},
        {"Beta", "2.1", "LGPL-2.1-or-later", "https://beta.example", "", {{"COPYING", same}}},
        {"Gamma", "3", "LGPL-2.1-or-later", "https://gamma.example", "Gus", {{"COPYING.LIB", same}}},
        {"Delta", "0.9", "Apache-2.0 OR MIT", "https://delta.example", "", {}},
    };
    const std::string rule(72, '-');
    const std::string want =
        "LICENCES DES COMPOSANTS TIERS — Pivomark\n" + std::string(60, '=') + "\n\n"
        "L'interface du programme est construite avec Qt, que le programme utilise sous la licence\n"
        "LGPL-3.0 (bibliothèques liées dynamiquement, remplaçables par l'utilisateur). L'attribution\n"
        "de Qt figure aussi dans le menu du compte.\n"
        "\nRÉSUMÉ PAR LICENCE\n"
        "     2  LGPL-2.1-or-later\n"
        "     1  MIT\n"
        "     1  Apache-2.0 OR MIT\n"
        "\n" +
        rule + "\nAlpha 1.0 — MIT\nSource : https://alpha.example\nAuteurs : Ada\n\n[LICENSE]\n\nTexte MIT\n\n" +
        rule + "\nBeta 2.1 — LGPL-2.1-or-later\nSource : https://beta.example\n\n[COPYING]\n\nTexte commun\n\n" +
        rule + "\nGamma 3 — LGPL-2.1-or-later\nSource : https://gamma.example\nAuteurs : Gus\n\n"
               "[COPYING.LIB : texte identique à Beta 2.1/COPYING]\n\n" +
        rule + "\nDelta 0.9 — Apache-2.0 OR MIT\nSource : https://delta.example\n\n"
               "[Texte de licence non fourni par le paquet : voir la licence SPDX indiquée et la source.]\n\n";
    EXPECT_EQ(licence_notices_text(components), want);
}

TEST(WindowLicences, TheRealComponentsWithTheirTexts) {
    std::vector<Component> components = bundled_components();
    std::set<std::string> names;
    for (const Component& c : components) {
        names.insert(c.name);
        EXPECT_FALSE(c.version.empty()) << c.name;
        EXPECT_EQ(c.source.rfind("https://", 0), 0u) << c.name;
        ASSERT_FALSE(c.files.empty()) << c.name;
        for (const LicenceFile& f : c.files) EXPECT_GT(f.text.size(), 400u) << c.name << "/" << f.name;
    }
    // Every library the program is linked with has its notice, and every
    // notice of a library names one it is linked with; the C and C++
    // runtimes are the system's, four components are built in, and OpenSSL
    // comes with the HTTP module's libcurl.
    const std::map<std::string, std::string> component_of = {
        {"libQt6Core", "Qt"},       {"libQt6Gui", "Qt"},          {"libQt6Qml", "Qt"},
        {"libQt6Quick", "Qt"},      {"libQt6Svg", "Qt"},          {"libQt6DBus", "Qt"},
        {"libQt6Test", "Qt"},       {"libcurl", "libcurl"},       {"libcrypto", "OpenSSL"},
        {"libssl", "OpenSSL"},      {"libz", "zlib"},             {"libre2", "RE2"},
        {"libasound", "alsa-lib"},  {"libmpg123", "mpg123"},      {"libsecret-1", "libsecret"},
        {"libglib-2.0", "GLib"},    {"libgobject-2.0", "GLib"},   {"libkeyutils", "keyutils"},
        {"libgtk-3", "GTK"},        {"libgdk-3", "GTK"},          {"libwebkit2gtk-4.1", "WebKitGTK"},
        {"libcairo", "cairo"},      {"libpango-1.0", "Pango"},    {"libpangocairo-1.0", "Pango"},
        {"libfribidi", "FriBidi"},
    };
    const std::set<std::string> runtime = {"libc", "libm", "libstdc++", "libgcc_s", "ld-linux-x86-64"};
    const std::set<std::string> built_in = {"nlohmann-json", "Inter", "Lucide", "Flags (iso-flags-svg)"};
    const std::map<std::string, std::string> brought_by = {{"OpenSSL", "libcurl"}, {"zlib", "libcurl"}};
#ifdef PM_SANITIZE_BUILD
    GTEST_SKIP() << "a sanitizer build links every library of its link line, not the program's own set";
#endif
    const std::set<std::string> linked = linked_libraries();
    ASSERT_TRUE(linked.count("libQt6Core")) << "the program's own links are read";
    std::set<std::string> linked_components;
    for (const std::string& library : linked) {
        if (runtime.count(library)) continue;
        const auto it = component_of.find(library);
        if (it == component_of.end()) {
            ADD_FAILURE() << library << " is linked: name its component here and give its notice";
            continue;
        }
        linked_components.insert(it->second);
        EXPECT_TRUE(names.count(it->second)) << it->second << " is linked (" << library << ") but has no notice";
    }
    for (const std::string& name : names) {
        const auto carrier = brought_by.find(name);
        const bool brought = carrier != brought_by.end() && linked.count(carrier->second);
        EXPECT_TRUE(linked_components.count(name) || built_in.count(name) || brought)
            << name << " has a notice but is not linked";
    }
    std::string text = licence_notices_text(components);
    for (const char* line : {"Qt " QT_VERSION_STR " — LGPL-3.0-only\n", "libcurl ", " — curl\n", " — MIT\n",
                             "RE2 2022-06-01 — BSD-3-Clause\n", " — Apache-2.0\n", " — Zlib\n",
                             "Inter 4.0 — OFL-1.1\n", "Lucide 1.48.0 — ISC\n",
                             "Flags (iso-flags-svg) 1.0.2 — LicenseRef-public-domain\n",
                             "[COPYING : texte identique à libsecret 0.20.5/COPYING]"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("GNU LESSER GENERAL PUBLIC LICENSE\n                       Version 3"), std::string::npos);
    EXPECT_NE(text.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(text.find("     5  LGPL-2.1-or-later\n"), std::string::npos) << "most frequent first";
}

// The texts the notices give are the files of assets/licences as they lie
// in the tree, each one whole: its first and its last words are there.
TEST(WindowLicences, TheTextsAreTheLicenceFilesWhole) {
    struct Case {
        const char* file;
        const char* opening;
        const char* closing;
    };
    const Case cases[] = {
        {"licence-gpl-3.0.txt", "                    GNU GENERAL PUBLIC LICENSE\n",
         "<https://www.gnu.org/licenses/why-not-lgpl.html>.\n"},
        {"licence-lgpl-3.0.txt", "                   GNU LESSER GENERAL PUBLIC LICENSE\n", "Library.\n"},
        {"licence-lgpl-2.1.txt", "                  GNU LESSER GENERAL PUBLIC LICENSE\n",
         "That's all there is to it!\n"},
        {"licence-apache-2.0.txt", "\n                                 Apache License\n",
         "   limitations under the License.\n"},
        {"licence-curl.txt", "COPYRIGHT AND PERMISSION NOTICE\n", "authorization of the copyright holder.\n"},
        {"licence-mit-nlohmann-json.txt", "MIT License\n", "DEALINGS IN THE\nSOFTWARE.\n"},
        {"licence-bsd-3-clause-re2.txt", "Copyright (c) 2009 The RE2 Authors.", "POSSIBILITY OF SUCH DAMAGE.\n"},
        {"licence-zlib.txt", "Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler\n",
         "distribution of modified source versions.\n"},
        {"licence-ofl-1.1-inter.txt", "Copyright (c) 2016 The Inter Project Authors",
         "OTHER DEALINGS IN THE FONT SOFTWARE.\n"},
        {"licence-isc-lucide.txt", "ISC License\n", "DEALINGS IN THE\nSOFTWARE.\n"},
        {"licence-bsd-2-clause-webkit.txt", "Copyright (C) Apple Inc. and the WebKit contributors.",
         "POSSIBILITY OF SUCH DAMAGE.\n"},
        {"licence-public-domain-flags.txt", "Upstream-Name: flags\n", "duplicating the statement 248 times.\n"},
    };
    std::set<std::string> in_tree;
    for (const auto& entry : std::filesystem::directory_iterator(PM_SOURCE_DIR "/assets/licences"))
        in_tree.insert(entry.path().filename().string());
    std::set<std::string> listed;
    std::set<std::string_view> texts;
    for (const Case& c : cases) {
        listed.insert(c.file);
        const std::optional<std::string> file = read_file(PM_SOURCE_DIR "/assets/licences/" + std::string(c.file));
        ASSERT_TRUE(file) << c.file;
        const std::string_view text = embedded_file(c.file);
        EXPECT_EQ(text, *file) << c.file << " is compiled in as it lies in the tree";
        EXPECT_TRUE(text.starts_with(c.opening)) << c.file;
        EXPECT_TRUE(text.ends_with(c.closing)) << c.file;
        texts.insert(text);
    }
    EXPECT_EQ(listed, in_tree) << "every licence file of the tree is checked here";

    std::set<std::string_view> given;
    for (const Component& component : bundled_components())
        for (const LicenceFile& f : component.files) {
            EXPECT_TRUE(texts.count(f.text)) << component.name << "/" << f.name << " is one of the licence files";
            given.insert(f.text);
        }
    EXPECT_EQ(given, texts) << "every licence file is given by a component";
}

}  // namespace
