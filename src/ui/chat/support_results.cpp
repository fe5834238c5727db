#include "ui/chat/support_results.h"

#include <QVariantMap>

#include "ui/window/failure_results.h"
#include "ui/mail/mail_results.h"
#include "ui/window/pictures_results.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {

void load_support_messages(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    ui.set_support_loading(true);
    ui.set_support_error(QString());
    run_session_worker(window, ctx, load_support_messages_task, apply_support_messages);
}

void apply_support_messages(AppWindow& window, const HandlerContext& ctx, const ApiResult<SupportResponse>& result,
                            bool current) {
    UiState& ui = window.ui();
    ui.set_support_loading(false);
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            ui.set_support_error(qs(*text));
        return;
    }
    refresh_support_messages(window, *result);
}

void submit_support_message(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.support_sending()) return;
    const std::string message(trim_white_space(ss(ui.support_draft())));
    if (message.empty()) {
        ui.set_support_composer_error(qs(translate("Merci d’indiquer votre message")));
        return;
    }
    ui.set_support_sending(true);
    ui.set_support_composer_error(QString());
    run_session_worker(
        window, ctx,
        [message](const HandlerContext& c, std::uint64_t epoch) { return send_support_message_task(c, epoch, message); },
        apply_support_message_sent);
}

void apply_support_message_sent(AppWindow& window, const HandlerContext& ctx,
                                const ApiResult<SupportResponse>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_support_sending(false);
    if (!current) return;
    if (!result) {
        if (std::optional<std::string> text = unhandled_failure_text(window, ctx, result.error()))
            ui.set_support_composer_error(qs(*text));
        return;
    }
    ui.set_support_draft(QString());
    refresh_support_messages(window, *result);
    show_toast(window, "Votre message a bien été envoyé au support.", "success");
}

void refresh_support_messages(AppWindow& window, const SupportResponse& conversation) {
    QVariantList messages;
    std::vector<std::string> pictures;
    for (const SupportMessageDto& m : conversation.messages) {
        messages.append(QVariantMap{{QStringLiteral("id"), static_cast<qlonglong>(m.id)},
                                    {QStringLiteral("from_support"), m.from_support},
                                    {QStringLiteral("author"), qs(m.author)},
                                    {QStringLiteral("text"), qs(m.text)},
                                    {QStringLiteral("date_label"), qs(m.date_label)},
                                    {QStringLiteral("html"), qs(m.html)}});
        for (std::string& address : mail_picture_addresses(m.html)) pictures.push_back(std::move(address));
    }
    window.ui().set_support_messages(messages);
    request_pictures(window, pictures);
}

}  // namespace pm
