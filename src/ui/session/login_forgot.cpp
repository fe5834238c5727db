#include "ui/session/login_forgot.h"

#include "api/errors.h"
#include "api/workers.h"
#include "api/workers_account.h"
#include "ui/window/post.h"
#include "text/translate.h"
#include "text/unicode.h"
#include "ui/window/ui_state.h"

namespace pm {
namespace {

constexpr std::string_view kInvalidAddress = "Votre adresse mail est incorrecte !";
constexpr std::string_view kLinkRequested =
    "Si cette adresse correspond à un compte actif, vous allez recevoir un e-mail avec un lien pour choisir "
    "votre nouveau mot de passe. Ce lien est valable 1 heure et s'ouvre dans votre navigateur. Pensez à "
    "regarder dans vos courriers indésirables.";

// True when the text holds a Unicode white-space character.
bool has_white_space(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (is_white_space(next_code_point(text, i))) return true;
    return false;
}

ForgotNotice failure(std::string text) { return {false, std::move(text)}; }

}  // namespace


bool is_acceptable_reset_address(std::string_view address) {
    if (has_white_space(address)) return false;
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view domain = address.substr(at + 1);
    if (domain.empty() || domain.front() == '.') return false;
    return domain.find('.') != std::string_view::npos && address.back() != '.';
}

ForgotNotice forgot_password_notice(const ApiResult<MessageResponse>& result) {
    const ForgotNotice requested{true, std::string(kLinkRequested)};
    if (result) return requested;
    const ApiError& error = result.error();
    if (const ApiHttpError* http = http_error(error)) {
        if (http->code == "unknown_email" || http->code == "email_failed" || http->status == 404 ||
            http->status == 502)
            return requested;
        if (http->code == "rate_limited" || http->status == 429)
            return failure("Trop de demandes depuis cette connexion. Réessayez dans une heure.");
        if (http->code == "invalid_email" || http->status == 422) return failure(std::string(kInvalidAddress));
        if (http->status >= 500)
            return failure("Le service est momentanément indisponible. Réessayez dans quelques minutes.");
        return failure(user_message_for_api_error(error));
    }
    if (std::holds_alternative<ApiNetworkError>(error)) return failure(user_message_for_api_error(error));
    return requested;
}

void submit_forgot_password(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.forgot_sending()) return;
    // The field keeps what was typed; only the address sent is trimmed.
    const std::string address(trim_white_space(ui.forgot_email().toStdString()));
    if (!is_acceptable_reset_address(address)) {
        ui.set_forgot_error(QString::fromStdString(translate(kInvalidAddress)));
        return;
    }
    ui.set_forgot_sending(true);
    ui.set_forgot_error(QString());
    ui.set_forgot_success(QString());
    const ApiContext api = snapshot_api_context(ctx);
    start_worker([api, address, weak = WeakWindow(&window)]() {
        ApiResult<MessageResponse> result = request_password_reset_task(api, address);
        post_ui_update(weak, [result = std::move(result)](AppWindow& live) {
            UiState& state = live.ui();
            state.set_forgot_sending(false);
            const ForgotNotice notice = forgot_password_notice(result);
            const QString text = QString::fromStdString(translate(notice.text));
            if (!notice.success) {
                state.set_forgot_error(text);
                return;
            }
            state.set_forgot_success(text);
            state.set_login_email(state.forgot_email());
        });
    });
}

}  // namespace pm
