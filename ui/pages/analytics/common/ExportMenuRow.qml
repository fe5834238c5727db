import QtQuick
import QtQuick.Layouts
import Pivomark

// One line of a block's export menu: an indigo icon and its label on a
// rounded background that lights up under the pointer; a click raises
// `clicked`, the menu decides what it does.
Rectangle {
    id: row
    property string icon: ""
    property string label: ""
    readonly property bool hovered: touch.containsMouse
    signal clicked()

    // The icon, the paddings and the gap around the label, never less.
    implicitWidth: label_text.implicitWidth + 45
    Layout.minimumWidth: implicitWidth
    implicitHeight: 32
    radius: 7
    color: hovered ? Theme.primary_soft : "transparent"

    Icon {
        objectName: "export_row_icon"
        x: 10
        y: (row.height - height) / 2
        width: 14
        height: 14
        source: row.icon
        color: Theme.primary
    }
    TextLabel {
        id: label_text
        objectName: "export_row_label"
        x: 33
        width: Math.max(0, row.width - 45)
        height: row.height
        text: row.label
        px: 12.5
        font.weight: Font.DemiBold
        color: row.hovered ? Theme.primary_text : Theme.text_primary
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
