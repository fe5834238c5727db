#include "demo/demo_simulation.h"

#include <algorithm>
#include <set>

#include "demo/demo_dates.h"
#include "demo/demo_jobs.h"
#include "text/text.h"

namespace pm {
namespace {

std::string completion_text(std::string_view kind) {
    if (kind == "sitemap") return "Sitemap terminé — téléchargement disponible et e-mail envoyé.";
    if (kind == "ping") return "PING terminé avec succès !";
    if (kind == "new") return "Lancement terminé avec succès !";
    return "Mise à jour terminée avec succès !";
}

std::int32_t charged(std::int32_t credits, std::size_t used) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(credits) - static_cast<std::int64_t>(used)));
}

// Takes the finished job's credits from the account.
void charge_credits(DemoState& state, const DemoJob& job) {
    if (job.kind == "new") state.site_credits = charged(state.site_credits, 1);
    if (job.kind == "sitemap") state.sitemap_credits = charged(state.sitemap_credits, 1);
    if (job.kind == "ping") state.ping_credits = charged(state.ping_credits, count_distinct_ping_targets(job));
}

}  // namespace

std::size_t count_distinct_ping_targets(const DemoJob& job) {
    std::set<std::string_view> targets;
    for (const DemoStep& step : job.steps)
        if (step.label == "PING") targets.insert(step.target);
    return targets.size();
}

std::string crawl_page_of(std::string_view target) {
    const std::string decoded = decode_page_entities(target);
    std::string_view page = decoded;
    strip_prefix_repeatedly(page, "https://");
    strip_prefix_repeatedly(page, "http://");
    strip_prefix_repeatedly(page, "www.");
    return std::string(page);
}

DemoAnswer reply_process(DemoCall& call) {
    DemoState& state = call.state;
    if (!state.job) return demo_ok({{"active", false}, {"process", nullptr}});
    DemoJob& job = *state.job;
    const bool advancing = call.query.find("advance=1") != std::string_view::npos;
    const std::size_t total = job.steps.size();
    if (advancing && !job.paused && job.position < total) {
        const DemoStep& done = job.steps[job.position++];
        if (job.kind == "sitemap" && !done.target.empty())
            append_crawl_line(state.crawl_feed,
                              {crawl_page_of(done.target),
                               static_cast<std::int32_t>(job.position * 100 / std::max<std::size_t>(total, 1)),
                               local_time_of_day_text(call.now)});
    }
    nlohmann::json status = demo_process_status(job, call.now);
    if (advancing && job.position == total) {
        status["finalized"] = true;
        status["current_action"] = completion_text(job.kind);
        if (job.kind == "sitemap") status["sitemap_xml"] = demo_sitemap_xml(job.subject);
        charge_credits(state, job);
        state.job.reset();
    }
    return demo_ok({{"active", true}, {"process", std::move(status)}});
}

DemoAnswer reply_process_pause(DemoCall& call) {
    const nlohmann::json& flag = member(call.body, "paused");
    const bool paused = flag.is_boolean() && flag.get<bool>();
    if (call.state.job) call.state.job->paused = paused;
    return demo_ok({{"paused", paused}});
}

DemoAnswer reply_process_cancel(DemoCall& call) {
    call.state.job.reset();
    return demo_ok({{"cancelled", true}});
}

}  // namespace pm
