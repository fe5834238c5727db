// Handing an external link to the desktop's default application: only web
// pages over HTTPS and e-mail addresses, whatever the link's letter case.
#pragma once

#include <string_view>

#include <QString>

namespace pm {

// True for a link that starts with "https://" or "mailto:" (any case) and
// carries something after it.
bool is_openable_link(std::string_view link);

// Opens an openable link with the desktop; false for a refused link or when
// the desktop could not open it.
bool open_link(const QString& link);

}  // namespace pm
