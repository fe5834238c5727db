import QtQuick
import Pivomark

// The one toast panel. Its vertical place and opacity follow
// UiState.toast_visible through one 220 ms ease-out run each; the message,
// kind, horizontal place and width change at once.
Item {
    id: panel
    property real window_height: 0
    readonly property bool shown: UiState.toast_visible

    implicitHeight: box.implicitHeight
    height: implicitHeight
    y: shown ? window_height - height - 24 : window_height + 10
    opacity: shown ? 1 : 0

    Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
    Behavior on opacity { NumberAnimation { duration: 220; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: Math.max(44, message.implicitHeight + 24)
        radius: 12
        color: Theme.panel
        border.color: Theme.border
        border.width: 1

        Rectangle {
            id: mark
            width: 10; height: 10; radius: 5
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.right_to_left ? parent.width - width - 16 : 16
            color: Theme.toast_color(UiState.toast_kind)
        }
        Text {
            id: message
            objectName: "toast_message"
            x: Theme.right_to_left ? 16 : 36
            width: parent.width - 52
            anchors.verticalCenter: parent.verticalCenter
            text: UiState.toast_message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
            color: Theme.text
            font.pixelSize: 14
        }
    }
}
