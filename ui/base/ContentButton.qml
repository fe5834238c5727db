import QtQuick
import Pivomark

// A button whose face holds an optional icon and an optional label in one
// centred row: `padding` at both ends, `spacing` (8 px) between the parts,
// the icon before the label (after it with `icon_after`). The face takes
// `hover_color` under the pointer and `pressed_color` while pressed, over
// 120 ms; with a `shadow_color` a soft shadow spreads from 8 to 14 px while
// hovered. While `busy` the turning indicator (`busy_size`) stands in the
// icon's place. The button asks for its content's width.
Item {
    id: button
    property string text: ""
    property string icon: ""
    property bool icon_after: false
    property real icon_size: 17
    property bool busy: false
    property real busy_size: 16
    property real padding: 16
    property real spacing: 8
    property real label_px: Theme.type_base
    property real radius: 10
    property color content_color: Theme.text_primary
    property color face_color: "transparent"
    property color hover_color: face_color
    property color pressed_color: hover_color
    property real border_width: 0
    property color border_color: Theme.border_strong
    property color shadow_color: "transparent"
    readonly property bool hovered: touch.containsMouse && enabled
    readonly property bool pressed: touch.pressed && enabled
    signal clicked()

    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: 40
    width: implicitWidth
    height: implicitHeight

    // Fills the button as the face does, so the shadow can follow it.
    Loader {
        id: shadow_slot
        active: button.shadow_color.a > 0
        visible: active
        anchors.fill: parent
        sourceComponent: Shadow {
            target: shadow_slot
            radius: button.radius
            offset_y: 3
            blur: button.hovered ? 14 : 8
            color: button.shadow_color
            Behavior on blur { NumberAnimation { duration: 120 } }
        }
    }
    Rectangle {
        id: face
        objectName: "button_face"
        anchors.fill: parent
        radius: button.radius
        color: button.pressed ? button.pressed_color : button.hovered ? button.hover_color : button.face_color
        border.width: button.border_width
        border.color: button.border_color
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    Row {
        id: row
        x: Math.max(button.padding, (button.width - implicitWidth) / 2)
        height: button.height
        spacing: button.spacing
        layoutDirection: button.icon_after ? Qt.RightToLeft : Qt.LeftToRight
        Loader {
            objectName: "button_busy"
            active: button.busy
            visible: active
            y: (button.height - button.busy_size) / 2
            sourceComponent: LoadingSpinner {
                width: button.busy_size
                height: button.busy_size
                color: button.content_color
            }
        }
        Loader {
            objectName: "button_icon"
            active: button.icon !== "" && !button.busy
            visible: active
            y: (button.height - button.icon_size) / 2
            sourceComponent: Icon {
                width: button.icon_size
                height: button.icon_size
                source: button.icon
                color: button.content_color
            }
        }
        Loader {
            objectName: "button_label"
            active: button.text !== ""
            visible: active
            height: button.height
            sourceComponent: TextLabel {
                height: button.height
                text: button.text
                px: button.label_px
                font.weight: Font.DemiBold
                color: button.content_color
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }
    MouseArea {
        id: touch
        objectName: "button_touch"
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: text
}
