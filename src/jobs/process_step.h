// One step of the followed job: the process advanced and read once, and for
// a running ping or sitemap job the tool's own step as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/api_error.h"
#include "api/records_process.h"
#include "api/records_tools.h"
#include "app/handler_context.h"

namespace pm {

struct StepOutcome {
    ProcessResponse process;
    std::optional<ToolStep> tool;  // for a running ping or sitemap job
};

// The job kinds of the local history: "new", "ping", "sitemap", or
// "update" for every other referencing job.
std::string job_kind(std::string_view process_type);

// The job has ended: the service says it is no longer active (the process
// or the tool step), or the process or the tool step says it finished.
bool step_ends_job(const StepOutcome& outcome);

// The ended job went to its end (rather than stopping early).
bool step_finished(const StepOutcome& outcome);

// The finished sitemap: the process's XML, else the tool step's Base64
// download decoded; empty when neither holds one.
std::string finished_sitemap_text(const StepOutcome& outcome);

// The worker body of a follow-up tick: GET /process?advance=1 and, for an
// active ping or sitemap job that the service does not advance itself,
// GET /tools/step, under the standard session handling (one renewal on HTTP
// 401, then one repeat). A step that reports an error is logged (WARN) and
// left out, so the tick shows the process as GET /process gave it, unless
// the step also says the run is no longer active.
ApiResult<StepOutcome> run_tool_steps_task(const HandlerContext& ctx, std::uint64_t epoch);

}  // namespace pm
