// The state of the account's running job (GET /process): the job itself, the
// progress of each engine and the newest lines of its log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/records_schema.h"

namespace pm {

// One engine's progress inside the running job.
struct EngineProgDto {
    std::string engine;
    std::string key;
    std::int32_t done = 0;
    std::int32_t total = 0;
    std::int32_t progress = 0;
    bool operator==(const EngineProgDto&) const = default;
};

// One line of the running job's log.
struct LogDto {
    std::int64_t id = 0;
    std::string text;
    std::string engine;
    std::string keyword;
    std::string time;  // display text
    std::int32_t percent = 0;
    bool operator==(const LogDto&) const = default;
};

struct ProcessDto {
    bool running = false;
    bool finished = false;
    bool paused = false;
    std::int32_t idref = 0;
    std::string process_type;  // "new", "ping", "sitemap", or an update
    std::string process_label;
    std::string process_url;
    std::int32_t progress = 0;
    std::int32_t step = 0;
    std::int32_t total_steps = 0;
    std::int32_t remaining = 0;
    std::string current_action;
    std::string active_engine;
    std::vector<EngineProgDto> engines;
    std::vector<LogDto> logs;
    bool advanceable = false;
    bool finalized = false;
    std::int32_t temps_etape_ms = 0;
    std::optional<std::int32_t> site_id;
    std::string sitemap_xml;
    bool operator==(const ProcessDto&) const = default;
};

struct ProcessResponse {
    bool active = false;
    std::optional<ProcessDto> process;
    bool operator==(const ProcessResponse&) const = default;
};

template <>
struct RecordDecl<EngineProgDto> {
    static constexpr std::string_view name = "EngineProgDto";
    static constexpr std::tuple fields{
        Field{"engine", &EngineProgDto::engine},
        Field{"key", &EngineProgDto::key},
        Field{"done", &EngineProgDto::done},
        Field{"total", &EngineProgDto::total},
        Field{"progress", &EngineProgDto::progress},
    };
};

template <>
struct RecordDecl<LogDto> {
    static constexpr std::string_view name = "LogDto";
    static constexpr std::tuple fields{
        Field{"id", &LogDto::id},
        Field{"text", &LogDto::text},
        Field{"engine", &LogDto::engine},
        Field{"keyword", &LogDto::keyword},
        Field{"time", &LogDto::time},
        Field{"percent", &LogDto::percent},
    };
};

template <>
struct RecordDecl<ProcessDto> {
    static constexpr std::string_view name = "ProcessDto";
    static constexpr std::tuple fields{
        Field{"running", &ProcessDto::running},
        Field{"finished", &ProcessDto::finished},
        Field{"paused", &ProcessDto::paused},
        Field{"idref", &ProcessDto::idref},
        Field{"process_type", &ProcessDto::process_type},
        Field{"process_label", &ProcessDto::process_label},
        Field{"process_url", &ProcessDto::process_url},
        Field{"progress", &ProcessDto::progress},
        Field{"step", &ProcessDto::step},
        Field{"total_steps", &ProcessDto::total_steps},
        Field{"remaining", &ProcessDto::remaining},
        Field{"current_action", &ProcessDto::current_action},
        Field{"active_engine", &ProcessDto::active_engine},
        Field{"engines", &ProcessDto::engines},
        Field{"logs", &ProcessDto::logs},
        Field{"advanceable", &ProcessDto::advanceable},
        Field{"finalized", &ProcessDto::finalized},
        Field{"temps_etape_ms", &ProcessDto::temps_etape_ms},
        Field{"site_id", &ProcessDto::site_id},
        Field{"sitemap_xml", &ProcessDto::sitemap_xml},
    };
};

template <>
struct RecordDecl<ProcessResponse> {
    static constexpr std::string_view name = "ProcessResponse";
    static constexpr std::tuple fields{
        Field{"active", &ProcessResponse::active},
        Field{"process", &ProcessResponse::process},
    };
};

PM_LIST_READERS(EngineProgDto, engine_prog_dto);
PM_FIELD_MATCHER(EngineProgDto, engine_prog_dto)
PM_LIST_READERS(LogDto, log_dto);
PM_FIELD_MATCHER(LogDto, log_dto)
PM_FIELD_MATCHER(ProcessDto, process_dto)

// A job given as an object or an array; null fails (the caller takes null as no job).
ReadResult<ProcessDto> read_process_dto_value(const nlohmann::json& value);
// The same from reply text, where the literal null gives no job.
ReadResult<std::optional<ProcessDto>> read_process_dto_json(JsonReader& reader);

}  // namespace pm
