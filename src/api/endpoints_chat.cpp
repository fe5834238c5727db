#include "api/endpoints_chat.h"

namespace pm {

ApiResult<nlohmann::json> send_chat_message(const ApiContext& context, std::string_view access_token,
                                            std::string_view conversation_id, std::string_view message,
                                            std::string_view page_url) {
    return call_api_json(context, "POST", "/chatbot", access_token,
                         nlohmann::json{{"message", std::string(message)},
                                        {"page_url", std::string(page_url)},
                                        {"session_id", std::string(conversation_id)}});
}

ApiResult<nlohmann::json> edit_chat_message(const ApiContext& context, std::string_view access_token,
                                            std::string_view conversation_id, std::int32_t message_id) {
    return call_api_json(context, "POST", "/chatbot/edit", access_token,
                         nlohmann::json{{"mid", std::int64_t{message_id}}, {"sid", std::string(conversation_id)}});
}

ApiResult<nlohmann::json> send_chat_feedback(const ApiContext& context, std::string_view access_token,
                                             const ChatFeedback& feedback) {
    return call_api_json(context, "POST", "/chatbot/feedback", access_token,
                         nlohmann::json{{"mid", std::int64_t{feedback.message_id}},
                                        {"score", std::int64_t{feedback.score}},
                                        {"sid", feedback.conversation_id}});
}

ApiResult<SupportResponse> post_support_message(const ApiContext& context, std::string_view access_token,
                                                std::string_view message) {
    return request_support_messages(context, "POST", access_token, nlohmann::json{{"message", std::string(message)}});
}

ApiResult<nlohmann::json> fetch_seo_audit(const ApiContext& context, std::string_view access_token,
                                          std::string_view query) {
    const std::string path = query.empty() ? std::string("/seostats") : "/seostats?" + std::string(query);
    return call_api_json(context, "GET", path, access_token);
}

ApiResult<nlohmann::json> post_history_entry(const ApiContext& context, std::string_view access_token,
                                             const Entry& entry) {
    return call_api_json(context, "POST", "/history", access_token,
                         nlohmann::json{{"detail", entry.detail},
                                        {"kind", entry.kind},
                                        {"result", entry.result},
                                        {"site", entry.site},
                                        {"ts", entry.ts}});
}

}  // namespace pm
