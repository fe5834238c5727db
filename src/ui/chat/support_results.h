// The UI side of the support conversation: loading it, sending a message,
// and the pictures inside its messages.
#pragma once

#include "api/workers_chat.h"
#include "ui/window/app_window.h"
#include "app/handler_context.h"

namespace pm {

void load_support_messages(AppWindow& window, const HandlerContext& ctx);
void apply_support_messages(AppWindow& window, const HandlerContext& ctx, const ApiResult<SupportResponse>& result,
                            bool current);

// The composer's send: nothing while a message is being sent; an empty
// message is refused on the composer.
void submit_support_message(AppWindow& window, const HandlerContext& ctx);
void apply_support_message_sent(AppWindow& window, const HandlerContext& ctx,
                                const ApiResult<SupportResponse>& result, bool current);

// Shows the conversation and loads the pictures of its messages.
void refresh_support_messages(AppWindow& window, const SupportResponse& conversation);

}  // namespace pm
