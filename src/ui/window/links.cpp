#include "ui/window/links.h"

#include <QDesktopServices>
#include <QUrl>
#include <initializer_list>

#include "sites/site_form.h"
#include "text/brand.h"
#include "app/logger.h"
#include "text/text.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

bool has_scheme(std::string_view link, std::initializer_list<std::string_view> schemes) {
    for (std::string_view scheme : schemes)
        if (starts_with_no_case(link, scheme) && link.size() > scheme.size()) return true;
    return false;
}

bool desktop_open(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace

bool is_openable_link(std::string_view link) { return has_scheme(link, {"https://", "mailto:"}); }

bool is_message_link(std::string_view link) { return has_scheme(link, {"https://", "http://", "mailto:"}); }

bool open_link(const QString& link) {
    const std::string adapted = localize_site_link(ss(link));
    if (!is_openable_link(adapted)) {
        log_line("WARN", "lien refusé (schéma non autorisé)");
        return false;
    }
    if (desktop_open(qs(adapted))) return true;
    log_line("WARN", "ouverture du lien impossible: le bureau n'a pas ouvert le lien");
    return false;
}

bool is_openable_site_address(std::string_view address) {
    return has_scheme(address, {"https://", "http://"}) && is_site_address(address);
}

bool open_site_address(const QString& address) {
    if (!is_openable_site_address(ss(address))) {
        log_line("WARN", "adresse de site refusée (schéma non autorisé)");
        return false;
    }
    if (desktop_open(address)) return true;
    log_line("WARN", "ouverture du site impossible: le bureau n'a pas ouvert l'adresse");
    return false;
}

void open_message_link(const QString& link) {
    if (is_message_link(ss(link))) desktop_open(link);
}

void open_with_system(const QString& target) {
    const QUrl url = target.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::StrictMode);
    if (url.isValid() && QDesktopServices::openUrl(url)) return;
    log_line("WARN", "ouverture impossible: le bureau n'a pas ouvert " + std::string(url.isLocalFile() ? "le fichier" : "l'adresse"));
}

}  // namespace pm
