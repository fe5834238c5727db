// Self-test hooks used by automated runs: the login-screen check of
// --uitest and the sign-in watch of --uitest-login.
#pragma once

#include <string>

#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Captures the window into pm-uitest-<name>.png in the temporary folder;
// the capture text of the report.
std::string capture_window_report(AppWindow& window, const std::string& name);

// Writes a report to the log and to pm-uitest-<name>.txt in the temporary folder.
void write_uitest_report(const std::string& name, const std::string& report);

// --uitest: the login-screen check 8 s after start.
void schedule_uitest_check(AppWindow& window, const std::string& name);
std::string uitest_login_screen_report(AppWindow& window, bool relogged, const std::string& capture);

// --uitest-login FILE: signs in with the file's lines and watches for the
// signed-in application (report after 7 s inside it, or 60 s at most).
void start_uitest_login(AppWindow& window, const HandlerContext& ctx, const std::string& file);

}  // namespace pm
