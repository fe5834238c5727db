import QtQuick
import Pivomark

// A quiet text button of the dialogs ("Plus tard", "Fermer"): framed, the
// muted surface under the pointer; dimmed and inert while disabled.
Item {
    id: button
    property string text: ""
    signal clicked()

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 40
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 10
        border.width: 1
        border.color: Theme.border_strong
        color: area.containsMouse && button.enabled ? Theme.surface_muted : Theme.surface_raised
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    TextLabel {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.weight: Font.DemiBold
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
