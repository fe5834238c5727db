#include "api/workers_chat.h"

#include "api/renewal.h"
#include "app/logger.h"

namespace pm {

ApiResult<SupportResponse> load_support_messages_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return request_support_messages(api, "GET", token);
    });
}

ApiResult<SupportResponse> send_support_message_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                     const std::string& message) {
    return call_with_session(ctx, epoch, post_support_message, message);
}

ApiResult<nlohmann::json> load_chat_conversation_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) {
        return call_api_json(api, "GET", "/chatbot", token);
    });
}

ApiResult<nlohmann::json> edit_chat_message_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                 const std::string& conversation_id, std::int32_t message_id) {
    return call_with_session(ctx, epoch, edit_chat_message, conversation_id, message_id);
}

ApiResult<nlohmann::json> send_chat_feedback_task(const HandlerContext& ctx, std::uint64_t epoch,
                                                  const ChatFeedback& feedback) {
    return call_with_session(ctx, epoch, send_chat_feedback, feedback);
}

ApiResult<nlohmann::json> fetch_seo_audit_task(const HandlerContext& ctx, std::uint64_t epoch,
                                               const std::string& query) {
    return call_with_session(ctx, epoch, fetch_seo_audit, query);
}

ChatSendOutcome send_chat_message_task(const HandlerContext& ctx, std::uint64_t epoch,
                                       const std::string& conversation_id, const std::string& message,
                                       const std::string& page_url) {
    const auto send_on = [&](const std::string& id) {
        return call_with_session(ctx, epoch, send_chat_message, id, message, page_url);
    };
    ApiResult<nlohmann::json> first = send_on(conversation_id);
    const ApiHttpError* refused = first ? nullptr : http_error(first.error());
    if (!refused || refused->status != 403 || conversation_id.empty()) return {std::move(first), false};
    log_line("WARN", "chatbot: conversation refusée, reprise sur la conversation courante");
    return {send_on(""), true};
}

HistorySyncOutcome sync_job_history_task(const HandlerContext& ctx, std::uint64_t epoch, const std::string& account,
                                         const std::vector<Entry>& pending) {
    std::vector<Entry> accepted;
    for (const Entry& entry : pending) {
        if (session_epoch(*ctx.session) != epoch) return {account, std::move(accepted), session_detail::session_gone()};
        const ApiResult<nlohmann::json> sent = call_with_session(ctx, epoch, post_history_entry, entry);
        // A reply that comes back once the account has changed counts as cut,
        // however quickly it came: its entry stays to be sent again.
        if (session_epoch(*ctx.session) != epoch) return {account, std::move(accepted), session_detail::session_gone()};
        if (sent) accepted.push_back(entry);
    }
    ApiResult<HistoryResp> history = call_with_session(ctx, epoch, fetch_history);
    return {account, std::move(accepted), std::move(history)};
}

}  // namespace pm
