import QtQuick
import Pivomark

// The soft shadow (or glow) of `target`, a sibling or the parent: placed
// over the target with room for the blur on every side.
BoxShadow {
    property Item target
    anchors.fill: target
    anchors.margins: -reach
}
