#include "ui/licences/licences.h"

#include <QtGlobal>
#include <algorithm>
#include <alsa/version.h>
#include <cairo.h>
#include <cerrno>
#include <cstring>
#include <curl/curlver.h>
#include <fcntl.h>
#include <fribidi.h>
#include <glib.h>
#include <keyutils.h>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <openssl/opensslv.h>
#include <pango/pango-features.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "app/embedded.h"
#include "app/fileio.h"
#include "app/paths.h"

namespace pm {

namespace {

std::string nlohmann_version() {
    return std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + "." + std::to_string(NLOHMANN_JSON_VERSION_MINOR) + "." +
           std::to_string(NLOHMANN_JSON_VERSION_PATCH);
}

std::string glib_version() {
    return std::to_string(GLIB_MAJOR_VERSION) + "." + std::to_string(GLIB_MINOR_VERSION) + "." +
           std::to_string(GLIB_MICRO_VERSION);
}

// The library names itself "keyutils-1.6.3".
std::string keyutils_version() {
    std::string_view text = keyutils_version_string;
    if (text.starts_with("keyutils-")) text.remove_prefix(9);
    return std::string(text);
}

// A licence text as the component ships it, compiled into the program from
// assets/licences/licence-<name>.txt.
std::string_view licence_file(std::string_view name) {
    return embedded_file("licence-" + std::string(name) + ".txt");
}

std::string right_aligned(size_t n, size_t columns) {
    std::string s = std::to_string(n);
    return s.size() >= columns ? s : std::string(columns - s.size(), ' ') + s;
}

}  // namespace

std::vector<Component> bundled_components() {
    const std::string_view lgpl_2_1 = licence_file("lgpl-2.1");
    const std::vector<LicenceFile> lgpl_2_1_files = {{"COPYING", lgpl_2_1}};
    return {
        {"Qt", QT_VERSION_STR, "LGPL-3.0-only", "https://download.qt.io/archive/qt/",
         "The Qt Company Ltd. and other contributors",
         {{"LICENSE.LGPL3", licence_file("lgpl-3.0")}, {"LICENSE.GPL3", licence_file("gpl-3.0")}}},
        {"libcurl", LIBCURL_VERSION, "curl", "https://curl.se/", "Daniel Stenberg and many contributors",
         {{"COPYING", licence_file("curl")}}},
        {"nlohmann-json", nlohmann_version(), "MIT", "https://github.com/nlohmann/json", "Niels Lohmann",
         {{"LICENSE.MIT", licence_file("mit-nlohmann-json")}}},
        {"RE2", "2022-06-01", "BSD-3-Clause", "https://github.com/google/re2", "The RE2 Authors",
         {{"LICENSE", licence_file("bsd-3-clause-re2")}}},
        {"OpenSSL", OPENSSL_VERSION_STR, "Apache-2.0", "https://www.openssl.org/", "The OpenSSL Project Authors",
         {{"LICENSE.txt", licence_file("apache-2.0")}}},
        {"zlib", ZLIB_VERSION, "Zlib", "https://zlib.net/", "Jean-loup Gailly and Mark Adler",
         {{"LICENSE", licence_file("zlib")}}},
        {"libsecret", "0.20.5", "LGPL-2.1-or-later", "https://gitlab.gnome.org/GNOME/libsecret",
         "Collabora Ltd, Red Hat Inc, Stef Walter, Josh Davis", lgpl_2_1_files},
        {"GLib", glib_version(), "LGPL-2.1-or-later", "https://gitlab.gnome.org/GNOME/glib", "The GLib authors",
         lgpl_2_1_files},
        {"keyutils", keyutils_version(), "LGPL-2.0-or-later",
         "https://git.kernel.org/pub/scm/linux/kernel/git/dhowells/keyutils.git", "Red Hat, Inc., David Howells",
         {{"LICENCE.LGPL", lgpl_2_1}}},
        {"GTK", PM_GTK_VERSION, "LGPL-2.1-or-later", "https://gitlab.gnome.org/GNOME/gtk", "The GTK Team",
         lgpl_2_1_files},
        {"WebKitGTK", PM_WEBKITGTK_VERSION, "LGPL-2.1-or-later AND BSD-2-Clause", "https://webkitgtk.org/",
         "Apple Inc., Igalia S.L. and the WebKit contributors",
         {{"COPYING.LIB", lgpl_2_1}, {"LICENSE-APPLE", licence_file("bsd-2-clause-webkit")}}},
        {"alsa-lib", SND_LIB_VERSION_STR, "LGPL-2.1-or-later", "https://www.alsa-project.org/",
         "Jaroslav Kysela and others", lgpl_2_1_files},
        {"mpg123", "1.31.2", "LGPL-2.1-only", "https://www.mpg123.de/", "the mpg123 project", lgpl_2_1_files},
        {"cairo", CAIRO_VERSION_STRING, "LGPL-2.1-only", "https://cairographics.org/", "The cairo authors",
         lgpl_2_1_files},
        {"Pango", PANGO_VERSION_STRING, "LGPL-2.0-or-later", "https://gitlab.gnome.org/GNOME/pango",
         "The Pango authors", {{"COPYING", lgpl_2_1}}},
        {"FriBidi", FRIBIDI_VERSION, "LGPL-2.1-or-later", "https://github.com/fribidi/fribidi",
         "Behdad Esfahbod, Dov Grobgeld and the FriBidi authors", lgpl_2_1_files},
        {"Inter", "4.0", "OFL-1.1", "https://github.com/rsms/inter", "The Inter Project Authors",
         {{"LICENSE.txt", licence_file("ofl-1.1-inter")}}},
        {"Lucide", "1.48.0", "ISC", "https://github.com/lucide-icons/lucide", "Lucide Icons and Contributors",
         {{"LICENSE", licence_file("isc-lucide")}}},
        {"Flags (iso-flags-svg)", "1.0.2", "LicenseRef-public-domain", "https://github.com/linuxmint/flags",
         "Brett Roper and the flags contributors", {{"copyright", licence_file("public-domain-flags")}}},
    };
}

std::string licence_notices_text(const std::vector<Component>& components) {
    std::ostringstream out;
    out << "LICENCES DES COMPOSANTS TIERS — Pivomark\n" << std::string(60, '=') << "\n\n";
    out << "L'interface du programme est construite avec Qt, que le programme utilise sous la licence\n"
           "LGPL-3.0 (bibliothèques liées dynamiquement, remplaçables par l'utilisateur). L'attribution\n"
           "de Qt figure aussi dans le menu du compte.\n";

    // Licence expressions, most frequent first, then in order of appearance.
    std::vector<std::pair<std::string, size_t>> counts;
    for (const Component& c : components) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == c.licence; });
        if (it == counts.end())
            counts.emplace_back(c.licence, 1);
        else
            ++it->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\nRÉSUMÉ PAR LICENCE\n";
    for (const auto& [licence, n] : counts) out << right_aligned(n, 6) << "  " << licence << "\n";
    out << "\n";

    // The first component that gave each text, and under which file name.
    std::map<std::string_view, std::string> given;
    for (const Component& c : components) {
        out << std::string(72, '-') << "\n";
        out << c.name << " " << c.version << " — " << c.licence << "\n";
        out << "Source : " << c.source << "\n";
        if (!c.authors.empty()) out << "Auteurs : " << c.authors << "\n";
        if (c.files.empty())
            out << "\n[Texte de licence non fourni par le paquet : voir la licence SPDX indiquée et la source.]\n";
        for (const LicenceFile& f : c.files) {
            auto first = given.find(f.text);
            if (first != given.end()) {
                out << "\n[" << f.name << " : texte identique à " << first->second << "]\n";
                continue;
            }
            given.emplace(f.text, c.name + " " + c.version + "/" + f.name);
            out << "\n[" << f.name << "]\n\n" << f.text;
            if (!f.text.empty() && f.text.back() != '\n') out << "\n";
        }
        out << "\n";
    }
    return out.str();
}

SaveResult licence_notices_folder() {
    auto cache = cache_dir();
    if (!cache) return {"", "dossier de cache introuvable"};
    const std::string parent = *cache + "/Pivomark";
    const std::string folder = parent + "/licences";
    if (!make_dirs(parent)) return {"", parent + " : " + std::strerror(errno)};
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {"", folder + " : " + std::strerror(errno)};
    // Opened without following a link: the folder itself must be ours.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {"", folder + " : " + std::strerror(errno)};
    struct stat st {};
    bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    bool private_mode = ours && ((st.st_mode & 0077) == 0 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    if (!ours) return {"", folder + " : dossier d'un autre utilisateur"};
    if (!private_mode) return {"", folder + " : " + std::strerror(errno)};
    return {folder, ""};
}

SaveResult write_licence_notices(std::string_view text) {
    SaveResult folder = licence_notices_folder();
    if (!folder.ok()) return folder;
    std::string path = folder.path + "/" + std::string(LICENCE_NOTICES_FILE);
    if (auto err = write_file_atomic(path, text, 0600)) return {"", *err};
    return {path, ""};
}

}  // namespace pm
