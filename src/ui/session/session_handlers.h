// The handlers of the session and navigation callbacks: sign-in and
// sign-out, leaving the discovery mode, the administrator's return, pages,
// back/forward and in-app links; and the preference synchronisation.
#pragma once

#include <string>

#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Installs the session handlers on the window's callbacks, replacing the
// handlers they had, and starts the preference synchronisation's hook.
void install_session_handlers(AppWindow& window, const HandlerContext& ctx);

// An in-app link of the assistant's answers, help articles and activity
// items: the word before the first "&", opened when it names a page.
void open_app_link(AppWindow& window, const HandlerContext& ctx, const std::string& link);
// A message's link: http, https and mailto addresses (any case) open with
// the desktop, other targets as page words.
void follow_message_link(AppWindow& window, const HandlerContext& ctx, const std::string& link);

}  // namespace pm
