// The forgotten-password request of the login screen: the address check,
// the text each outcome of the request shows, and the handler that sends it.
#pragma once

#include <string>
#include <string_view>

#include "api/api_error.h"
#include "api/executors_acks.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

// An address the reset request accepts: an at sign that is not its first
// character, a full stop after that first at sign but not right after it,
// no full stop at the end, and no white space.
bool is_acceptable_reset_address(std::string_view address);

// What the form shows once the request ended: the success notice or the
// error line, as French text still to translate. An address the service
// does not know reads exactly like a success, so the form never tells
// whether an account exists.
struct ForgotNotice {
    bool success = false;
    std::string text;
    bool operator==(const ForgotNotice&) const = default;
};
ForgotNotice forgot_password_notice(const ApiResult<MessageResponse>& result);

// The handler of the form's send action (Enter or the button): checks the
// trimmed address, then asks the service for a reset link on a worker and
// shows the outcome. A refused address only sets the error notice.
void submit_forgot_password(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
