import QtQuick
import Pivomark

// A logo button of the tips panel: the network's mark, dimmed a little under
// the pointer; a click opens the network's page.
Item {
    id: button
    property Component mark
    property string name: ""
    property string url: ""
    property real icon_width: 30
    property real icon_height: 30
    property real button_width: 30

    implicitWidth: button_width
    implicitHeight: 30
    Accessible.role: Accessible.Button
    Accessible.name: name

    Loader {
        x: (button.button_width - button.icon_width) / 2
        y: (30 - button.icon_height) / 2
        width: button.icon_width
        height: button.icon_height
        sourceComponent: button.mark
        opacity: area.containsMouse ? 0.85 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_link(button.url)
    }
}
