#include "api/records_error_body.h"

namespace pm {
namespace {

ApiErrorBody or_empty(ReadResult<ApiErrorBody> read) {
    return read ? std::move(read).value() : ApiErrorBody{};
}

}  // namespace

ApiErrorBody read_api_error_body(std::string_view body) {
    return or_empty(read_json_text<ApiErrorBody>(json_body_start(body)));
}

ApiErrorBody read_api_error_body(JsonSource body) {
    return or_empty(read_json_stream<ApiErrorBody>(std::move(body)));
}

}  // namespace pm
