import QtQuick
import Pivomark

// The indigo call-to-action button ("Se connecter", "Suivre la progression",
// "Reprendre"...): indigo, deeper while hovered, deepest while pressed (the
// two-state variant of the banners knows no pressed colour), its shadow
// spreading from 8 to 14 px under the pointer; both glide over 120 ms.
// While `busy`, a white spinner takes the icon's place.
Item {
    id: button
    property string text: ""
    property string icon: ""
    property bool two_state: false
    property bool busy: false
    property real radius: Theme.radius_md
    signal clicked()

    readonly property bool hovered: pointer.containsMouse && enabled
    readonly property bool pressed: pointer.pressed && !two_state
    readonly property color fill: pressed ? Theme.primary_deeper : hovered ? Theme.primary_deep : Theme.primary

    implicitHeight: 42
    implicitWidth: content.implicitWidth + 36
    opacity: enabled ? 1 : 0.6

    Shadow {
        objectName: "cta_shadow"
        target: face
        radius: button.radius
        offset_y: 4
        blur: button.hovered ? 14 : 8
        color: "#404F46E5"
        Behavior on blur { NumberAnimation { duration: 120 } }
    }
    Rectangle {
        id: face
        objectName: "cta_face"
        anchors.fill: parent
        radius: button.radius
        color: button.fill
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Loader {
            active: button.icon !== "" || button.busy
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: button.busy ? spinner : icon_image
        }
        Component {
            id: icon_image
            Icon { width: 16; height: 16; source: button.icon; color: Theme.white }
        }
        Component {
            id: spinner
            LoadingSpinner { objectName: "cta_spinner"; width: 16; height: 16; color: Theme.white }
        }
        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.weight: Font.DemiBold
            color: Theme.white
        }
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
}
