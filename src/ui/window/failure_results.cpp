#include "ui/window/failure_results.h"

#include "api/errors.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "ui/window/window_handlers.h"

namespace pm {

std::optional<std::string> unhandled_failure(AppWindow& window, const HandlerContext& ctx, const ApiError& error) {
    if (handle_session_expiry(window, ctx, error)) return std::nullopt;
    return failure_text(error);
}

std::optional<std::string> unhandled_failure_text(AppWindow& window, const HandlerContext& ctx, const ApiError& error) {
    const std::optional<std::string> text = unhandled_failure(window, ctx, error);
    if (!text) return std::nullopt;
    return translate(*text);
}

std::string failure_text_for_user(const ApiError& error) { return translate(failure_text(error)); }

QStringList failure_lines(const ApiError& error) {
    QStringList lines;
    if (const ApiHttpError* http = http_error(error))
        for (const std::string& e : http->errors) lines << qs(translate(e));
    if (lines.isEmpty()) lines << qs(failure_text_for_user(error));
    return lines;
}

void show_failure_line(AppWindow& window, const HandlerContext& ctx, const ApiError& error, FailureLine line) {
    if (std::optional<std::string> text = unhandled_failure_text(window, ctx, error)) (window.ui().*line)(qs(*text));
}

void show_failure_toast(AppWindow& window, const HandlerContext& ctx, const ApiError& error) {
    if (std::optional<std::string> text = unhandled_failure(window, ctx, error)) show_toast(window, *text, "error");
}

}  // namespace pm
