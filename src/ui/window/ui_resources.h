// What the UI needs before its first component loads: the icon image
// provider of the engine and the embedded Inter typeface.
#pragma once

#include <QList>
#include <QString>

class QQmlEngine;

namespace pm {

// Installs the "icon" image provider on the engine and, once per process,
// registers the four Inter weights compiled in and makes Inter the default
// font, with the colour emoji font behind it.
// Called before the window's QML is loaded.
void install_ui_resources(QQmlEngine& engine);

// Has fontconfig read its configuration and font caches on a thread of its
// own, beside the UI platform's start (called before the QGuiApplication is
// made): several milliseconds this thread would otherwise spend at its
// first font. install_ui_resources waits for it before it registers the
// faces, so that Qt finds fontconfig ready instead of reading it again.
void start_font_config_load();

// Registers every face of `folder` and returns their font ids, in the
// folder's order. The faces are part of the program: one that cannot be
// registered is a fatal error (std::runtime_error naming its file).
QList<int> register_embedded_faces(const QString& folder);

}  // namespace pm
