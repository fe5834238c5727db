// Page changes in discovery mode: the program visits every page twice
// (PM_PAGE_PROBE) and reports, per visit, the time from the page change to
// the first frame of the new page and the longest block of the UI thread
// in the second after it, and the time from the page change until nothing
// more is made between frames (the page at rest), which for a page that
// asks for its data includes the 260 ms discovery mode waits before it
// answers. Medians over the runs, with the spread of the time to rest, on
// the OpenGL and on the software renderer. Targets: every page under 100 ms,
// no block over 50 ms, every page at rest within 300 ms.
//
//   page_change_bench [path/to/pivomark] [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "program_runs.h"

namespace {

constexpr double FRAME_TARGET_MS = 100, BLOCK_TARGET_MS = 50, REST_TARGET_MS = 300;

struct Visit {
    std::vector<double> frame_ms, block_ms, rest_ms;
};
// By page, in the order visited; one entry per visit.
using Visits = std::vector<std::pair<std::string, std::vector<Visit>>>;

// One run of the program: adds each "page ID VISIT FRAME BLOCK" line to
// `visits`; false when the run did not end its tour.
bool run_once(const std::string& program, Visits& visits) {
    const std::string command = "'" + program + "' --demo --size 1280x800";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return false;
    char line[512];
    bool ended = false;
    while (std::fgets(line, sizeof line, out)) {
        char page[128];
        int visit = 0;
        double frame = 0, block = 0, rest = 0;
        if (std::string_view(line).starts_with("page-probe-end")) ended = true;
        if (std::sscanf(line, "page %127s %d %lf %lf %lf", page, &visit, &frame, &block, &rest) != 5 || visit < 1)
            continue;
        auto found = std::find_if(visits.begin(), visits.end(), [&](const auto& v) { return v.first == page; });
        if (found == visits.end()) found = visits.insert(visits.end(), {page, {}});
        if (found->second.size() < static_cast<size_t>(visit)) found->second.resize(static_cast<size_t>(visit));
        found->second[static_cast<size_t>(visit - 1)].frame_ms.push_back(frame);
        found->second[static_cast<size_t>(visit - 1)].block_ms.push_back(block);
        found->second[static_cast<size_t>(visit - 1)].rest_ms.push_back(rest);
    }
    return pclose(out) == 0 && ended;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string program = argc > 1 ? argv[1] : self.substr(0, self.rfind('/') + 1) + "pivomark";
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 3);

    pm::bench::prepare_program_runs("PM_PAGE_PROBE");
    bool ok = true;
    std::printf("medians of %d runs: page change to its first frame (ms), longest UI-thread block in the next second (ms),\n"
                "page change until nothing more is made between frames (ms) [its lowest-highest], for a page that asks\n"
                "for its data the 260 ms discovery mode waits before it answers included\n"
                "targets: frame < %.0f ms, block <= %.0f ms, at rest <= %.0f ms; \"!\" marks a figure over its target\n",
                runs, FRAME_TARGET_MS, BLOCK_TARGET_MS, REST_TARGET_MS);
    for (const pm::bench::Renderer& r : pm::bench::RENDERERS) {
        pm::bench::use_renderer(r);
        Visits visits;
        for (int i = 0; i < runs; ++i) ok = run_once(program, visits) && ok;
        std::printf("\n%s\n%-12s %37s %37s\n", r.name, "page", "first visit", "second visit");
        int over = 0;
        for (const auto& [page, list] : visits) {
            std::printf("%-12s", page.c_str());
            for (const Visit& v : list) {
                const double frame = median(v.frame_ms), block = median(v.block_ms), rest = median(v.rest_ms);
                const bool slow = frame >= FRAME_TARGET_MS, blocked = block > BLOCK_TARGET_MS, busy = rest > REST_TARGET_MS;
                over += slow + blocked + busy;
                const auto [low, high] = std::minmax_element(v.rest_ms.begin(), v.rest_ms.end());
                std::printf("  %6.1f%s %5.0f%s %6.1f%s [%5.1f-%5.1f]", frame, slow ? "!" : " ", block, blocked ? "!" : " ",
                            rest, busy ? "!" : " ", v.rest_ms.empty() ? -1 : *low, v.rest_ms.empty() ? -1 : *high);
            }
            std::printf("\n");
        }
        std::printf("%s: %d figure(s) over target\n", r.name, over);
    }
    return ok ? 0 : 1;
}
