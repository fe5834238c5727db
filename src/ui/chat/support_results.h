// The UI side of the support conversation: loading it, sending a message,
// and the pictures inside its messages.
#pragma once

#include <string>
#include <vector>

#include "api/workers_chat.h"
#include "richtext/richtext_markup.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

void load_support_conversation(AppWindow& window, const HandlerContext& ctx);
void apply_support_messages(AppWindow& window, const HandlerContext& ctx, const ApiResult<SupportResponse>& result,
                            bool current);

// The composer's send: nothing while a message is being sent; an empty
// message is refused on the composer.
void submit_support_message(AppWindow& window, const HandlerContext& ctx);
void apply_support_message_sent(AppWindow& window, const HandlerContext& ctx,
                                const ApiResult<SupportResponse>& result, bool current);

// The blocks of one message: support's HTML (else its text with line
// breaks), each block's text in the UI language; the user's own words as
// plain text, as written.
MarkupMessage support_message_markup(const SupportMessageDto& message);

// Keeps the conversation, shows it, loads the pictures of its messages and
// marks it read.
void refresh_support_messages(AppWindow& window, const SupportResponse& conversation);
// Rebuilds the shown messages from the kept conversation; the picture
// addresses of every message, in order.
std::vector<std::string> render_support_messages(AppWindow& window);
// After pictures arrived: the messages shown again with the stored ones.
void show_support_pictures(AppWindow& window);

}  // namespace pm
