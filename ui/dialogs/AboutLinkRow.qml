import QtQuick
import QtQuick.Layouts
import Pivomark

// One link line of the About dialog, 34 px high: the icon, a caption in a
// fixed 120 px column (on a second line when too long for one), the value
// in link colour (cut with "…" when too long) and a small external-link mark. Lit under the pointer; a click
// anywhere on it is `clicked`.
Item {
    id: row
    property string icon: ""
    property string label: ""
    property string value: ""
    signal clicked()

    readonly property real value_width: Math.max(0, width - 199)
    implicitHeight: 34
    // It asks for the value's width + 199 and needs at least "…" (or the
    // whole value, when narrower) + 199; it takes the spare width its
    // parent's row has.
    implicitWidth: value_text.implicitWidth + 199
    Layout.minimumWidth: Math.min(ellipsis.advanceWidth, value_text.implicitWidth) + 199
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
        objectName: "about_row_label"
        x: 36
        width: 120
        height: 34
        text: row.label
        px: Theme.type_sm
        font.weight: Font.DemiBold
        color: Theme.text_secondary
        // The caption has no other place to be read: one that needs more
        // than the column goes on a second line inside it.
        wrapMode: Text.Wrap
        // Two lines set a little closer, so that they keep to the row.
        lineHeight: lineCount > 1 ? 0.8 : 1
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
    }
    TextLabel {
        id: value_text
        objectName: "about_row_value"
        x: 166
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
