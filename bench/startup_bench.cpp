// Start-up time and memory: from process start to the first frame of the
// login screen, and of the filled dashboard in discovery mode (--demo),
// beside the same login screen drawn by the smallest program that can
// (startup_minimal_login), by a program that draws every element of the
// login screen with Qt Quick alone, its QML compiled ahead of time
// (startup_full_login, the full anchor), and an empty Qt Quick window
// (startup_empty_window), all started the same way and in turn, run after
// run, on the OpenGL and on the software renderer. Time is the median over
// the runs with its spread (lowest to highest); memory is the kernel's peak
// resident size up to the first frame, as each program reports it then
// (getrusage's ru_maxrss, "peak-kib"), median too: the program's work that
// waits for its first frame does not count, as none is done by the others
// (the login screen's peak to the end of its run is shown too). The login
// screen and the full anchor are also started as a new user starts them:
// a home folder and every XDG folder new and empty, then a second start
// with the same folders, each run with folders of its own.
// Targets: the login screen's time at most 1.1× the full anchor's, its peak
// memory at most the anchor's + 12 MiB; the discovery dashboard's first
// filled frame, less the 260 ms that discovery mode waits before it answers,
// at most the login screen's time, and at most 50 ms from the answer's
// arrival to the filled frame.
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
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "program_runs.h"

namespace {

struct Run {
    double ms = -1;     // to the "first-frame" line, -1 when none came
    double peak_mib = -1;      // up to the first frame
    double end_peak_mib = -1;  // of the whole run, to its end
    double cpu_ms = -1;  // user and system time of all its threads
    double reply_to_frame_ms = -1;  // from "dashboard-reply" to "first-frame", when both came
};

// The monotonic time printed after `what` on one of `out`'s lines, -1 when none.
double probe_time(const std::string& out, const std::string& what) {
    const size_t at = out.find(what + " ");
    if (at == std::string::npos) return -1;
    return std::strtod(out.c_str() + at + what.size() + 1, nullptr);
}

constexpr int TIMEOUT_MS = 60000;

// Environment variables a run sets, on top of the benchmark's own.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts argv, waits for its "first-frame" line and for its end.
Run run_to_first_frame(const std::vector<std::string>& argv, const Environment& env = {}) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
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
        if (out.find("first-frame") != std::string::npos && out.find('\n', out.find("first-frame")) != std::string::npos) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double reply = probe_time(out, "dashboard-reply"), frame = probe_time(out, "first-frame");
            if (reply > 0 && frame > 0) run.reply_to_frame_ms = (frame - reply) * 1000;
            if (const double peak = probe_time(out, "peak-kib"); peak > 0) run.peak_mib = peak / 1024;
            break;
        }
    }
    if (run.ms < 0) kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && run.ms >= 0) {
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
        run.end_peak_mib = usage.ru_maxrss / 1024.0;
    }
    return run;
}

// The median of a figure over the runs, with its lowest and highest.
struct Spread {
    double median = -1, low = -1, high = -1;
};

Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty() || v.front() < 0) return {};  // a failed run spoils the figure
    return {v[v.size() / 2], v.front(), v.back()};
}

struct Figures {
    Spread ms, peak_mib, cpu_ms, reply_to_frame_ms, end_peak_mib;
};

Figures figures(const std::vector<Run>& runs) {
    auto field = [&runs](double Run::*member) {
        std::vector<double> v;
        for (const Run& one : runs) v.push_back(one.*member);
        return spread(std::move(v));
    };
    return {field(&Run::ms), field(&Run::peak_mib), field(&Run::cpu_ms), field(&Run::reply_to_frame_ms),
            field(&Run::end_peak_mib)};
}

// The programs measured in turn, run after run, so that a busy moment of
// the machine weighs on all of them alike.
std::vector<Figures> measure(const std::vector<std::vector<std::string>>& programs, int runs) {
    for (const auto& argv : programs) run_to_first_frame(argv);  // warm-up: files in the page cache
    std::vector<std::vector<Run>> all(programs.size());
    for (int i = 0; i < runs; ++i)
        for (size_t p = 0; p < programs.size(); ++p) all[p].push_back(run_to_first_frame(programs[p]));
    std::vector<Figures> out;
    for (const std::vector<Run>& r : all) out.push_back(figures(r));
    return out;
}

// A new user's folders: a home folder and every XDG folder, new and empty,
// removed with this.
class NewUser {
public:
    NewUser() {
        char name[] = "/tmp/pm-bench-user-XXXXXX";
        if (!mkdtemp(name)) return;
        top_ = name;
        for (const char* folder : {"home", "config", "cache", "data", "state", "runtime"})
            std::filesystem::create_directory(top_ / folder);
        std::filesystem::permissions(top_ / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    NewUser(const NewUser&) = delete;
    NewUser& operator=(const NewUser&) = delete;
    ~NewUser() {
        std::error_code ignored;
        if (!top_.empty()) std::filesystem::remove_all(top_, ignored);
    }
    bool made() const { return !top_.empty(); }
    Environment environment() const {
        return {{"HOME", top_ / "home"},           {"XDG_CONFIG_HOME", top_ / "config"},
                {"XDG_CACHE_HOME", top_ / "cache"}, {"XDG_DATA_HOME", top_ / "data"},
                {"XDG_STATE_HOME", top_ / "state"}, {"XDG_RUNTIME_DIR", top_ / "runtime"}};
    }

private:
    std::filesystem::path top_;
};

// A new user's first start of each program and the second start after it,
// the programs in turn, run after run.
struct NewUserFigures {
    std::vector<Figures> first, second;
};

NewUserFigures measure_new_user(const std::vector<std::vector<std::string>>& programs, int runs) {
    std::vector<std::vector<Run>> first(programs.size()), second(programs.size());
    for (int i = 0; i < runs; ++i)
        for (size_t p = 0; p < programs.size(); ++p) {
            const NewUser user;
            if (!user.made()) continue;
            first[p].push_back(run_to_first_frame(programs[p], user.environment()));
            second[p].push_back(run_to_first_frame(programs[p], user.environment()));
        }
    NewUserFigures out;
    for (size_t p = 0; p < programs.size(); ++p) {
        out.first.push_back(figures(first[p]));
        out.second.push_back(figures(second[p]));
    }
    return out;
}

double ratio(double a, double b) { return a > 0 && b > 0 ? a / b : -1; }

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    const std::string program = argc > 1 ? argv[1] : dir + "pivomark";
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 15);

    pm::bench::prepare_program_runs("PM_STARTUP_PROBE");
    constexpr double TIME_TARGET = 1.1, MEMORY_TARGET_MIB = 12, DASHBOARD_TARGET = 1.0, REPLY_TARGET_MS = 50;
    constexpr double DISCOVERY_WAIT_MS = 260;

    bool ok = true;
    std::printf("%d runs each, in turn, after a warm-up; time to the first frame, peak resident memory up to it,\n"
                "and the processor time of the whole run (all threads, to the end; steadier on a busy machine):\n"
                "median [lowest-highest]; ratios of the medians over the full anchor\n\n", runs);
    std::printf("%-9s %-22s %24s %6s %22s %7s %22s %6s\n", "renderer", "program", "time (ms)", "ratio", "peak (MiB)",
                "+MiB", "cpu (ms)", "ratio");
    std::vector<std::string> verdicts;
    for (const pm::bench::Renderer& r : pm::bench::RENDERERS) {
        pm::bench::use_renderer(r);
        const std::vector<Figures> f = measure({{dir + "startup_empty_window"}, {dir + "startup_minimal_login"},
                                                {dir + "startup_full_login"}, {program}, {program, "--demo"}},
                                               runs);
        const Figures &anchor = f[2], &login = f[3], &demo = f[4];
        // A program's figures, with its ratios and its memory over `base`'s.
        auto row = [&](const char* what, const Figures& x, const Figures& base) {
            std::printf("%-9s %-22s %7.1f [%6.1f-%7.1f] %6.2f %7.1f [%5.1f-%5.1f] %+7.1f %7.1f [%6.1f-%6.1f] %6.2f\n",
                        r.name, what, x.ms.median, x.ms.low, x.ms.high, ratio(x.ms.median, base.ms.median),
                        x.peak_mib.median, x.peak_mib.low, x.peak_mib.high, x.peak_mib.median - base.peak_mib.median,
                        x.cpu_ms.median, x.cpu_ms.low, x.cpu_ms.high, ratio(x.cpu_ms.median, base.cpu_ms.median));
        };
        row("empty Qt Quick window", f[0], anchor);
        row("minimal login", f[1], anchor);
        row("full anchor", anchor, anchor);
        row("login screen", login, anchor);
        row("discovery dashboard", demo, anchor);
        std::printf("%-9s %-22s answer to filled frame %.1f [%.1f-%.1f] ms\n", r.name, "discovery dashboard",
                    demo.reply_to_frame_ms.median, demo.reply_to_frame_ms.low, demo.reply_to_frame_ms.high);
        std::printf("%-9s %-22s peak of the whole run, to its end: %.1f [%.1f-%.1f] MiB, %+.1f over the full anchor's\n",
                    r.name, "login screen", login.end_peak_mib.median, login.end_peak_mib.low, login.end_peak_mib.high,
                    login.end_peak_mib.median - anchor.end_peak_mib.median);
        for (const Figures& x : f) ok = ok && x.ms.median > 0;

        // Beside the full anchor started the same way.
        const NewUserFigures fresh = measure_new_user({{dir + "startup_full_login"}, {program}}, runs);
        row("new user: full anchor", fresh.first[0], fresh.first[0]);
        row("new user: login", fresh.first[1], fresh.first[0]);
        row("again: full anchor", fresh.second[0], fresh.second[0]);
        row("again: login", fresh.second[1], fresh.second[0]);
        for (const std::vector<Figures>* starts : {&fresh.first, &fresh.second})
            for (const Figures& x : *starts) ok = ok && x.ms.median > 0;
        const double fresh_first = fresh.first[1].peak_mib.median - fresh.first[0].peak_mib.median;
        const double fresh_second = fresh.second[1].peak_mib.median - fresh.second[0].peak_mib.median;
        char line[320];
        std::snprintf(line, sizeof line,
                      "%-9s login / full anchor: time %.2f (target <= %.2f), processor %.2f; peak %+.1f MiB "
                      "(target <= +%.0f); dashboard less %.0f ms / login: %.2f (target <= %.2f); answer to filled "
                      "frame %.1f ms (target <= %.0f)",
                      r.name, ratio(login.ms.median, anchor.ms.median), TIME_TARGET,
                      ratio(login.cpu_ms.median, anchor.cpu_ms.median), login.peak_mib.median - anchor.peak_mib.median,
                      MEMORY_TARGET_MIB, DISCOVERY_WAIT_MS, ratio(demo.ms.median - DISCOVERY_WAIT_MS, login.ms.median),
                      DASHBOARD_TARGET, demo.reply_to_frame_ms.median, REPLY_TARGET_MS);
        verdicts.emplace_back(line);
        std::snprintf(line, sizeof line,
                      "%-9s new user, login over full anchor: first start peak %+.1f MiB, second start %+.1f MiB "
                      "(target <= +%.0f); time %.2f and %.2f",
                      r.name, fresh_first, fresh_second, MEMORY_TARGET_MIB,
                      ratio(fresh.first[1].ms.median, fresh.first[0].ms.median),
                      ratio(fresh.second[1].ms.median, fresh.second[0].ms.median));
        verdicts.emplace_back(line);
    }
    std::printf("\n");
    for (const std::string& v : verdicts) std::printf("%s\n", v.c_str());
    return ok ? 0 : 1;
}
