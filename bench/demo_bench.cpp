// Speed of the discovery mode's statistics answer: GET /analytics for a
// sample site with 60 days of visits (the visits and the period statistics
// built anew at each request, the summary text with them), through the
// answerer with its waits skipped. Each request must be answered within
// 50 ms; the answerer runs on the requesting worker, never on the UI thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "demo/demo_analytics.h"
#include "demo/demo_router.h"
#include "demo/demo_sites.h"
#include "text/text.h"

int main() {
    using namespace std::chrono;
    pm::DemoState state{pm::DemoClock{[] { return static_cast<pm::Instant>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()); },
                                      [](nanoseconds) {}}};
    const std::string site = pm::make_site_slug(pm::demo_site_address(pm::DemoTrade::bakery, "fr"));
    const struct {
        const char* name;
        std::string path;
    } requests[] = {
        {"30 days, first page", "/analytics?site=" + site + "&page=1&limit=10&jours=30"},
        {"365 days, every row", "/analytics?site=" + site + "&limit=-1&jours=365"},
        {"search and sort", "/analytics?site=" + site + "&search=paris+mobile&sort_col=ville&sort_dir=asc&jours=7"},
    };
    constexpr int RUNS = 200;
    constexpr double BUDGET_MS = 50;
    bool within = true;
    for (const auto& request : requests) {
        std::vector<double> ms;
        for (int i = 0; i < RUNS; ++i) {
            const auto start = steady_clock::now();
            const pm::DemoAnswer answer = pm::demo_respond(state, "GET", request.path, nullptr);
            ms.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
            if (!std::holds_alternative<nlohmann::json>(answer)) {
                std::printf("%s: the request failed\n", request.name);
                return 1;
            }
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2], worst = ms.back();
        within = within && worst < BUDGET_MS;
        std::printf("GET /analytics, %-22s median %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", request.name, median,
                    ms[ms.size() * 95 / 100], worst);
    }
    std::printf("budget %.0f ms per request: %s\n", BUDGET_MS, within ? "met" : "EXCEEDED");
    return within ? 0 : 1;
}
