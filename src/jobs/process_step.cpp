#include "jobs/process_step.h"

#include "api/executors_sites.h"
#include "api/renewal.h"
#include "app/logger.h"
#include "text/text.h"
#include "text/unicode.h"

namespace pm {

std::string job_kind(std::string_view process_type) {
    if (process_type == "new" || process_type == "ping" || process_type == "sitemap") return std::string(process_type);
    return "update";
}

bool step_ends_job(const StepOutcome& outcome) {
    const auto& p = outcome.process.process;
    if (!outcome.process.active || !p) return true;
    if (outcome.tool && outcome.tool->active == false) return true;
    return p->finished || (outcome.tool && outcome.tool->finished);
}

bool step_finished(const StepOutcome& outcome) {
    const auto& p = outcome.process.process;
    return (p && p->finished) || (outcome.tool && outcome.tool->finished);
}

std::string finished_sitemap_text(const StepOutcome& outcome) {
    const auto& p = outcome.process.process;
    if (p && !trim_white_space(p->sitemap_xml).empty()) return p->sitemap_xml;
    if (outcome.tool && !outcome.tool->sitemap_download_b64.empty())
        if (auto text = base64_decode(outcome.tool->sitemap_download_b64)) return *text;
    return {};
}

ApiResult<StepOutcome> run_tool_steps_task(const HandlerContext& ctx, std::uint64_t epoch) {
    return call_with_session(ctx, epoch, [](const ApiContext& api, const std::string& token) -> ApiResult<StepOutcome> {
        auto process = fetch_process(api, token, true);
        if (!process) return std::move(process).error();
        StepOutcome outcome{std::move(*process), std::nullopt};
        // A ping or sitemap run that the service does not advance by itself
        // is moved on by the tool's own step.
        const auto& p = outcome.process.process;
        if (outcome.process.active && p && !p->advanceable &&
            (p->process_type == "ping" || p->process_type == "sitemap")) {
            auto tool = request_tool_step(api, token);
            if (!tool) return std::move(tool).error();
            outcome.tool = std::move(*tool);
            // A step the service could not make leaves the process as read;
            // a run that is no longer active ends, whatever the step says.
            if (!outcome.tool->error.empty() && outcome.tool->active != false) {
                const std::string& message = outcome.tool->message;
                log_line("WARN", "étape de l'outil en échec : " + outcome.tool->error +
                                     (message.empty() ? std::string() : " — " + message));
                outcome.tool.reset();
            }
        }
        return outcome;
    });
}

}  // namespace pm
