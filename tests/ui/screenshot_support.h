// Helpers of the screenshot tests: a wait that keeps the event loop running,
// and the folder the pictures go to (PM_SCREENSHOT_DIR when set, else a
// private folder made once from the given mkdtemp pattern).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <cstdlib>
#include <string>

inline void wait_ms(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline QString screenshot_folder(const char* pattern) {
    if (qEnvironmentVariableIsSet("PM_SCREENSHOT_DIR")) return qEnvironmentVariable("PM_SCREENSHOT_DIR");
    std::string name(pattern);
    return QString::fromLocal8Bit(mkdtemp(name.data()) ? name.c_str() : "");
}
