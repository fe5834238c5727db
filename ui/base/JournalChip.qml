import QtQuick
import Pivomark

// A chip of the visit journal: its label in a pill 32 px high, 8 px of room
// on either side, never narrower than it is high.
Rectangle {
    id: chip
    property string text: ""
    property color text_color: Theme.text_secondary
    implicitWidth: Math.max(label.implicitWidth + 16, 32)
    implicitHeight: 32
    width: implicitWidth
    height: 32
    radius: 16
    color: Theme.surface_muted

    TextLabel {
        id: label
        objectName: "chip_label"
        anchors.centerIn: parent
        px: Theme.type_sm
        color: chip.text_color
        text: chip.text
    }
}
