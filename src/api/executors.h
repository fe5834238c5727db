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

namespace api_detail {

// How the request function reads a good reply into its record.
class ReplyReader {
public:
    virtual ~ReplyReader() = default;
    // The discovery-mode answer.
    virtual std::optional<DecodeError> from_value(const nlohmann::json& value) = 0;
    // The reply body, as it arrives.
    virtual std::optional<DecodeError> from_stream(JsonSource body) = 0;
};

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
        std::optional<DecodeError> from_stream(JsonSource source) override {
            return keep(read_json_stream<T>(std::move(source)));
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
