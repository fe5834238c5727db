// What the benchmarks that start the program share: the environment of a
// run, and the renderers measured in turn.
#pragma once

#include <cstdlib>
#include <unistd.h>

namespace pm::bench {

// No update check, no usage report, a display (offscreen when there is
// none) and preferences of their own; `probe` names the program's probe.
inline void prepare_program_runs(const char* probe) {
    setenv(probe, "1", 1);
    setenv("PM_NO_UPDATE", "1", 1);
    setenv("PM_NO_STATS", "1", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char folder[] = "/tmp/pm-bench-XXXXXX";
    if (mkdtemp(folder)) setenv("XDG_CONFIG_HOME", folder, 1);
}

struct Renderer {
    const char* name;
    const char* backend;  // QT_QUICK_BACKEND, none for the default
};
constexpr Renderer RENDERERS[] = {{"OpenGL", nullptr}, {"software", "software"}};

// The renderer of the runs that follow.
inline void use_renderer(const Renderer& r) {
    if (r.backend)
        setenv("QT_QUICK_BACKEND", r.backend, 1);
    else
        unsetenv("QT_QUICK_BACKEND");
}

}  // namespace pm::bench
