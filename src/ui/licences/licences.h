// The licence notices of the open-source components the program is built
// from: one French text, written on request into a private folder of the
// user's cache and opened with the desktop's text viewer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/export_folder.h"

namespace pm {

struct LicenceFile {
    std::string name;  // as the component names it ("COPYING", "LICENSE.MIT")
    std::string_view text;  // compiled into the program from assets/licences/
};

struct Component {
    std::string name;
    std::string version;
    std::string licence;  // an SPDX expression
    std::string source;   // where its source is published
    std::string authors;  // empty when the component names none
    std::vector<LicenceFile> files;
};

// The components the program is built from, in the order of the notices.
std::vector<Component> bundled_components();

// The notices: the heading, the toolkit paragraph, the count of components
// per licence (most frequent first), then one entry per component with its
// licence files; a file whose text was already given refers to the first one.
std::string licence_notices_text(const std::vector<Component>& components);

inline constexpr std::string_view LICENCE_NOTICES_FILE = "Pivomark-THIRD-PARTY-LICENSES.txt";

// <cache>/Pivomark/licences, created when missing, mode 0700. Refused when it
// is a symbolic link or not a folder of this user.
SaveResult licence_notices_folder();

// Writes the notices into that folder, replacing the file of an earlier
// request (never following a link put in its place).
SaveResult write_licence_notices(std::string_view text);

}  // namespace pm
