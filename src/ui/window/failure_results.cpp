#include "ui/window/failure_results.h"

#include "api/errors.h"
#include "ui/session/session_results.h"
#include "text/translate.h"

namespace pm {

std::optional<std::string> unhandled_failure_text(AppWindow& window, const HandlerContext& ctx, const ApiError& error) {
    if (handle_session_expiry(window, ctx, error)) return std::nullopt;
    return translate(failure_text(error));
}

}  // namespace pm
