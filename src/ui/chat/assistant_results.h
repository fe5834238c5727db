// The assistant conversation on the UI thread: opening the panel with the
// first load or a background reload, new conversations, questions and
// answers with their typing texts, corrections, ratings and the links of
// the answers. Every result carries the conversation's generation and is
// dropped once a new conversation (or a session reset) has begun.
#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "api/api_error.h"
#include "api/workers_chat.h"
#include "ui/window/app_window.h"
#include "chat/chat.h"
#include "app/handler_context.h"

class UiState;

namespace pm {

// The conversation as the chat knows it; UI thread only.
struct ChatState {
    std::string sid;
    std::vector<ChatMessage> messages;
    std::uint64_t generation = 0;
    bool loaded = false;
    bool loading = false;
    bool fresh_local = false;  // started here, unknown to the service yet
    // In this sign-in the panel was opened or the teaser's time came: the
    // teaser's timer is not started again.
    bool presented = false;
    std::optional<std::string> pending_question;  // typed before the first load
    std::optional<std::int64_t> last_send_ms;      // on the monotonic clock
    std::optional<std::int64_t> last_load_ms;
};
ChatState& chat_state();

// Shows the conversation in the panel's list.
void render_conversation(UiState& ui, const ChatState& chat);

// True when a copy loaded at `last_load_ms` (monotonic) is due for a
// background reload at `now_ms`: none recorded, or more than 15 s old; a
// clock that reads earlier than the load counts as recent.
bool conversation_reload_due(const std::optional<std::int64_t>& last_load_ms, std::int64_t now_ms);

// The panel opens: the first load, else the copy at once and a background
// reload when it is older than 15 s (never while a question is in flight,
// an edit is under way, in discovery mode, or for a new conversation in
// which nothing was asked yet).
void open_assistant_panel(AppWindow& window, const HandlerContext& ctx);
void on_conversation_loaded(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                            const std::string& welcome, const ApiResult<nlohmann::json>& result);
void on_conversation_reloaded(AppWindow& window, std::uint64_t generation, const ApiResult<nlohmann::json>& result);

// A new local conversation that begins with the welcome; nothing while an
// answer is awaited.
void start_new_conversation(AppWindow& window, const HandlerContext& ctx);

// The page a question is asked from, as the brand's site names it, with
// the site whose automatic update is being set ("&url=") or the site being
// updated ("&id=").
std::string assistant_page_context(const UiState& ui);

// Sends a question (trimmed, at most 2000 characters): nothing when empty,
// while an answer is awaited or within 1.5 s of the last one; held until
// the first load ends when the conversation is not loaded yet.
void send_chat_question(AppWindow& window, const HandlerContext& ctx, const std::string& text);
// An answer that came on the account's current conversation (`restarted`)
// leaves the refused conversation id behind: the next questions go without
// one until a load brings the service's.
void on_chat_answer(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                    const std::string& question, const ApiResult<nlohmann::json>& result, bool restarted);
// The send worker's completion. One that belongs to a session the window
// has left changes nothing: that session's reset already ended its wait,
// and the waiting state now shown is the new session's own.
void on_chat_send_done(AppWindow& window, const HandlerContext& ctx, std::uint64_t generation,
                       const std::string& question, const ChatSendOutcome& outcome, bool current);

// Puts the user's question with the service's id `message_id` back in the
// composer for a correction; nothing for an id no question of the user has.
void begin_message_edit(AppWindow& window, int message_id);
// Rates an answer (1 or -1) and sends the rating; any other score is ignored.
void send_message_feedback(AppWindow& window, const HandlerContext& ctx, std::int32_t message_id,
                           std::int32_t score);
// A button or link of an answer (read_chat_action): every proposal of the
// last answer applied to the open form; "tel:" shows the support number
// in French and opens the support page elsewhere; the brand's software
// page opens the app's page it names and closes the panel; other https
// links open in the browser; anything else is ignored.
void follow_assistant_link(AppWindow& window, const QString& target);

// The question that got no answer asked again, in place of it and of the
// failure text; nothing while an answer is awaited.
void retry_failed_question(AppWindow& window, const HandlerContext& ctx);

// A question whose answer was lost, offered for asking again (the
// discovery tour's picture of a lost connection).
void stage_lost_answer(AppWindow& window);

// The session ended or the window moved to another account's session: the
// conversation is forgotten (results still on their way are dropped) and
// the panel closes.
void reset_chat(UiState& ui);

// Installs the assistant's callbacks.
void install_assistant_handlers(AppWindow& window, const HandlerContext& ctx);

}  // namespace pm
