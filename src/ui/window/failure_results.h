// The one way the completions of the workers show a failure: the
// session-expiry handling first, then the failure's text for the user.
#pragma once

#include <optional>
#include <string>

#include "api/api_error.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Nothing when the session-expiry handling took the failure over; else the
// text to show, translated: the carried text of a Session or UserText
// failure, the user message of any other.
std::optional<std::string> unhandled_failure_text(AppWindow& window, const HandlerContext& ctx, const ApiError& error);

}  // namespace pm
