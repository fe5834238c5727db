import QtQuick
import Pivomark

// One line of the account menu: a 16 px icon, a label and a rounded
// highlight under the pointer; red tones when `danger`. A click raises
// `clicked`, the menu decides what follows.
Item {
    id: item
    property string label: ""
    property string icon: ""
    property bool danger: false
    signal clicked()
    implicitWidth: label_text.implicitWidth + 36
    implicitHeight: 38
    height: 38

    Rectangle {
        objectName: "menu_item_background"
        anchors.fill: parent
        radius: Theme.radius_sm
        color: !area.containsMouse ? "transparent" : item.danger ? Theme.danger_soft : Theme.surface_muted
    }
    Icon {
        objectName: "menu_item_icon"
        x: 10
        y: 11
        width: 16
        height: 16
        source: item.icon
        color: item.danger ? Theme.danger_text : Theme.text_secondary
    }
    TextLabel {
        id: label_text
        objectName: "menu_item_label"
        x: 36
        width: Math.max(implicitWidth, item.width - 36)
        height: 38
        text: item.label
        px: 13
        font.weight: Font.Medium
        color: item.danger ? Theme.danger_text : Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.clicked()
    }
}
