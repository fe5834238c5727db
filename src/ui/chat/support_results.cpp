#include "ui/chat/support_results.h"


#include "files/images.h"
#include "richtext/richtext_markup.h"
#include "text/text.h"
#include "ui/chat/message_blocks.h"
#include "ui/window/failure_results.h"
#include "ui/pictures/pictures_results.h"
#include "ui/session/session_results.h"
#include "text/translate.h"
#include "ui/window/ui_state.h"
#include "text/unicode.h"
#include "ui/window/window_handlers.h"

namespace pm {

void load_support_conversation(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    // A reload keeps the conversation on screen; the placeholder is only for
    // a conversation not shown yet.
    if (ui.support_messages_list().rows().empty()) ui.set_support_loading(true);
    ui.set_support_notice(QString());
    run_session_worker(window, ctx, load_support_messages_task, apply_support_messages);
}

void apply_support_messages(AppWindow& window, const HandlerContext& ctx, const ApiResult<SupportResponse>& result,
                            bool current) {
    UiState& ui = window.ui();
    ui.set_support_loading(false);
    if (!current || failure_shown_on(window, ctx, result, &UiState::set_support_notice)) return;
    refresh_support_messages(window, *result);
}

void submit_support_message(AppWindow& window, const HandlerContext& ctx) {
    UiState& ui = window.ui();
    if (ui.support_sending()) return;
    const std::string message(trim_white_space(ss(ui.support_draft())));
    if (message.empty()) {
        ui.set_support_notice(qs(translate("Merci d’indiquer votre message")));
        return;
    }
    ui.set_support_sending(true);
    ui.set_support_notice(QString());
    run_session_worker(window, ctx, bind_task(send_support_message_task, message), apply_support_message_sent);
}

void apply_support_message_sent(AppWindow& window, const HandlerContext& ctx,
                                const ApiResult<SupportResponse>& result, bool current) {
    UiState& ui = window.ui();
    ui.set_support_sending(false);
    if (!current || failure_shown_on(window, ctx, result, &UiState::set_support_notice)) return;
    ui.set_support_draft(QString());
    refresh_support_messages(window, *result);
    show_toast(window, "Votre message a bien été envoyé au support.", "success");
}

namespace {

// The last conversation received (UI thread only), rendered again when
// its pictures arrive.
std::vector<SupportMessageDto>& support_messages_cache() {
    static std::vector<SupportMessageDto>* const cache = new std::vector<SupportMessageDto>;
    return *cache;
}

}  // namespace

namespace {

MarkupMessage parsed_support_message(const SupportMessageDto& m) {
    if (!m.from_support) return parse_assistant_markup(m.text, MarkupProse::plain);
    if (!trim_white_space(m.html).empty()) return parse_assistant_markup(m.html, MarkupProse::html);
    std::string text = m.text;
    replace_all(text, "\n", "<br>");
    return parse_assistant_markup(text, MarkupProse::html);
}

}  // namespace

MarkupMessage support_message_markup(const SupportMessageDto& m) {
    // What the user wrote is shown as written; support's answers in the UI
    // language where the catalogue knows them.
    if (!m.from_support) return parsed_support_message(m);
    return translated_markup(parsed_support_message(m));
}

std::vector<std::string> render_support_messages(AppWindow& window) {
    std::vector<SupportMessageRow> messages;
    std::vector<std::string> addresses;
    for (const SupportMessageDto& m : support_messages_cache()) {
        const MarkupMessage body = support_message_markup(m);
        QStringList images;
        for (const std::string& address : body.image_urls) {
            if (find_cached_image(address)) images.append(qs(address));
            addresses.push_back(address);
        }
        const std::string text = trim_white_space(body.plain_text).empty() ? translate(m.text) : body.plain_text;
        SupportMessageRow row;
        row.author = qs(translate(to_upper_full(m.author)));
        row.blocks = message_block_rows(body);
        row.date_label = qs(translate(m.date_label));
        row.from_support = m.from_support;
        row.id = static_cast<qlonglong>(m.id);
        row.images = images;
        row.text = qs(text);
        messages.push_back(std::move(row));
    }
    // The rows that stay keep their bubbles (and a bubble's select mode).
    window.ui().support_messages_list().replace(std::move(messages));
    return addresses;
}

void refresh_support_messages(AppWindow& window, const SupportResponse& conversation) {
    support_messages_cache() = conversation.messages;
    request_support_pictures(window, render_support_messages(window), &show_support_pictures);
    window.ui().set_support_unread(0);
}

void show_support_pictures(AppWindow& window) {
    if (!support_messages_cache().empty()) render_support_messages(window);
}

}  // namespace pm
