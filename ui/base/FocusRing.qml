import QtQuick
import Pivomark

// The outline a control draws around itself while it holds the keyboard
// focus: 2 px of the brand colour, 3 px outside its edges.
Rectangle {
    property real control_radius: 10
    objectName: "focus_ring"
    anchors.fill: parent
    anchors.margins: -3
    radius: control_radius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: parent.activeFocus
}
