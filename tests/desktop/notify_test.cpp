// Desktop notifications, sent to a stand-in notification service on a
// private session bus. The NotifyOnBus tests need that bus: run them with
// "dbus-run-session -- desktop_tests --gtest_filter=NotifyOnBus.*".
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "desktop_support.h"
#include "desktop/notify.h"
#include "test_support.h"
#include "ui/desktop/desktop_handlers.h"
#include "ui/window/ui_thread_state.h"

namespace pm {
namespace {

using namespace std::chrono_literals;

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

// The stand-in notification service: answers Notify with a new id and
// keeps every call it got. Runs on the test's thread (its event loop).
class NotificationServer : public QDBusVirtualObject {
public:
    struct Call {
        QString member;
        QString signature;
        QList<QVariant> args;
    };

    bool start() {
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("pm-test-notification-server")));
        return bus_->isConnected() && !bus_->interface()->isServiceRegistered(SERVICE) &&
               bus_->registerVirtualObject(PATH, this) && bus_->registerService(SERVICE);
    }
    ~NotificationServer() override {
        if (bus_) {
            bus_->unregisterService(SERVICE);
            bus_->unregisterObject(PATH);
            bus_.reset();
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("pm-test-notification-server"));
    }

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.Notifications\"><method name=\"Notify\">"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"u\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/><arg type=\"as\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/><arg type=\"u\" direction=\"out\"/>"
            "</method></interface>");
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        std::lock_guard lock(mutex_);
        calls_.push_back({message.member(), message.signature(), message.arguments()});
        connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(calls_.size()))));
        return true;
    }
    std::vector<Call> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::unique_ptr<QDBusConnection> bus_;
    std::mutex mutex_;
    std::vector<Call> calls_;
};

// Sends on a thread of its own, as the program does, while this thread
// serves the stand-in.
void send_from_thread(const std::string& summary, const std::string& body, NotificationServer* server = nullptr) {
    size_t before = server ? server->calls().size() : 0;
    std::thread sender([=] { send_rerezez_notification(summary, body); });
    if (server) {
        EXPECT_TRUE(test::run_events_until([&] { return server->calls().size() > before; }));
    }
    sender.join();
}

struct NotifyOnBus : ::testing::Test {
    std::unique_ptr<NotificationServer> server;
    void SetUp() override {
        if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "needs a private session bus (dbus-run-session)";
        server = std::make_unique<NotificationServer>();
        if (!server->start()) GTEST_SKIP() << "the bus already has a notification service";
    }
};

TEST_F(NotifyOnBus, OneNotifyCallWithTheProgramsFields) {
    size_t shown = test::log_count("notification affichée : Traitement terminé");
    send_from_thread("Traitement terminé", "Votre site est référencé.", server.get());
    send_from_thread("Sans texte", "", server.get());
    auto calls = server->calls();
    ASSERT_EQ(calls.size(), 2u);
    const auto& c = calls[0];
    EXPECT_EQ(c.member, "Notify");
    EXPECT_EQ(c.signature, "susssasa{sv}i");
    ASSERT_EQ(c.args.size(), 8);
    EXPECT_EQ(c.args[0].toString(), "Pivomark");
    EXPECT_EQ(c.args[1].toUInt(), 0u);
    EXPECT_EQ(c.args[2].toString(), "pivomark");
    EXPECT_EQ(c.args[3].toString(), "Traitement terminé");
    EXPECT_EQ(c.args[4].toString(), "Votre site est référencé.");
    EXPECT_TRUE(c.args[5].toStringList().isEmpty());
    EXPECT_TRUE(qdbus_cast<QVariantMap>(c.args[6]).isEmpty());
    EXPECT_EQ(c.args[7].toInt(), 8000);
    EXPECT_EQ(calls[1].args[4].toString(), "") << "an empty body is still sent";
    EXPECT_EQ(test::log_count("notification affichée : Traitement terminé"), shown + 1);
    EXPECT_EQ(test::log_count("notification affichée : Sans texte"), 1u);
}

// The bus carries C strings: a NUL from a reply would cut a text there.
TEST_F(NotifyOnBus, TextsArriveWholeWithoutTheirNuls) {
    using namespace std::string_view_literals;
    send_from_thread(std::string("Réponse\0 du support"sv), std::string("Bonjour\0, voici"sv), server.get());
    auto calls = server->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[3].toString(), "Réponse du support");
    EXPECT_EQ(calls[0].args[4].toString(), "Bonjour, voici");
}

TEST_F(NotifyOnBus, ShownFromTheUiThreadInTheUiLanguage) {
    test::ScopedLang english("en");
    ui_thread_state().prefs.notifications = true;
    show_rerezez_notification("Nouvelle version 15.0 disponible.", "");
    ASSERT_TRUE(test::run_events_until([&] { return server->calls().size() == 1; }));
    auto c = server->calls()[0];
    EXPECT_EQ(c.args[0].toString(), "Pivomark");
    EXPECT_EQ(c.args[3].toString(), "New version 15.0 available.");
    EXPECT_TRUE(test::run_events_until([] { return test::log_count("notification affichée : New version 15.0 available.") == 1; }));
}

TEST_F(NotifyOnBus, WithoutTheServiceAWarningEachTime) {
    server.reset();
    size_t before = test::log_count("notification impossible (");
    send_from_thread("Réponse du support", "Bonjour");
    send_from_thread("Réponse du support", "Bonjour");
    EXPECT_EQ(test::log_count("notification impossible ("), before + 2);
    EXPECT_EQ(test::log_count(") : Réponse du support — Bonjour"), 2u);
}

TEST(NotifyWithoutBus, AWarningAndTheProgramGoesOn) {
    test::TempDir dir;
    test::ScopedEnv nowhere("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.file("no-bus"));
    size_t before = test::log_count("notification impossible (");
    send_from_thread("Traitement interrompu", "Le traitement a été arrêté.");
    EXPECT_EQ(test::log_count("notification impossible ("), before + 1);
    EXPECT_EQ(test::log_count(") : Traitement interrompu — Le traitement a été arrêté."), 1u);
}

TEST(NotifyWithoutBus, NothingWhileNotificationsAreOff) {
    ui_thread_state().prefs.notifications = false;
    size_t before = test::log_count("notification");
    show_rerezez_notification("Traitement terminé", "Votre site est référencé.");
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(test::log_count("notification"), before);
    ui_thread_state().prefs.notifications = true;
}

}  // namespace
}  // namespace pm
