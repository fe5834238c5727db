import QtQuick
import QtQuick.Layouts
import Pivomark

// The 48 px indigo button of the login forms: a soft indigo shadow that
// spreads from 8 to 14 px under the pointer, a face that deepens while
// hovered and more while pressed, and an optional white spinner before the
// white label. While `busy` the button keeps its resting look and ignores
// the pointer.
Item {
    id: button
    property string text: ""
    property bool busy: false
    signal clicked()

    readonly property bool hovered: pointer.containsMouse && !busy
    readonly property bool pressed: pointer.pressed && !busy

    implicitHeight: 48
    // Its content between the two 22 px ends, which a layout never cuts.
    implicitWidth: content.implicitWidth + 44
    Layout.minimumWidth: implicitWidth

    Shadow {
        objectName: "login_button_shadow"
        target: face
        radius: 10
        offset_y: 3
        blur: button.hovered ? 14 : 8
        color: "#404F46E5"
        Behavior on blur { NumberAnimation { duration: 120 } }
    }
    Rectangle {
        id: face
        objectName: "login_button_face"
        anchors.fill: parent
        radius: 10
        color: button.pressed ? Theme.primary_deeper : button.hovered ? Theme.primary_deep : Theme.primary
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Loader {
            objectName: "login_button_spinner"
            active: button.busy
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: LoadingSpinner { width: 16; height: 16; color: Theme.white }
        }
        Loader {
            objectName: "login_button_label"
            active: button.text !== ""
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: TextLabel {
                height: 48
                text: button.text
                px: 15
                font.weight: Font.DemiBold
                color: Theme.white
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: !button.busy
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
