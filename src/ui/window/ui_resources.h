// What the UI needs before its first component loads: the icon image
// provider of the engine and the embedded Inter typeface.
#pragma once

class QQmlEngine;

namespace pm {

// Installs the "icon" image provider on the engine and, once per process,
// registers the four Inter weights and makes Inter the default font, with
// the colour emoji font behind it.
// Called before the window's QML is loaded.
void install_ui_resources(QQmlEngine& engine);

}  // namespace pm
