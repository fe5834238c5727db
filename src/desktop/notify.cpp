#include "desktop/notify.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <optional>

#include "app/logger.h"
#include "text/unicode.h"

namespace pm {
namespace {

QString error_text(const QDBusError& error) { return error.message().isEmpty() ? error.name() : error.message(); }

// The service's failure text, or nothing when the notification was shown.
// A private connection per notification: threads share nothing.
std::optional<QString> notify(const std::string& summary, const std::string& body) {
    static std::atomic<unsigned> count{0};
    const QString name = QStringLiteral("pm-notify-%1").arg(++count);
    std::optional<QString> failure;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        if (!bus.isConnected()) {
            failure = error_text(bus.lastError());
        } else {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
            call << QStringLiteral("Pivomark") << 0u << QStringLiteral("pivomark") << QString::fromStdString(summary)
                 << QString::fromStdString(body) << QStringList() << QVariantMap() << 8000;
            QDBusMessage reply = bus.call(call, QDBus::Block);
            if (reply.type() != QDBusMessage::ReplyMessage)
                failure = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return failure;
}

}  // namespace

void log_notification_failure(const std::string& error, const std::string& summary, const std::string& body) {
    log_line("WARN", "notification impossible (" + error + ") : " + summary + " — " + body);
}

void send_rerezez_notification(const std::string& summary, const std::string& body) {
    // The bus carries its texts as C strings: a NUL would cut them.
    if (auto failure = notify(without_nul(summary), without_nul(body)))
        log_notification_failure(failure->toStdString(), summary, body);
    else
        log_line("INFO", "notification affichée : " + summary);
}

}  // namespace pm
