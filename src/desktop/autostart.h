// The program's two desktop entries: the handler of the pivomark:// URL
// scheme, written and registered at start-up, and the autostart entry that
// the "start at login" switch writes or deletes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The content of the URL-scheme handler entry for a program path; nothing
// for a path that is not UTF-8 or holds a control character.
std::optional<std::string> url_handler_entry(std::string_view exe);

// The content of the autostart entry, under the same conditions.
std::optional<std::string> autostart_entry(std::string_view exe);

// Writes <data directory>/applications/pivomark-url.desktop when its
// content differs from the file's, then registers it as the scheme's
// default handler (xdg-mime and update-desktop-database on the applications
// folder, started together). Blocks until both commands have ended:
// start-up runs it on a thread of its own.
void register_url_scheme();

// <configuration directory>/autostart/pivomark.desktop, or nothing.
std::optional<std::string> autostart_entry_path();

// True when something exists at the autostart entry's path.
bool autostart_enabled();

// Writes (on) or deletes (off) the autostart entry; the error text when
// that failed.
std::optional<std::string> switch_autostart(bool on);

}  // namespace pm
