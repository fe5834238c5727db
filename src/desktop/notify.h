// Desktop notifications through the freedesktop Notifications service on
// the session bus. Each one is sent from a thread of its own, so nothing
// here runs on the UI thread.
#pragma once

#include <string>

namespace pm {

// Sends one notification (application Pivomark, icon "pivomark", shown for
// 8 s) and logs the outcome. Waits for the service's answer.
void send_rerezez_notification(const std::string& summary, const std::string& body);

// The WARN line of a notification that could not be shown.
void log_notification_failure(const std::string& error, const std::string& summary, const std::string& body);

}  // namespace pm
