import QtQuick
import QtQuick.Layouts
import Pivomark

// One link line of the About dialog, 34 px high: the icon, a one-line
// caption in a 120 px column (as wide as the caption when it needs more),
// the value in link colour (cut with "…" when too long) and a small
// external-link mark. Lit under the pointer; a click anywhere on it is
// `clicked`.
Item {
    id: row
    property string icon: ""
    property string label: ""
    property string value: ""
    signal clicked()

    // The caption's column: 120 px, or the caption's whole width when it
    // needs more, so that it never runs under the value.
    readonly property real caption_width: Math.max(120, Math.ceil(caption.implicitWidth))
    readonly property real value_x: 36 + caption_width + 10
    readonly property real value_width: Math.max(0, width - value_x - 33)
    implicitHeight: 34
    // It asks for the value's width + 199 (with a wider caption, its extra
    // width too) and needs at least "…" (or the whole value, when narrower)
    // + the same; it takes the spare width its parent's row has.
    implicitWidth: value_text.implicitWidth + value_x + 33
    Layout.minimumWidth: Math.min(ellipsis.advanceWidth, value_text.implicitWidth) + value_x + 33
    Layout.fillWidth: true
    height: 34

    Rectangle {
        objectName: "about_row_background"
        anchors.fill: parent
        radius: Theme.radius_sm
        color: area.containsMouse ? Theme.surface_subtle : "transparent"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
    Loader {
        active: row.icon !== ""
        visible: active
        x: 10
        y: 9
        sourceComponent: Component {
            Icon { objectName: "about_row_icon"; width: 16; height: 16; source: row.icon; color: Theme.primary }
        }
    }
    TextLabel {
        id: caption
        objectName: "about_row_label"
        x: 36
        width: row.caption_width
        height: 34
        text: row.label
        px: Theme.type_sm
        font.weight: Font.DemiBold
        color: Theme.text_secondary
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
    }
    TextLabel {
        id: value_text
        objectName: "about_row_value"
        x: row.value_x
        width: row.value_width
        height: 34
        text: row.value
        px: Theme.type_sm
        font.weight: Font.DemiBold
        color: Theme.primary_text
        elide: Text.ElideRight
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
    }
    TextMetrics { id: ellipsis; text: "…"; font: value_text.font }
    Icon {
        objectName: "about_row_external"
        x: row.width - 23
        y: 10.5
        width: 13
        height: 13
        source: Icons.external_link
        color: Theme.text_tertiary
    }
}
