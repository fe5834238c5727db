import QtQuick
import Pivomark

// One preset period of the period bar: filled with the accent while it is
// the period in force, tinted under the pointer otherwise; a click asks for
// that period, the one in force included.
Rectangle {
    id: chip
    property real days: 0
    property string label: ""
    readonly property bool selected: Math.abs(UiState.analytics_period_days - days) < 0.000001
    readonly property bool hovered: touch.containsMouse

    // Its size as a preferred size: the period bar's row lays the chips out
    // again whenever a label changes width (a language, a font loaded late).
    implicitWidth: Math.max(Math.ceil(text.implicitWidth) + 16, 32)
    implicitHeight: 32
    radius: 8
    color: selected ? Theme.primary : hovered ? Theme.surface_subtle : Theme.surface_raised
    border.width: selected ? 0 : 1
    border.color: Theme.border

    TextLabel {
        id: text
        objectName: "period_chip_label"
        x: (chip.width - width) / 2
        y: (chip.height - height) / 2
        text: chip.label
        px: Theme.type_sm
        font.weight: Font.DemiBold
        color: chip.selected ? Theme.white : Theme.text_primary
        horizontalAlignment: Theme.align_start
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.set_analytics_period(Math.trunc(chip.days))
    }
}
