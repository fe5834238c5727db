// Handing links and files to the desktop's default applications. Only web
// pages over HTTPS and e-mail addresses leave the program from its own
// links; links clicked inside rendered e-mails and messages may also be
// plain http. Commands are never built from a link: the desktop opener gets
// the URL itself.
#pragma once

#include <string_view>

#include <QString>

namespace pm {

// True for a link that starts with "https://" or "mailto:" (any case) and
// carries something after it.
bool is_openable_link(std::string_view link);

// Opens a link of the program (adapted to the UI language first) with the
// desktop; false for a refused link or when the desktop could not open it
// (then logged at WARN).
bool open_link(const QString& link);

// True for a link clicked inside an e-mail or message that may be opened:
// "https://", "http://" or "mailto:" in any letter case.
bool is_message_link(std::string_view link);
// Opens such a link unchanged; anything else, and a failure, is ignored.
void open_message_link(const QString& link);

// True for the address of one of the user's sites that may be opened: a
// site address of the site form that starts with "http://" or "https://"
// (any letter case).
bool is_openable_site_address(std::string_view address);
// Opens such an address unchanged with the desktop's web browser; false for
// a refused address or when the desktop could not open it (then logged at
// WARN).
bool open_site_address(const QString& address);

// Opens a file, folder or address with the user's default application; a
// failure is logged at WARN, nothing is shown.
void open_with_system(const QString& target);

}  // namespace pm
