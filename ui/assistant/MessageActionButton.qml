import QtQuick
import Pivomark

// A 22 × 22 button under a message (edit, copy, rating): its 11 px icon in
// the colour its message gives it, over a hover background that fades in
// and out over 120 ms (a theme switch recolours it at once).
Item {
    id: button
    property string icon: ""
    property color icon_color: Theme.text_tertiary
    signal clicked()

    width: 22
    height: 22

    Rectangle {
        objectName: "action_button_background"
        anchors.fill: parent
        radius: 9
        // Fades in and out with the pointer; a theme switch recolours it at once.
        color: Theme.surface_muted
        opacity: area.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    Icon {
        objectName: "action_button_icon"
        x: 5.5
        y: 5.5
        width: 11
        height: 11
        source: button.icon
        color: button.icon_color
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
