// Long lists in discovery mode: for every page with a list the service
// fills, the program runs once with each list holding 1,000 and once with
// 100,000 rows (PM_PROBE_ROWS, repeated from the sample rows, and again
// after each reply), opens the page from the settings page and reports the
// time from that change to the page's first frame, the longest block of the
// UI thread until the page is at rest, the time until it is at rest, and the
// memory the page took: the most the program held while it was shown, less
// what it held before. The first visit and the second (left for the
// settings page and opened again) each. Software renderer, offscreen unless
// there is a display. Targets: first frame under 100 ms and no block over
// 50 ms at either count, and a page's memory at 100,000 rows at most its
// memory at 1,000 rows plus 32 MiB (the rows themselves are the service's,
// held before the change). A run that holds more than 1.2 GiB, or runs
// longer than 150 s, is stopped so that the machine stays usable: it is
// marked "stopped" with what it reached.
//
//   list_rows_bench [path/to/pivomark] [page,page,...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_runs.h"

namespace {

constexpr double FRAME_TARGET_MS = 100, BLOCK_TARGET_MS = 50, GROWTH_TARGET_MIB = 32;
constexpr long STOP_KIB = 1200L * 1024;
constexpr int STOP_S = 150;
constexpr int ROW_COUNTS[] = {1000, 100000};
// The pages whose lists the service fills.
constexpr const char* PAGES[] = {"dashboard", "sites",   "add",      "update",   "majauto", "support",
                                 "history",   "emails",  "invoices", "analytics", "seostats", "sitemap"};

struct Visit {
    bool seen = false;
    double frame_ms = -1, block_ms = -1, rest_ms = -1;
    double page_mib = -1;
};
struct Run {
    Visit visits[2];
    bool stopped = false;
    double most_mib = 0;  // the most the program held, for a run stopped on its memory
    double seconds = 0;
};

long resident_kib(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void read_line(const std::string& line, const std::string& page, Run& run) {
    char name[128];
    int visit = 0;
    double frame = 0, block = 0, rest = 0;
    long before = 0, most = 0;
    if (std::sscanf(line.c_str(), "page %127s %d %lf %lf %lf %ld %ld", name, &visit, &frame, &block, &rest, &before,
                    &most) != 7 ||
        page != name || visit < 1 || visit > 2)
        return;
    run.visits[visit - 1] = {true, frame, block, rest, (most - before) / 1024.0};
}

// One run of the program on `page` with `rows` rows in every list.
Run run_once(const std::string& program, const std::string& page, int rows) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        setenv("PM_PAGE_PROBE", page.c_str(), 1);
        setenv("PM_PROBE_ROWS", std::to_string(rows).c_str(), 1);
        execl(program.c_str(), program.c_str(), "--demo", "--size", "1280x800", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string pending;
    for (;;) {
        pollfd fd{fds[0], POLLIN, 0};
        const int ready = poll(&fd, 1, 50);
        if (ready > 0) {
            char buffer[4096];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                read_line(pending.substr(0, end), page, run);
        }
        const long held = resident_kib(pid);
        run.most_mib = std::max(run.most_mib, held / 1024.0);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (held > STOP_KIB || run.seconds > STOP_S) {
            run.stopped = true;
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return run;
}

std::string figure(double value, const char* format, bool over) {
    if (value < 0) return "     -  ";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text) + (over ? "!" : " ");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string program = argc > 1 ? argv[1] : self.substr(0, self.rfind('/') + 1) + "pivomark";
    std::vector<std::string> pages;
    if (argc > 2) {
        std::stringstream chosen(argv[2]);
        for (std::string page; std::getline(chosen, page, ',');) pages.push_back(page);
    } else {
        pages.assign(std::begin(PAGES), std::end(PAGES));
    }

    pm::bench::prepare_program_runs("PM_PAGE_PROBE");
    pm::bench::use_renderer(pm::bench::RENDERERS[1]);
    std::printf("every list at 1,000 and at 100,000 rows, software renderer; per visit: change to first frame (ms),\n"
                "longest UI-thread block until at rest (ms), change until at rest (ms), memory the page took (MiB)\n"
                "targets: frame < %.0f ms, block <= %.0f ms, page memory at 100,000 rows <= at 1,000 + %.0f MiB;\n"
                "\"!\" marks a figure over its target; a run over %ld MiB or %d s is stopped\n\n",
                FRAME_TARGET_MS, BLOCK_TARGET_MS, GROWTH_TARGET_MIB, STOP_KIB / 1024, STOP_S);
    std::printf("%-10s %7s  %-36s %-36s\n", "page", "rows", "first visit: frame block rest MiB",
                "second visit: frame block rest MiB");
    int over = 0;
    for (const std::string& page : pages) {
        double first_mib = -1;
        for (int rows : ROW_COUNTS) {
            const Run run = run_once(program, page, rows);
            std::printf("%-10s %7d ", page.c_str(), rows);
            for (const Visit& v : run.visits) {
                const bool slow = !v.seen || v.frame_ms >= FRAME_TARGET_MS;
                const bool blocked = v.block_ms > BLOCK_TARGET_MS;
                const bool grown = rows != ROW_COUNTS[0] && first_mib >= 0 && v.page_mib > first_mib + GROWTH_TARGET_MIB;
                over += slow + blocked + grown;
                std::printf(" %s%s%s%s", figure(v.frame_ms, "%7.1f", slow).c_str(),
                            figure(v.block_ms, "%6.0f", blocked).c_str(), figure(v.rest_ms, "%8.0f", false).c_str(),
                            figure(v.page_mib, "%7.1f", grown).c_str());
            }
            if (run.stopped) std::printf("  stopped after %.0f s at %.0f MiB", run.seconds, run.most_mib);
            std::printf("\n");
            std::fflush(stdout);
            if (rows == ROW_COUNTS[0]) first_mib = std::max(run.visits[0].page_mib, run.visits[1].page_mib);
            if (run.stopped) ++over;
        }
    }
    std::printf("\n%d figure(s) over target\n", over);
    return over == 0 ? 0 : 1;
}
