// Small replies: the start of a referencing (POST /sites, POST
// /sites/<id>/maj) and the plain acknowledgement of the requests that only
// succeed or fail (POST /process/pause, /process/cancel, ...).
#pragma once

#include <cstdint>

#include "api/records_schema.h"

namespace pm {

struct StartResponse {
    std::int32_t idref = 0;
    std::int32_t temps_etape_ms = 0;
    bool operator==(const StartResponse&) const = default;
};

struct OkResponse {
    bool ok = false;
    bool operator==(const OkResponse&) const = default;
};

template <>
struct RecordDecl<StartResponse> {
    static constexpr std::string_view name = "StartResponse";
    static constexpr std::tuple fields{
        Field{"idref", &StartResponse::idref},
        Field{"temps_etape_ms", &StartResponse::temps_etape_ms},
    };
};

template <>
struct RecordDecl<OkResponse> {
    static constexpr std::string_view name = "OkResponse";
    static constexpr std::tuple fields{
        Field{"ok", &OkResponse::ok},
    };
};

}  // namespace pm
