import QtQuick
import Pivomark

// A 34 × 34 icon button of the assistant panel's header: a rounded hover
// background that fades in and out over 120 ms, the icon in the middle,
// white on the header's gradient and in the theme's secondary text colour
// on the hover background. A disabled button is drawn at 40 % and takes
// neither the pointer nor clicks.
Item {
    id: button
    property string icon: ""
    signal clicked()

    width: 34
    height: 34
    opacity: enabled ? 1 : 0.4

    readonly property bool lit: area.containsMouse && button.enabled

    Rectangle {
        objectName: "assistant_button_background"
        anchors.fill: parent
        radius: 9
        color: button.lit ? Theme.surface_muted : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    Icon {
        x: 8.5
        y: 8.5
        width: 17
        height: 17
        objectName: "assistant_button_icon"
        source: button.icon
        color: button.lit ? Theme.text_secondary : Theme.white
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
