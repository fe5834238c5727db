// Start-up time: from process start to the first frame of the login screen,
// beside an empty Qt Quick window started the same way. Prints both medians
// and their ratio (target: at most 1.5).
//
//   startup_bench [path/to/pivomark] [runs]
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The reference: an empty Qt Quick window, shown by QML like ours.
int run_empty_window(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 1280; height: 800; visible: true }", QUrl());
    auto* window = qobject_cast<QQuickWindow*>(component.create());
    if (!window) return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::printf("first-frame\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

// Milliseconds from fork to the child's "first-frame" line.
double time_to_first_frame(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    double ms = -1;
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<size_t>(n));
        if (out.find("first-frame") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--empty-window") return run_empty_window(argc, argv);

    std::string self = argv[0];
    std::string dir = self.substr(0, self.rfind('/') + 1);
    std::string program = argc > 1 ? argv[1] : dir + "pivomark";
    int runs = argc > 2 ? std::atoi(argv[2]) : 7;

    setenv("PM_STARTUP_PROBE", "1", 1);
    setenv("PM_NO_UPDATE", "1", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char folder[] = "/tmp/pm-bench-XXXXXX";
    if (mkdtemp(folder)) setenv("XDG_CONFIG_HOME", folder, 1);

    std::vector<double> ours, empty;
    for (int i = 0; i < runs; ++i) {
        empty.push_back(time_to_first_frame({self, "--empty-window"}));
        ours.push_back(time_to_first_frame({program}));
    }
    double a = median(ours), b = median(empty);
    std::printf("empty Qt Quick window: %.1f ms\n", b);
    std::printf("Pivomark login screen: %.1f ms\n", a);
    std::printf("ratio: %.2f (target <= 1.50)\n", b > 0 ? a / b : -1.0);
    return a > 0 && b > 0 ? 0 : 1;
}
