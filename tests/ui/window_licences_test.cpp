// The licence notices: their layout on a small set of components, and the
// components the program is really built from.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <set>

#include "ui/window/licences.h"

using namespace pm;

namespace {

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
    EXPECT_EQ(names, (std::set<std::string>{"Qt", "libcurl", "nlohmann-json", "RE2", "OpenSSL", "zlib", "libsecret",
                                            "WebKitGTK", "alsa-lib", "mpg123", "Inter", "Lucide"}));
    std::string text = licence_notices_text(components);
    for (const char* line : {"Qt " QT_VERSION_STR " — LGPL-3.0-only\n", "libcurl ", " — curl\n", " — MIT\n",
                             "RE2 2022-06-01 — BSD-3-Clause\n", " — Apache-2.0\n", " — Zlib\n",
                             "Inter 4.0 — OFL-1.1\n", "Lucide 1.48.0 — ISC\n",
                             "[COPYING : texte identique à libsecret 0.20.5/COPYING]"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("GNU LESSER GENERAL PUBLIC LICENSE\n                       Version 3"), std::string::npos);
    EXPECT_NE(text.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(text.find("     3  LGPL-2.1-or-later\n"), std::string::npos) << "most frequent first";
}

}  // namespace
