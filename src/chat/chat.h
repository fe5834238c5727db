// The assistant conversation: its messages, the service's conversation and
// answer replies, the texts that stand in for an empty or failed
// conversation, and the question as it is sent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pm {

struct ChatMessage {
    std::string role;     // "user" for the user's questions, "bot" for everything else
    std::string time;     // "HH:MM" here, the service's text when loaded, empty for a welcome
    std::string content;  // the question as typed, or the answer's markup
    std::int32_t id = 0;  // the service's id; 0 = none
    std::int32_t feedback = 0;
    bool operator==(const ChatMessage&) const = default;
};

// The support line as people dial it in France: in bold in the failure
// texts, on the support page's suggested call and on the expert service
// page; its "tel:" link, in international form, is the only one the
// program opens. Empty leaves the texts at their first sentence.
inline constexpr std::string_view SUPPORT_PHONE = "01 99 00 42 42";

// The id rule of the replies: a JSON integer gives its low 32 bits; a
// fraction (even 3.0), a text or anything else gives 0.
std::int32_t chat_reply_id(const nlohmann::json* value);

// The messages of a conversation reply {"sid", "messages": [...]}, oldest
// first; never fails (what cannot be read gives empty texts, role "bot"
// and id 0; no element is skipped).
std::vector<ChatMessage> parse_conversation(const nlohmann::json& reply);
// The reply's conversation id; empty when missing or not a text.
std::string conversation_sid(const nlohmann::json& reply);

// The conversation's identity for the background reload: the sid, and our
// ids above 0 in order against every id of the service's copy.
bool same_conversation(const std::string& sid, const std::vector<ChatMessage>& local, const std::string& reply_sid,
                       const std::vector<ChatMessage>& reply);

// The answer of POST /chatbot as the conversation shows it.
struct ChatAnswer {
    std::string text;
    std::int32_t id = 0;       // 0 on a failure
    std::int32_t user_id = 0;  // the id the service gave the question
    bool failed = false;
    bool operator==(const ChatAnswer&) const = default;
};
ChatAnswer read_chat_answer(const nlohmann::json& reply);
// Adds the answer to the conversation at `time`: the question's service id
// goes to the last user message when the service gave one.
void append_answer(std::vector<ChatMessage>& messages, const ChatAnswer& answer, const std::string& time);

// Before an edited question is sent again: removes the first user message
// with that id and every message after it; false (nothing removed) when
// there is none.
bool cut_conversation_at(std::vector<ChatMessage>& messages, std::int32_t user_message_id);

// The answer when no reply came (transport failure, unreadable reply, an
// HTTP error other than the session's).
ChatAnswer lost_connection_answer();

// The question as sent: white space trimmed at both ends, cut to its first
// 2000 characters.
std::string chat_question(std::string_view typed);

// The welcome texts of an empty conversation and of a failed first load.
std::string_view welcome_text(bool discovery_mode);
std::string_view failed_load_welcome_text();

// A new conversation id: 32 lower-case hexadecimal digits from 128 random bits.
std::string new_conversation_id();

// The plain text of an answer's markup, on one line: its tags dropped,
// the common entities decoded, runs of white space as one blank; a line
// break and the end of a paragraph, an item or a block keep the words on
// either side apart.
std::string chat_plain_text(std::string_view markup);

}  // namespace pm
