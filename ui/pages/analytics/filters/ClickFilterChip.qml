import QtQuick
import Pivomark

// One click filter in force: "dimension : value" (cut with "…" past 260 px)
// and a cross; a click anywhere on the chip asks to drop the filter of that
// dimension.
Rectangle {
    id: chip
    property string key: ""
    property string label: ""
    property string value: ""
    readonly property real text_share: Math.min(Math.ceil(measure.implicitWidth), 260)

    width: text_share + 36
    height: 26
    radius: 13
    border.width: 1
    border.color: Theme.border
    color: touch.containsMouse ? Theme.surface_muted : Theme.surface_subtle

    TextLabel {
        id: measure
        visible: false
        // The dimension, " : " and the value, in every language.
        text: chip.label + " : " + chip.value
        px: 12
    }
    TextLabel {
        objectName: "filter_chip_text"
        x: 10
        width: chip.text_share
        height: chip.height
        text: measure.text
        px: 12
        color: Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Icon {
        objectName: "filter_chip_cross"
        x: 10 + chip.text_share + 6
        y: 7
        width: 12
        height: 12
        source: Icons.x
        color: Theme.text_tertiary
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.remove_analytics_filter(chip.key)
    }
}
