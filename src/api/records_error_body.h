// The error body the service may send with any reply of status 400 or more.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/records_schema.h"

namespace pm {

// Every member may be absent; null counts as absent.
struct ApiErrorBody {
    std::optional<std::string> error;
    std::optional<std::string> message;
    std::optional<std::string> code;
    std::optional<std::vector<std::string>> errors;
    std::optional<std::int32_t> duplicate_site_id;
    bool operator==(const ApiErrorBody&) const = default;
};

template <>
struct RecordDecl<ApiErrorBody> {
    static constexpr std::string_view name = "ApiErrorBody";
    static constexpr std::tuple fields{
        Field{"error", &ApiErrorBody::error},
        Field{"message", &ApiErrorBody::message},
        Field{"code", &ApiErrorBody::code},
        Field{"errors", &ApiErrorBody::errors},
        Field{"duplicate_site_id", &ApiErrorBody::duplicate_site_id},
    };
};

// Reads an error body; never fails: a body that is empty, not JSON, not
// this record (a wrong type, a key given twice) or cut off by the stream
// gives the record with every member absent.
ApiErrorBody read_api_error_body(std::string_view body);
ApiErrorBody read_api_error_body(JsonSource body);

}  // namespace pm
