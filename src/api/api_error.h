// The failure of an API call, as a value: a transport failure, an HTTP
// error status with the service's error body, an unreadable reply, a
// session that is gone, or a failure that already carries its user text.
#pragma once

#include "app/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "api/records_error_body.h"

namespace pm {

// Why no usable reply arrived, for the sentence the user reads.
enum class NetworkCause {
    unreachable,       // name resolution, connection, TLS, lost connection
    no_answer,         // connected, and the time-out ran out before the reply head
    redirect_refused,  // a redirect to another origin, an unreadable address, too many
    unreadable_reply,  // no reply head to read: closed before any byte, not HTTP, too large
};

// No reply arrived: name resolution, connection, TLS, time-out, a
// connection lost before the reply head, a refused redirect.
struct ApiNetworkError {
    std::string text;  // for the log
    // Of the request, named when its server was reached; empty: the
    // service's domain.
    std::string host;
    NetworkCause cause = NetworkCause::unreachable;
    bool operator==(const ApiNetworkError&) const = default;
};

// A reply with a status of 400 or more.
struct ApiHttpError {
    std::uint16_t status = 0;
    std::string code;
    std::string message;
    std::vector<std::string> errors;
    std::int32_t duplicate_site_id = 0;
    bool operator==(const ApiHttpError&) const = default;
};

// The reply, or the discovery-mode answer, cannot be read as its record.
struct ApiDecodeError {
    std::string text;
    // The body stopped coming in when the time-out ran out: the server took
    // the request and did not answer in time. `host` is then the request's
    // (empty: the service's domain).
    bool timed_out = false;
    std::string host = {};
    bool operator==(const ApiDecodeError&) const = default;
};

// The session is gone (no tokens, a refused renewal, "reauth_required"):
// the user text, shown by the session-expiry handling.
struct ApiSessionError {
    std::string text;
    bool operator==(const ApiSessionError&) const = default;
};

// A failure whose final user text is already known (a second 401 right
// after a renewal, a downloaded file that cannot be saved): shown as it is.
struct ApiUserTextError {
    std::string text;
    bool operator==(const ApiUserTextError&) const = default;
};

using ApiError = std::variant<ApiNetworkError, ApiHttpError, ApiDecodeError, ApiSessionError, ApiUserTextError>;

// The HTTP failure of a reply of `status` whose body read as `body`: the
// code from "code", else from "error".
ApiHttpError http_error_from_body(std::uint16_t status, ApiErrorBody body);

// The one-line text of the log: "network: <text>", "HTTP <status> [<code>]
// <message>", and "decode: <text>" for the other kinds.
std::string describe_api_error(const ApiError& error);

// The HTTP failure inside `error`, or nothing.
inline const ApiHttpError* http_error(const ApiError& error) { return std::get_if<ApiHttpError>(&error); }

// A value of T or the failure of the call; never both, never neither.
template <class T>
class ApiResult : public Result<T, ApiError> {
public:
    using Result<T, ApiError>::Result;
    ApiResult(ApiNetworkError e) : ApiResult(ApiError(std::move(e))) {}
    ApiResult(ApiHttpError e) : ApiResult(ApiError(std::move(e))) {}
    ApiResult(ApiDecodeError e) : ApiResult(ApiError(std::move(e))) {}
    ApiResult(ApiSessionError e) : ApiResult(ApiError(std::move(e))) {}
    ApiResult(ApiUserTextError e) : ApiResult(ApiError(std::move(e))) {}
};

}  // namespace pm
