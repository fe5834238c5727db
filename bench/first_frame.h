// The end of the start-up benchmark's reference programs: their window made
// from a component, their peak resident memory so far ("peak-kib") and
// "first-frame" on standard output at its first frame, then quit.
#pragma once

#include <sys/resource.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <cstdio>

// Makes `component`'s window and runs the event loop until its first frame;
// 1 when the window cannot be made.
inline int run_to_first_frame(QQmlComponent& component) {
    auto* window = qobject_cast<QQuickWindow*>(component.create());
    if (!window) {
        std::fprintf(stderr, "%s", qPrintable(component.errorString()));
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak-kib %ld\nfirst-frame\n", usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
    return QCoreApplication::exec();
}
