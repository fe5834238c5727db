// The assistant conversation (send, correct, rate), the support
// conversation's new message, the on-page SEO audit and the job history
// entries sent to the service.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "api/executors.h"
#include "api/executors_account.h"
#include "api/records_history.h"

namespace pm {

// A rating of one assistant answer.
struct ChatFeedback {
    std::string conversation_id;
    std::int32_t message_id = 0;
    std::int32_t score = 0;
};

// POST /chatbot with {"message", "page_url", "session_id"}; an empty
// conversation id carries the message on the account's current conversation.
ApiResult<nlohmann::json> send_chat_message(const ApiContext& context, std::string_view access_token,
                                            std::string_view conversation_id, std::string_view message,
                                            std::string_view page_url);

// POST /chatbot/edit with {"mid", "sid"}.
ApiResult<nlohmann::json> edit_chat_message(const ApiContext& context, std::string_view access_token,
                                            std::string_view conversation_id, std::int32_t message_id);

// POST /chatbot/feedback with {"mid", "score", "sid"}.
ApiResult<nlohmann::json> send_chat_feedback(const ApiContext& context, std::string_view access_token,
                                             const ChatFeedback& feedback);

// POST /support with {"message": text}: the conversation after it.
ApiResult<SupportResponse> post_support_message(const ApiContext& context, std::string_view access_token,
                                                std::string_view message);

// GET /seostats, or /seostats?<query> with the query used as it is (the
// audit logic has encoded its values).
ApiResult<nlohmann::json> fetch_seo_audit(const ApiContext& context, std::string_view access_token,
                                          std::string_view query);

// POST /history with the entry's "detail", "kind", "result", "site" and
// "ts" (not its account nor its pending mark).
ApiResult<nlohmann::json> post_history_entry(const ApiContext& context, std::string_view access_token,
                                             const Entry& entry);

}  // namespace pm
