import QtQuick
import Pivomark

// One layer of the main window: it holds its content only while `active`,
// a new instance each time, with nothing kept from the last one. A
// full-window layer covers the window; any other one takes its content's
// size at the place the window gives it. A layer whose content cannot be
// made ends the program: the window would go on without it, with no way
// to reach what it holds.
Loader {
    id: layer
    property bool full_window: true
    anchors.fill: full_window ? parent : undefined
    visible: active
    onStatusChanged: {
        if (status === Loader.Error)
            FatalError.end("couche impossible à créer : " + (layer.objectName || "?") + " (" + layer.source + ")")
    }
}
