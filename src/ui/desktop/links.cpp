#include "ui/desktop/links.h"

#include <QDesktopServices>
#include <QUrl>

#include "chat/chat.h"
#include "text/brand.h"
#include "app/logger.h"
#include "text/text.h"
#include "ui/window/window_handlers.h"

namespace pm {
namespace {

bool desktop_open(const QString& link) {
    const QUrl url(link);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace

bool is_openable_link(std::string_view link, std::string_view support_phone) {
    if (link.size() < 7) return false;
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (link.starts_with(scheme)) return true;
    std::string number;
    for (char c : support_phone)
        if (c != ' ') number += c;
    // A French number written from its leading "0" dials as "+33".
    if (number.starts_with('0')) number.replace(0, 1, "+33");
    return !number.empty() && link == "tel:" + number;
}

bool is_message_link(std::string_view link) {
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (starts_with_no_case(link, scheme)) return true;
    return false;
}

LinkOutcome open_link(const QString& link) {
    const std::string adapted = localize_site_link(ss(link));
    if (!is_openable_link(adapted, SUPPORT_PHONE)) return LinkOutcome::refused;
    if (desktop_open(qs(adapted))) return LinkOutcome::opened;
    log_line("WARN", "ouverture du lien impossible: le bureau n'a pas ouvert le lien");
    return LinkOutcome::failed;
}

void open_message_link(const QString& link) {
    if (is_message_link(ss(link))) desktop_open(link);
}

bool open_local_path(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool open_local_file(const std::string& path) {
    if (open_local_path(path)) return true;
    log_line("WARN", "ouverture du fichier impossible: aucune application n'a ouvert " + path);
    return false;
}

QUrl system_target_url(const std::string& target) {
    if (starts_with_no_case(target, "https://") || starts_with_no_case(target, "http://"))
        return QUrl(QString::fromStdString(target));
    return QUrl::fromLocalFile(QString::fromStdString(target));
}

void open_with_system(const std::string& target) {
    if (!QDesktopServices::openUrl(system_target_url(target)))
        log_line("WARN", "ouverture impossible: aucune application n'a ouvert " + target);
}

void open_saved_file(const std::string& path, const std::string& folder, const std::string& what) {
    if (open_local_path(path)) return;
    log_line("WARN", "ouverture " + (what.empty() ? what : what + " ") + "impossible: aucune application n'a ouvert " + path);
    open_local_path(folder);
}

}  // namespace pm
