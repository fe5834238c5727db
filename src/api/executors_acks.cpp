#include "api/executors_acks.h"

namespace pm {

ApiResult<OkResponse> request_ok(const ApiContext& context, std::string_view method, std::string_view path,
                                 std::string_view token, const JsonBody& body) {
    return api_request<OkResponse>(context, method, path, token, body);
}

ApiResult<MessageResponse> request_message(const ApiContext& context, std::string_view path, std::string_view token,
                                           const JsonBody& body) {
    return api_request<MessageResponse>(context, "POST", path, token, body);
}

ApiResult<TitledMessage> request_titled_message(const ApiContext& context, std::string_view path,
                                                std::string_view token, const JsonBody& body) {
    return api_request<TitledMessage>(context, "POST", path, token, body);
}

ApiResult<WebLinkResponse> request_web_link(const ApiContext& context, std::string_view token, const JsonBody& body) {
    return api_request<WebLinkResponse>(context, "POST", "/web/link", token, body);
}

}  // namespace pm
