// Speed of a statistics reply in discovery mode, as the fetch's worker does
// it: GET /analytics answered, read into the program's record and every card
// built (blocks, chart, comparison, summary, speed, cross tables, paths), in
// English so that every text is translated. Each must stay under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "analytics/analytics_cards.h"
#include "api/records_analytics.h"
#include "demo/demo_analytics.h"
#include "demo/demo_router.h"
#include "demo/demo_sites.h"
#include "text/i18n.h"
#include "text/text.h"

namespace {

constexpr double BUDGET_MS = 50;

pm::DemoState& demo_state() {
    static pm::DemoState state{pm::DemoClock{[] {
                                                 using namespace std::chrono;
                                                 return static_cast<pm::Instant>(
                                                     duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
                                             },
                                             [](std::chrono::nanoseconds) {}}};
    return state;
}

// One reply shown: false when the request or its reading failed.
bool build_reply(int days) {
    static const std::string site = pm::make_site_slug(pm::demo_site_address(pm::DemoTrade::bakery, "fr"));
    const pm::DemoAnswer answer = pm::demo_respond(
        demo_state(), "GET", "/analytics?site=" + site + "&page=1&limit=10&jours=" + std::to_string(days), nullptr);
    const auto* json = std::get_if<nlohmann::json>(&answer);
    if (!json) return false;
    pm::ReadResult<pm::AnalyticsInfo> info = pm::read_json_value<pm::AnalyticsInfo>(*json);
    if (!info.ok()) return false;
    pm::AnalyticsQuery query;
    query.jours = days;
    query.limit = 10;
    const pm::AnalyticsReplyView view = pm::analytics_reply_view(std::move(info.value()), query, {});
    benchmark::DoNotOptimize(view.blocks.data());
    return view.stats.has_value();
}

void BM_AnalyticsReplyCards(benchmark::State& state) {
    pm::set_current_lang("en");
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state)
        if (!build_reply(days)) state.SkipWithError("the reply failed");
}
BENCHMARK(BM_AnalyticsReplyCards)->Arg(7)->Arg(30)->Arg(90)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The budget holds for the slowest of many replies, not the average.
    pm::set_current_lang("en");
    bool within = true;
    for (int days : {7, 30, 90, 365}) {
        std::vector<double> ms;
        for (int i = 0; i < 50; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (!build_reply(days)) return 1;
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double worst = *std::max_element(ms.begin(), ms.end());
        within = within && worst < BUDGET_MS;
        std::printf("GET /analytics and its cards, %3d days: max %6.2f ms\n", days, worst);
    }
    std::printf("budget %.0f ms per reply: %s\n", BUDGET_MS, within ? "met" : "EXCEEDED");
    return within ? 0 : 1;
}
