// Handing links and files to the desktop's default applications. Only web
// pages, e-mail addresses and the support line leave the program from its
// own links; a link or file that does not open is only logged, the user is
// shown nothing. Links clicked inside rendered e-mails and messages may be
// web or e-mail addresses. Commands are never built from a link: the
// desktop opener gets the URL itself.
#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QUrl>

#include "ui/window/app_window.h"

namespace pm {

// True for a link of the program that may leave it: at least 7 bytes,
// starting with "https://", "http://" or "mailto:" as written (small
// letters), or exactly the support line's
// "tel:" link ("tel:" and `support_phone` in international form, without
// its blanks, a leading "0" read as "+33"; none while no number is
// configured).
bool is_openable_link(std::string_view link, std::string_view support_phone);

// What became of a link handed to the desktop.
enum class LinkOutcome { opened, refused, failed };

// Opens a link of the program (adapted to the UI language first) with the
// desktop; a refused link is ignored, an opener failure logged at WARN.
LinkOutcome open_link(const QString& link);

// True for a link clicked inside an e-mail or message that may be opened:
// "https://", "http://" or "mailto:" in any letter case.
bool is_message_link(std::string_view link);
// Opens such a link unchanged; anything else, and a failure, is ignored.
void open_message_link(const QString& link);

// Opens a file or folder of this machine with the desktop's application for
// it; false when none opened it.
bool open_local_path(const std::string& path);
// Opens one of the program's saved files or folders with the desktop's
// application; false, and a WARN line "ouverture du fichier impossible: …",
// when none opened it.
bool open_local_file(const std::string& path);
// What open_with_system hands the desktop: an "https://" or "http://"
// address (any letter case) as it is, anything else as a local file or
// folder.
QUrl system_target_url(const std::string& target);
// Opens a file, folder or address with the desktop's default application;
// when none opens it, only a WARN line "ouverture impossible: …" (a saved
// file the program opens itself, as an invoice, says "ouverture du fichier
// impossible: …").
void open_with_system(const std::string& target);
// Opens a file the program saved; when no application opens it, a WARN line
// ("ouverture <what> impossible: …", "ouverture impossible: …" for an empty
// `what`) and `folder` opened instead.
void open_saved_file(const std::string& path, const std::string& folder, const std::string& what);

}  // namespace pm
