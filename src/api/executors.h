// The one request function under every call to the web API, generic over
// the reply record, and the untyped call that returns a raw JSON value.
//
// A call either sends the request under the context's API base or, in
// discovery mode, asks the discovery-mode answerer; it writes one log line
// (two when a good status comes with an unreadable body; none in discovery
// mode), with the path cut before its "?"; and it returns the record or an
// ApiError. It never retries and never renews a token: a 401 comes back as
// an ApiHttpError for the caller to handle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "api/api_error.h"
#include "api/context.h"
#include "api/http.h"
#include "api/records_schema.h"
#include "app/result.h"

namespace pm {

// A request body: a JSON value sent as compact text with the keys of every
// object in ascending byte order, or none.
using JsonBody = std::optional<nlohmann::json>;

// A check a reply record must pass once read, beyond its JSON shape: the
// reason it is refused, or nothing.
template <class T>
struct ReplyCheck {
    static std::optional<std::string> refuse(const T&) { return std::nullopt; }
};

// Why a reply body could not be read as one JSON value: it held no such
// value, or the time-out ran out while it came in (a server that did not
// answer in time, for the user's sentence).
struct JsonBodyError {
    enum class Kind { invalid_data, timed_out };
    Kind kind = Kind::invalid_data;
    std::string text;  // "Failed to read JSON: " and the reader's message, or the time-out's own words
    // Invalid data because the body stopped coming before its end (a lost
    // connection, corrupt compression, the size cap), not because of what came.
    bool broke_off = false;
};

// A reply body read as it arrives into one JSON value: white space around
// it, at most 127 levels of nesting, nothing else after it. Objects keep
// their keys in ascending byte order, a key given twice its last value.
// Consumes the body; never gives a part of a value.
Result<nlohmann::json, JsonBodyError> read_json_body(HttpReply& reply);

namespace api_detail {

// How the request function reads a good reply into its record.
class ReplyReader {
public:
    virtual ~ReplyReader() = default;
    // The discovery-mode answer.
    virtual std::optional<DecodeError> from_value(const nlohmann::json& value) = 0;
    // The reply body, as it arrives: nothing, or the failure.
    virtual std::optional<JsonBodyError> from_reply(HttpReply& reply) = 0;
};

// A body that could not be read: a time-out while it came in keeps its own
// words, every other failure says that the JSON was unreadable.
JsonBodyError unreadable_body(const DecodeError& error, bool timed_out);

// The request itself, the same for every record: nothing on success, the
// failure otherwise (already logged).
std::optional<ApiError> run_api_request(const ApiContext& context, std::string_view method, std::string_view path,
                                        std::string_view token, const JsonBody& body, ReplyReader& reader);

}  // namespace api_detail

// Sends `method` to the API base followed by `path` (query included, already
// encoded) and reads the reply as a T. An empty token sends no
// "Authorization" and no "X-PM-Token".
template <class T>
ApiResult<T> api_request(const ApiContext& context, std::string_view method, std::string_view path,
                         std::string_view token, const JsonBody& body = std::nullopt) {
    struct Reader final : api_detail::ReplyReader {
        std::optional<T> record;
        std::optional<DecodeError> keep(ReadResult<T> read) {
            if (!read) return read.error();
            if (std::optional<std::string> refused = ReplyCheck<T>::refuse(read.value()))
                return DecodeError{std::move(*refused)};
            record.emplace(std::move(read).value());
            return std::nullopt;
        }
        std::optional<DecodeError> from_value(const nlohmann::json& value) override {
            return keep(read_json_value<T>(value));
        }
        std::optional<JsonBodyError> from_reply(HttpReply& reply) override {
            if (std::optional<DecodeError> failure = keep(read_json_stream<T>(reply.body())))
                return api_detail::unreadable_body(*failure, reply.body_timed_out());
            return std::nullopt;
        }
    } reader;
    if (auto failure = api_detail::run_api_request(context, method, path, token, body, reader))
        return std::move(*failure);
    return std::move(*reader.record);
}

// The reply as a JSON value of any type, objects with their keys in
// ascending byte order (a key given twice keeps its last value).
ApiResult<nlohmann::json> call_api_json(const ApiContext& context, std::string_view method, std::string_view path,
                                        std::string_view token, const JsonBody& body = std::nullopt);

}  // namespace pm
