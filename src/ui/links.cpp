#include "links.h"

#include <QDesktopServices>
#include <QUrl>

#include "logger.h"

namespace pm {
namespace {

bool starts_with_no_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool is_openable_link(std::string_view link) {
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("mailto:")})
        if (starts_with_no_case(link, scheme) && link.size() > scheme.size()) return true;
    return false;
}

bool open_link(const QString& link) {
    const QByteArray bytes = link.toUtf8();
    if (!is_openable_link(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        log_line("WARN", "lien refusé (schéma non autorisé)");
        return false;
    }
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace pm
