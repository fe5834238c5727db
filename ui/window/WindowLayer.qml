import QtQuick
import Pivomark

// One layer of the main window: it holds its content only while `active`,
// a new instance each time, with nothing kept from the last one. A
// full-window layer covers the window; any other one takes its content's
// size at the place the window gives it. A layer whose content cannot be
// made ends the program.
RequiredLoader {
    id: layer
    what: "couche"
    property bool full_window: true
    anchors.fill: full_window ? parent : undefined
    visible: active
}
