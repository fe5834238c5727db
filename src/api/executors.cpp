#include "api/executors.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "api/demo_hook.h"
#include "api/errors.h"
#include "api/json_reader.h"
#include "api/records_error_body.h"
#include "files/export_folder.h"
#include "text/i18n.h"
#include "app/logger.h"

namespace pm {
namespace {

using Clock = std::chrono::steady_clock;

std::uint64_t elapsed_millis(Clock::time_point start, Clock::time_point end) {
    if (end <= start) return 0;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count());
}

// The reader's message without the texts it quotes ("invalid type: string
// \"...\", expected ..."): a reply's texts may be tokens, and the message
// goes to the log. The kind and the position stay.
std::string without_quoted_texts(std::string message) {
    static constexpr std::string_view marker = "string \"";
    for (std::size_t at = message.find(marker); at != std::string::npos; at = message.find(marker, at)) {
        std::size_t end = at + marker.size();
        while (end < message.size() && message[end] != '"') end += message[end] == '\\' ? 2 : 1;
        const std::size_t keep = at + marker.size() - 2;  // "string"
        message.erase(keep, std::min(end + 1, message.size()) - keep);
        at = keep;
    }
    return message;
}

std::string prefix(std::string_view method, std::string_view log_path) {
    std::string s(method);
    s += ' ';
    s += log_path;
    return s;
}

HttpRequest make_request(const ApiContext& context, std::string_view method, std::string_view path,
                         std::string_view token, const JsonBody& body) {
    HttpRequest request;
    request.method = std::string(method);
    request.url = context.base_url + std::string(path);
    request.headers.push_back({"Accept", "application/json"});
    request.headers.push_back({"X-PM-Lang", current_lang()});
    if (!token.empty()) {
        request.headers.push_back({"Authorization", "Bearer " + std::string(token)});
        request.headers.push_back({"X-PM-Token", std::string(token)});
    }
    if (body) {
        request.headers.push_back({"Content-Type", "application/json"});
        // Text that is not valid UTF-8 is replaced rather than thrown over.
        request.body = body->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return request;
}

}  // namespace

namespace api_detail {

JsonBodyError unreadable_body(const DecodeError& error, bool timed_out) {
    if (error.stream_failure && timed_out) return {JsonBodyError::Kind::timed_out, error.message};
    return {JsonBodyError::Kind::invalid_data, "Failed to read JSON: " + without_quoted_texts(error.message),
            error.stream_failure};
}

std::optional<ApiError> run_api_request(const ApiContext& context, std::string_view method, std::string_view path,
                                        std::string_view token, const JsonBody& body, ReplyReader& reader) {
    const std::string_view log_path = path.substr(0, path.find('?'));

    if (context.demo) {
        DemoAnswer answer = demo_answer(method, path, body ? *body : nlohmann::json());
        if (auto* failure = std::get_if<ApiError>(&answer)) return std::move(*failure);
        if (std::holds_alternative<DemoFile>(answer))
            return ApiDecodeError{"demo " + std::string(log_path) + ": " + std::string(UNEXPECTED_REPLY)};
        if (auto failure = reader.from_value(std::get<nlohmann::json>(answer)))
            return ApiDecodeError{"demo " + std::string(log_path) + ": " + failure->message};
        return std::nullopt;
    }

    HttpRequest request = make_request(context, method, path, token, body);
    const Clock::time_point start = Clock::now();
    HttpOutcome outcome = context.agent ? http_send(*context.agent, std::move(request), context.ended)
                                        : HttpOutcome(HttpTransportFailure{"no HTTP agent"});
    const std::uint64_t ms = elapsed_millis(start, Clock::now());
    const std::string line = prefix(method, log_path);

    if (auto* failure = std::get_if<HttpTransportFailure>(&outcome)) {
        ApiError error = ApiNetworkError{std::move(failure->text), url_host(context.base_url), failure->cause};
        log_line("ERROR", line + " (" + std::to_string(ms) + " ms): " + describe_api_error(error));
        return error;
    }
    HttpReply& reply = std::get<HttpReply>(outcome);
    const int status = reply.status();
    if (status < 200 || status >= 300) {
        ApiError error = http_error_from_body(static_cast<std::uint16_t>(status), read_api_error_body(reply.body()));
        log_line("WARN", line + " -> " + describe_api_error(error) + " (" + std::to_string(ms) + " ms)");
        return error;
    }
    log_line("INFO", line + " -> " + std::to_string(status) + " (" + std::to_string(ms) + " ms)");
    if (std::optional<JsonBodyError> failure = reader.from_reply(reply)) {
        ApiDecodeError decode{std::move(failure->text)};
        if (failure->kind == JsonBodyError::Kind::timed_out) {
            decode.timed_out = true;
            decode.host = url_host(context.base_url);
        }
        ApiError error = std::move(decode);
        log_line("ERROR", line + ": " + describe_api_error(error));
        return error;
    }
    return std::nullopt;
}

}  // namespace api_detail

Result<nlohmann::json, JsonBodyError> read_json_body(HttpReply& reply) {
    JsonReader reader(reply.body());
    nlohmann::json value;
    if (reader.read_any(value) && reader.expect_end()) return value;
    return api_detail::unreadable_body(reader.error(), reply.body_timed_out());
}

ApiResult<nlohmann::json> call_api_json(const ApiContext& context, std::string_view method, std::string_view path,
                                        std::string_view token, const JsonBody& body) {
    // The reply as it came, whatever its JSON type.
    struct Reader final : api_detail::ReplyReader {
        std::optional<nlohmann::json> value;
        std::optional<DecodeError> from_value(const nlohmann::json& answer) override {
            value = answer;
            return std::nullopt;
        }
        std::optional<JsonBodyError> from_reply(HttpReply& reply) override {
            Result<nlohmann::json, JsonBodyError> read = read_json_body(reply);
            if (!read) return std::move(read).error();
            value = std::move(*read);
            return std::nullopt;
        }
    } reader;
    if (auto failure = api_detail::run_api_request(context, method, path, token, body, reader))
        return std::move(*failure);
    return std::move(*reader.value);
}

}  // namespace pm
