import QtQuick
import Pivomark

// The white buttons of the expert page's call-to-action card, the same in
// both themes: an indigo icon and label centred in 16 px of padding, the
// face turning lavender under the pointer over 120 ms.
Item {
    id: button
    property string icon: ""
    property string text: ""
    signal clicked()

    readonly property bool hovered: pointer.containsMouse
    implicitWidth: content.implicitWidth + 32
    implicitHeight: 40

    Rectangle {
        objectName: "action_face"
        anchors.fill: parent
        radius: 10
        color: button.hovered ? "#F1F2FF" : Theme.white
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Row {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        height: 40
        spacing: 8
        Loader {
            objectName: "action_icon"
            y: 11.5
            width: 17
            height: 17
            sourceComponent: Icon {
                source: button.icon
                color: Theme.primary
            }
        }
        Loader {
            objectName: "action_label"
            active: button.text !== ""
            visible: active
            sourceComponent: TextLabel {
                height: 40
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                px: Theme.type_base
                font.weight: Font.DemiBold
                color: Theme.primary
                text: button.text
            }
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
