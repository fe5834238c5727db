#include "api/records_process.h"

namespace pm {

PM_DEFINE_LIST_READERS(EngineProgDto, engine_prog_dto)
PM_DEFINE_LIST_READERS(LogDto, log_dto)

ReadResult<ProcessDto> read_process_dto_value(const nlohmann::json& value) {
    return read_json_value<ProcessDto>(value);
}

ReadResult<std::optional<ProcessDto>> read_process_dto_json(JsonReader& reader) {
    return read_json<std::optional<ProcessDto>>(reader);
}

}  // namespace pm
