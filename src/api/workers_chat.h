// The workers of the support conversation, the assistant chat, the on-page
// SEO audit and the job history sent to the service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/endpoints_chat.h"
#include "api/executors_sites.h"
#include "app/handler_context.h"

namespace pm {

ApiResult<SupportResponse> load_support_messages_task(const HandlerContext& ctx, std::uint64_t epoch);
ApiResult<SupportResponse> send_support_message_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                     const std::string& message);

// GET /chatbot: the assistant conversation. The first load of the panel and
// its later reloads send this same request.
ApiResult<nlohmann::json> load_chat_conversation_task(const HandlerContext& ctx, std::uint64_t epoch);
inline ApiResult<nlohmann::json> reload_chat_conversation_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return load_chat_conversation_task(ctx, epoch);
}
ApiResult<nlohmann::json> edit_chat_message_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& conversation_id, std::int32_t message_id);
ApiResult<nlohmann::json> send_chat_feedback_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const ChatFeedback& feedback);
ApiResult<nlohmann::json> fetch_seo_audit_task(const HandlerContext& ctx, std::uint64_t epoch,
                                               const std::string& query);

// The answer to a question, and whether it came on the account's current
// conversation because the service refused the one it was asked in.
struct ChatSendOutcome {
    ApiResult<nlohmann::json> reply;
    bool restarted = false;
};

// POST /chatbot with the conversation id; when the service refuses that
// conversation (HTTP 403, after any renewal) and the id was not empty, one
// WARN line and a second send with an empty id, which carries the message on
// the account's current conversation (`restarted`). Never a third.
ChatSendOutcome send_chat_message_task(const HandlerContext& ctx, std::uint64_t epoch,
                                       const std::string& conversation_id, const std::string& message,
                                       const std::string& page_url);

// The job history sent, then read back.
struct HistorySyncOutcome {
    std::string account;          // the account the entries belong to
    std::vector<Entry> accepted;  // the entries the service took, in the order sent
    ApiResult<HistoryResp> history;
};

// One POST /history per pending entry, in order (a failure only leaves that
// entry out of the accepted list), then GET /history. The session is
// checked before every request: once it belongs to another account than
// the one of `epoch`, nothing more is sent and the outcome is the Session
// error, so one account's entries never reach another's history.
HistorySyncOutcome sync_job_history_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& account,
                                         const std::vector<Entry>& pending);

}  // namespace pm
