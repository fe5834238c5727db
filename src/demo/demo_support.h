// The demo support conversation (seeded once, then growing with the user's
// messages) and the assistant's built-in answers, in French: the screens
// translate support's answers at display; the user's sample lines, shown
// as written, come in the language each request asks for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/demo_reply.h"

namespace pm {

// `SupportMessageDto` objects, ids counted from first_position + 1; the
// user's sample lines in `lang`, what the user sent as written.
nlohmann::json demo_support_messages(const std::vector<SupportMessage>& messages, int64_t first_position,
                                     std::string_view lang = "fr");

// Puts the six messages of the sample conversation into an empty one.
void seed_support_conversation(DemoState& state, Instant now);

// GET /support: the conversation (seeded on first use), the attachment flag
// and the notes.
DemoAnswer reply_support(DemoCall& call);

// GET /chatbot: a fixed conversation id and no message, so the assistant
// shows its welcome text.
DemoAnswer reply_chatbot_history(DemoCall& call);

// The assistant's answer (HTML with rich blocks) to a question asked from a
// page in the request's language `lang`: a form proposal, the SEO score,
// automatic updates, the tracking script, else the welcome answer. A
// question asked in French is looked at in its French words only.
std::string demo_assistant_answer(std::string_view question, std::string_view page_url, std::string_view lang);

}  // namespace pm
