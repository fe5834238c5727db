// The desktop tests share the UI tests' QGuiApplication (offscreen, private
// XDG folders): the handlers and the D-Bus sender need one.
#include "ui/qt_app_support.cpp"
