// The engines the service submits sites to: those offered for a referencing
// (GET /engines, GET /sites/<id>) and those of the URL ping tool (GET /tools/ping).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

struct EngineDto {
    std::string key;  // "google", "chatgpt", ... read unchanged
    std::string label;
    bool geo = false;  // an answer engine of generative AI
    bool available = false;
    std::string locked_reason;
    bool operator==(const EngineDto&) const = default;
};

// The ping tool sends to the engines whose key it lists; any other member of
// an element is skipped.
struct ToolEngineDto {
    std::string key;
    bool operator==(const ToolEngineDto&) const = default;
};

// The reply of GET /engines.
struct EnginesResponse {
    std::vector<EngineDto> engines;
    std::int32_t keywords_min = 0;
    std::int32_t keywords_max = 0;
    std::string pack_name;
    std::int32_t temps_etape_ms = 0;
    std::int32_t credits_remaining = 0;
    bool operator==(const EnginesResponse&) const = default;
};

// The reply of GET /tools/ping.
struct PingInfo {
    std::int32_t credits = 0;
    std::int32_t credits_total = 0;
    std::int32_t per_send = 0;
    std::vector<ToolEngineDto> engines;
    bool operator==(const PingInfo&) const = default;
};

template <>
struct RecordDecl<EngineDto> {
    static constexpr std::string_view name = "EngineDto";
    static constexpr std::tuple fields{
        Field{"key", &EngineDto::key},
        Field{"label", &EngineDto::label},
        Field{"geo", &EngineDto::geo},
        Field{"available", &EngineDto::available},
        Field{"locked_reason", &EngineDto::locked_reason},
    };
};

template <>
struct RecordDecl<ToolEngineDto> {
    static constexpr std::string_view name = "ToolEngineDto";
    static constexpr std::tuple fields{
        Field{"key", &ToolEngineDto::key},
    };
};

template <>
struct RecordDecl<EnginesResponse> {
    static constexpr std::string_view name = "EnginesResponse";
    static constexpr std::tuple fields{
        Field{"engines", &EnginesResponse::engines},
        Field{"keywords_min", &EnginesResponse::keywords_min},
        Field{"keywords_max", &EnginesResponse::keywords_max},
        Field{"pack_name", &EnginesResponse::pack_name},
        Field{"temps_etape_ms", &EnginesResponse::temps_etape_ms},
        Field{"credits_remaining", &EnginesResponse::credits_remaining},
    };
};

template <>
struct RecordDecl<PingInfo> {
    static constexpr std::string_view name = "PingInfo";
    static constexpr std::tuple fields{
        Field{"credits", &PingInfo::credits},
        Field{"credits_total", &PingInfo::credits_total},
        Field{"per_send", &PingInfo::per_send},
        Field{"engines", &PingInfo::engines},
    };
};

PM_LIST_READERS(EngineDto, engine_dto);
PM_FIELD_MATCHER(EngineDto, engine_dto)
PM_LIST_READERS(ToolEngineDto, tool_engine_dto);
PM_FIELD_MATCHER(EnginesResponse, engines_response)
PM_FIELD_MATCHER(PingInfo, ping_info)

}  // namespace pm
