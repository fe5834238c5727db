import QtQuick
import Pivomark

// A 22 × 22 button under a message (edit, copy, rating): its icon, drawn in
// the accent colour once chosen, over a hover background that fades in
// and out over 120 ms.
Item {
    id: button
    property string icon: ""
    property bool chosen: false
    signal clicked()

    width: 22
    height: 22

    Rectangle {
        objectName: "action_button_background"
        anchors.fill: parent
        radius: 7
        color: area.containsMouse ? Theme.surface_muted : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    Icon {
        objectName: "action_button_icon"
        x: 4.5
        y: 4.5
        width: 13
        height: 13
        source: button.icon
        color: button.chosen ? Theme.primary_text : Theme.text_tertiary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
