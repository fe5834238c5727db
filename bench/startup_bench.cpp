// Start-up time and memory: from process start to the first frame of the
// login screen, and of the filled dashboard in discovery mode (--demo),
// beside the same login screen drawn by the smallest program that can
// (startup_minimal_login) and an empty Qt Quick window
// (startup_empty_window), all started the same way, on the OpenGL and on the
// software renderer. Time is the median over the runs; memory is the
// kernel's peak resident size of each finished process (wait4's
// ru_maxrss), median too.
// Targets: the login screen's time at most 1.15× the minimal login's, its
// peak memory at most 1.15× (OpenGL) or 1.3× (software); the discovery
// dashboard's time at most 1.5× the login screen's.
//
//   startup_bench [path/to/pivomark] [runs]
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_runs.h"

namespace {

struct Run {
    double ms = -1;     // to the "first-frame" line, -1 when none came
    double peak_mib = -1;
    double cpu_ms = -1;  // user and system time of all its threads
};

constexpr int TIMEOUT_MS = 60000;

// Starts argv, waits for its "first-frame" line and for its end.
Run run_to_first_frame(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    Run run;
    std::string out;
    char buf[256];
    pollfd pfd{fds[0], POLLIN, 0};
    while (poll(&pfd, 1, TIMEOUT_MS) > 0) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.find("first-frame") != std::string::npos) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    if (run.ms < 0) kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && run.ms >= 0) {
        run.peak_mib = usage.ru_maxrss / 1024.0;
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty() || v.front() < 0) return -1;  // a failed run spoils the figure
    return v[v.size() / 2];
}

struct Figures {
    double ms = -1;
    double peak_mib = -1;
    double cpu_ms = -1;
};

// The programs measured in turn, run after run, so that a busy moment of
// the machine weighs on all of them alike.
std::vector<Figures> measure(const std::vector<std::vector<std::string>>& programs, int runs) {
    for (const auto& argv : programs) run_to_first_frame(argv);  // warm-up: files in the page cache
    std::vector<std::vector<double>> ms(programs.size()), peak(programs.size()), cpu(programs.size());
    for (int i = 0; i < runs; ++i)
        for (size_t p = 0; p < programs.size(); ++p) {
            const Run r = run_to_first_frame(programs[p]);
            ms[p].push_back(r.ms);
            peak[p].push_back(r.peak_mib);
            cpu[p].push_back(r.cpu_ms);
        }
    std::vector<Figures> out;
    for (size_t p = 0; p < programs.size(); ++p) out.push_back({median(ms[p]), median(peak[p]), median(cpu[p])});
    return out;
}

double ratio(double a, double b) { return a > 0 && b > 0 ? a / b : -1; }

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    const std::string program = argc > 1 ? argv[1] : dir + "pivomark";
    const std::string empty_window = dir + "startup_empty_window";
    const std::string minimal_login = dir + "startup_minimal_login";
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 8);

    pm::bench::prepare_program_runs("PM_STARTUP_PROBE");
    // The login's peak memory over the minimal login's, per renderer.
    constexpr double MEMORY_TARGETS[] = {1.15, 1.3};
    constexpr double TIME_TARGET = 1.15, DASHBOARD_TARGET = 1.5;

    bool ok = true;
    std::printf("%d runs each after a warm-up; time to the first frame, peak resident memory, and the\n"
                "processor time of the whole run (all threads, to the end; steadier on a busy machine);\n"
                "ratios over the minimal login, and over the empty window after the slash\n\n", runs);
    std::printf("%-10s %-22s %10s %12s %11s %12s %9s %12s\n", "renderer", "program", "time (ms)", "ratio", "peak (MiB)",
                "ratio", "cpu (ms)", "ratio");
    std::vector<std::string> verdicts;
    for (size_t k = 0; k < std::size(pm::bench::RENDERERS); ++k) {
        const pm::bench::Renderer& r = pm::bench::RENDERERS[k];
        pm::bench::use_renderer(r);
        const std::vector<Figures> f =
            measure({{empty_window}, {minimal_login}, {program}, {program, "--demo"}}, runs);
        const Figures &empty = f[0], &minimal = f[1], &login = f[2], &demo = f[3];
        auto row = [&](const char* what, const Figures& f) {
            std::printf("%-10s %-22s %10.1f %5.2f / %4.2f %11.1f %5.2f / %4.2f %9.1f %5.2f / %4.2f\n", r.name, what, f.ms,
                        ratio(f.ms, minimal.ms), ratio(f.ms, empty.ms), f.peak_mib, ratio(f.peak_mib, minimal.peak_mib),
                        ratio(f.peak_mib, empty.peak_mib), f.cpu_ms, ratio(f.cpu_ms, minimal.cpu_ms),
                        ratio(f.cpu_ms, empty.cpu_ms));
        };
        row("empty Qt Quick window", empty);
        row("minimal login", minimal);
        row("login screen", login);
        row("discovery dashboard", demo);
        ok = ok && empty.ms > 0 && minimal.ms > 0 && login.ms > 0 && demo.ms > 0;
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-10s login / minimal: time %.2f (target <= %.2f), peak %.2f (target <= %.2f); "
                      "dashboard / login: time %.2f (target <= %.2f)",
                      r.name, ratio(login.ms, minimal.ms), TIME_TARGET, ratio(login.peak_mib, minimal.peak_mib),
                      MEMORY_TARGETS[k], ratio(demo.ms, login.ms), DASHBOARD_TARGET);
        verdicts.emplace_back(line);
    }
    std::printf("\n");
    for (const std::string& v : verdicts) std::printf("%s\n", v.c_str());
    return ok ? 0 : 1;
}
