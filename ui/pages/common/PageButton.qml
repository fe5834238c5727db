import QtQuick
import Pivomark

// The buttons of the pages, one look per kind: "primary" (brand colour,
// deeper while hovered, deepest while pressed, a glow that grows from 8 to
// 14 px under the pointer), "outline" (surface with a strong border, tinted
// while hovered), "soft" (brand-tinted face and brand-coloured content,
// deeper tint while hovered) and "plain" (no border, transparent until
// hovered; `framed` gives it the strong border too). An
// optional icon sits before the label (elided when the button is narrower
// than its content); while `busy` the turning busy indicator takes the
// icon's place. Colours glide over 120 ms. A button
// that is not enabled ignores the pointer and keeps its resting look.
Item {
    id: button
    property string kind: "outline"
    property string text: ""
    property string icon: ""
    property bool busy: false
    property real radius: 9
    property real icon_size: 15
    property real busy_size: icon_size
    property real px: Theme.type_sm
    property real padding: 12
    property bool framed: kind === "outline"
    signal clicked()

    readonly property bool primary: kind === "primary"
    readonly property bool hovered: pointer.containsMouse && enabled
    readonly property bool pressed: pointer.pressed && enabled
    readonly property bool soft: kind === "soft"
    readonly property color label_color: primary ? Theme.white : soft ? Theme.primary_text : Theme.text_primary
    // The icon and busy indicator colour; a caller may give them the label's colour.
    property color icon_color: primary ? Theme.white : soft ? Theme.primary_text : Theme.text_secondary

    implicitHeight: 32
    implicitWidth: icon_room + label.implicitWidth + 2 * padding
    // A button narrower than its content elides its label inside its frame.
    readonly property bool icon_shown: icon !== "" || busy
    readonly property real icon_room: !icon_shown ? 0 : (busy ? busy_size : icon_size) + (text === "" ? 0 : 8)
    Accessible.role: Accessible.Button
    Accessible.name: text

    Shadow {
        objectName: "button_glow"
        visible: button.primary
        target: face
        radius: button.radius
        offset_y: 3
        blur: button.hovered ? 14 : 8
        color: "#404F46E5"
        Behavior on blur { NumberAnimation { duration: 120 } }
    }
    Rectangle {
        id: face
        objectName: "button_face"
        anchors.fill: parent
        radius: button.radius
        border.width: button.framed ? 1 : 0
        border.color: Theme.border_strong
        color: button.primary
               ? (button.pressed ? Theme.primary_deeper : button.hovered ? Theme.primary_deep : Theme.primary)
               : button.soft ? (button.hovered ? Theme.primary_soft_hover : Theme.primary_soft)
               : button.hovered ? Theme.surface_muted
               : button.kind === "outline" ? Theme.surface_raised : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Loader {
            objectName: "button_busy"
            active: button.busy
            visible: active
            width: button.busy_size
            height: button.busy_size
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: LoadingSpinner { color: button.icon_color }
        }
        Icon {
            objectName: "button_icon"
            visible: button.icon !== "" && !button.busy
            width: button.icon_size
            height: button.icon_size
            anchors.verticalCenter: parent.verticalCenter
            source: button.icon
            color: button.icon_color
        }
        TextLabel {
            id: label
            objectName: "button_label"
            visible: text !== ""
            width: Math.min(implicitWidth, Math.max(0, button.width - 2 * button.padding - button.icon_room))
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            px: button.px
            font.weight: Font.DemiBold
            color: button.label_color
            horizontalAlignment: Theme.align_start
        }
    }
    MouseArea {
        id: pointer
        objectName: "button_area"
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
