// The requests whose reply only acknowledges an action: an outcome flag, a
// text to show, a titled notice or a link into the web account.
#pragma once

#include <string>
#include <string_view>

#include "api/executors.h"
#include "api/records_replies.h"

namespace pm {

struct MessageResponse {
    bool ok = false;
    std::string message;
    bool operator==(const MessageResponse&) const = default;
};

struct TitledMessage {
    std::string title;
    std::string message;
    bool operator==(const TitledMessage&) const = default;
};

struct WebLinkResponse {
    std::string url;
    bool logged_in = false;  // the address opens the web account signed in
    bool operator==(const WebLinkResponse&) const = default;
};

template <>
struct RecordDecl<MessageResponse> {
    static constexpr std::string_view name = "MessageResponse";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"ok", &MessageResponse::ok},
        Field{"message", &MessageResponse::message},
    };
};

template <>
struct RecordDecl<TitledMessage> {
    static constexpr std::string_view name = "TitledMessage";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"title", &TitledMessage::title},
        Field{"message", &TitledMessage::message},
    };
};

template <>
struct RecordDecl<WebLinkResponse> {
    static constexpr std::string_view name = "WebLinkResponse";
    // The service answers with an object; an array is no such reply.
    static constexpr bool objects_only = true;
    static constexpr std::tuple fields{
        Field{"url", &WebLinkResponse::url},
        Field{"logged_in", &WebLinkResponse::logged_in},
    };
};

// `method` on `path` (POST /process/pause, POST /process/cancel, DELETE /sites/<id>).
ApiResult<OkResponse> request_ok(const ApiContext& context, std::string_view method, std::string_view path,
                                 std::string_view token, const JsonBody& body = std::nullopt);

// POST of `path` (/auth/password/forgot, /account/email, /account/password, /account/billing).
ApiResult<MessageResponse> request_message(const ApiContext& context, std::string_view path, std::string_view token,
                                           const JsonBody& body = std::nullopt);

// POST of `path` (/majauto/config, /majauto/cancel).
ApiResult<TitledMessage> request_titled_message(const ApiContext& context, std::string_view path,
                                                std::string_view token, const JsonBody& body = std::nullopt);

// POST /web/link.
ApiResult<WebLinkResponse> request_web_link(const ApiContext& context, std::string_view token,
                                            const JsonBody& body = std::nullopt);

}  // namespace pm
