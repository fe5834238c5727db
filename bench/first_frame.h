// The end of the start-up benchmark's reference programs: "first-frame" on
// standard output at the window's first frame, then quit.
#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <cstdio>

inline void quit_at_first_frame(QQuickWindow* window) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::printf("first-frame\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
}
