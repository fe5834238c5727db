// What the UI needs before its first component loads: the icon image
// provider of the engine and the embedded Inter typeface.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QQmlEngine;

namespace pm {

// Installs the "icon" image provider on the engine and, once per process,
// makes Inter the default font, with the colour emoji font behind it. Of
// the four Inter weights compiled in, only those the system lacks are
// registered: a face the system has is drawn from its file anyway, and a
// second copy would only be read, parsed and held for nothing.
// Called before the window's QML is loaded.
void install_ui_resources(QQmlEngine& engine);

// Registers the faces of `folder` that `embedded_faces_to_register` picks.
// The faces are part of the program: one that cannot be registered is a
// fatal error (std::runtime_error naming its file).
void register_embedded_faces(const QString& folder);

// Of the embedded faces `files` ("Inter-<Weight>.otf"), those to register
// given the weights of the system's upright Inter faces: each one the
// system has no face of its weight for, and any of a weight not known here.
QStringList embedded_faces_to_register(const QStringList& files, const QList<int>& system_weights);

}  // namespace pm
