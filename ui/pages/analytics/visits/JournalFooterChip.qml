import QtQuick
import QtQuick.Layouts
import Pivomark

// A 32 px chip of the visit journal's footer (a rows-per-page choice, "Tout"
// or a pager arrow): 8 px of room either side of its label, never narrower
// than it is high, and a footer row never squeezes or stretches it.
// Selected it is filled with the accent colour; disabled it is dimmed and
// ignores the pointer.
Rectangle {
    id: chip
    property string text: ""
    property bool selected: false
    property bool enabled_state: true
    signal clicked()
    implicitWidth: Math.max(label.implicitWidth + 16, 32)
    implicitHeight: 32
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    radius: 8
    opacity: enabled_state ? 1 : 0.45
    border.width: selected ? 0 : 1
    border.color: Theme.border
    color: selected ? Theme.primary
                    : touch.containsMouse && enabled_state ? Theme.surface_subtle : Theme.surface_raised

    TextLabel {
        id: label
        objectName: "footer_chip_label"
        anchors.centerIn: parent
        text: chip.text
        px: 12.5
        font.weight: Font.DemiBold
        color: chip.selected ? Theme.white : Theme.text_primary
        horizontalAlignment: Theme.align_start
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        enabled: chip.enabled_state
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
