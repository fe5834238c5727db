// The one way the completions of the workers show a failure: the
// session-expiry handling first, then the failure's text for the user.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "api/api_error.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// Nothing when the session-expiry handling took the failure over; else the
// text to show, in French: the carried text of a Session or UserText
// failure, the user message of any other. A toast takes it so (alone or
// after its own French words) and translates it, again at each change of
// language.
std::optional<std::string> unhandled_failure(AppWindow& window, const HandlerContext& ctx, const ApiError& error);
// The same text translated, for a screen's line.
std::optional<std::string> unhandled_failure_text(AppWindow& window, const HandlerContext& ctx, const ApiError& error);
// The same text for a failure the session-expiry handling has already let
// through (its WARN line written).
std::string failure_text_for_user(const ApiError& error);

// The lines a failed submission shows once the session-expiry handling has
// let the failure through: the service's own list of field errors when it
// gave one, translated, else the failure's one text.
QStringList failure_lines(const ApiError& error);

// A screen's text property that shows a failure (&UiState::set_account_error).
using FailureLine = void (UiState::*)(const QString&);

// That text on the screen's failure line, or in an error toast; nothing when
// the session-expiry handling took the failure over.
void show_failure_line(AppWindow& window, const HandlerContext& ctx, const ApiError& error, FailureLine line);
void show_failure_toast(AppWindow& window, const HandlerContext& ctx, const ApiError& error);

// The failure branch of a completion: true for a failed result, after its
// text was shown on the failure line or in a toast; false for a value.
template <class T>
bool failure_shown_on(AppWindow& window, const HandlerContext& ctx, const ApiResult<T>& result, FailureLine line) {
    if (result) return false;
    show_failure_line(window, ctx, result.error(), line);
    return true;
}
template <class T>
bool failure_toasted(AppWindow& window, const HandlerContext& ctx, const ApiResult<T>& result) {
    if (result) return false;
    show_failure_toast(window, ctx, result.error());
    return true;
}

}  // namespace pm
