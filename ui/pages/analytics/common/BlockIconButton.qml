import QtQuick
import Pivomark

// A square icon button of the statistics blocks: a 14 px line icon centred
// on a rounded square; under the pointer the icon turns indigo at once and
// the tinted background fades in over 120 ms.
Rectangle {
    id: button
    property string icon: ""
    readonly property bool hovered: touch.containsMouse
    signal clicked()

    implicitWidth: 26
    implicitHeight: 26
    radius: 7
    color: hovered ? Theme.primary_soft : "transparent"
    Behavior on color { ColorAnimation { duration: 120 } }

    Icon {
        objectName: "block_icon"
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        width: 14
        height: 14
        source: button.icon
        color: button.hovered ? Theme.primary : Theme.text_tertiary
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
