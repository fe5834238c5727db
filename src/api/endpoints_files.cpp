#include "api/endpoints_files.h"

#include <chrono>

#include "api/demo_hook.h"
#include "api/errors.h"
#include "api/records_error_body.h"
#include "app/logger.h"

namespace pm {

CappedBody read_capped_body(HttpReply& reply, std::size_t cap) {
    CappedBody out;
    JsonSource source = reply.body();
    for (;;) {
        JsonChunk chunk = source();
        if (!chunk.failure.empty()) {
            out.end = CappedBody::End::broken;
            out.failure = std::move(chunk.failure);
            out.bytes.clear();
            return out;
        }
        if (chunk.bytes.empty()) return out;
        if (chunk.bytes.size() > cap - out.bytes.size()) {
            out.end = CappedBody::End::too_large;
            out.bytes.clear();
            return out;
        }
        out.bytes.append(chunk.bytes);
    }
}

ApiResult<FileReply> fetch_file(const ApiContext& context, std::string_view path, std::string_view accept,
                                std::string_view access_token, bool token_always) {
    if (context.demo) {
        // The discovery answerer's file, as a good reply without a type.
        ApiResult<std::string> bytes = demo_file(path);
        if (!bytes) return std::move(bytes).error();
        FileReply file;
        file.status = 200;
        file.bytes = std::move(*bytes);
        return file;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();

    HttpRequest http;
    http.method = "GET";
    http.url = context.base_url + std::string(path);
    http.headers = {{"Accept", std::string(accept)}};
    if (token_always || !access_token.empty()) {
        http.headers.push_back({"Authorization", "Bearer " + std::string(access_token)});
        http.headers.push_back({"X-PM-Token", std::string(access_token)});
    }
    HttpOutcome outcome = context.agent ? http_send(*context.agent, std::move(http), context.ended)
                                        : HttpOutcome(HttpTransportFailure{"no HTTP agent"});
    if (auto* failure = std::get_if<HttpTransportFailure>(&outcome))
        return ApiNetworkError{std::move(failure->text), url_host(context.base_url), failure->cause};
    HttpReply& reply = std::get<HttpReply>(outcome);
    const int status = reply.status();
    if (status >= 400) return http_error_from_body(static_cast<std::uint16_t>(status), read_api_error_body(reply.body()));

    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    log_line("INFO", "GET " + std::string(path.substr(0, path.find('?'))) + " -> " + std::to_string(status) + " (" +
                         std::to_string(ms) + " ms)");
    FileReply file;
    file.status = status;
    if (std::optional<std::string> type = reply.header("Content-Type")) {
        file.has_content_type = true;
        file.content_type = std::move(*type);
    }
    CappedBody body = read_capped_body(reply, MAX_DOWNLOAD_BYTES);
    if (body.end == CappedBody::End::broken)
        return ApiNetworkError{std::move(body.failure), url_host(context.base_url),
                               reply.body_timed_out() ? NetworkCause::no_answer : NetworkCause::unreachable};
    if (body.end == CappedBody::End::too_large)
        return ApiDecodeError{"réponse trop volumineuse (plus de " + std::to_string(MAX_DOWNLOAD_BYTES) + " octets)"};
    file.bytes = std::move(body.bytes);
    return file;
}

ApiResult<std::string> api_download_file(const ApiContext& context, std::string_view path, std::string_view accept,
                                         std::string_view access_token) {
    ApiResult<FileReply> reply = fetch_file(context, path, accept, access_token, true);
    if (!reply) return std::move(reply).error();
    return std::move(reply->bytes);
}

}  // namespace pm
