// The start-up benchmark's reference: an empty 1280×800 Qt Quick window,
// created by QML in an engine as the program's window is, that prints
// "first-frame" at its first frame and quits. It links Qt Quick only.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include "first_frame.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 1280; height: 800; visible: true }", QUrl());
    return run_to_first_frame(component);
}
