#include "api/records_engines.h"

namespace pm {

PM_DEFINE_LIST_READERS(EngineDto, engine_dto)
PM_DEFINE_LIST_READERS(ToolEngineDto, tool_engine_dto)

}  // namespace pm
