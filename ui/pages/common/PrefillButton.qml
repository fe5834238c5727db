import QtQuick
import Pivomark

// A 32 px button of a proposal card: the outlined one on the surface
// copies, the filled one (`primary`, no border) puts the value into the form.
// Hover and press change the background over 120 ms, a theme switch at
// once; the filled one's glow grows on hover.
Item {
    id: button
    property bool primary: false
    property string label_text: ""
    property string icon: ""
    signal clicked()

    // 12 px on each side of the icon, and of the label when there is one.
    implicitWidth: label_text === "" ? 15 + 24 : 15 + 8 + Math.ceil(label.implicitWidth) + 24
    implicitHeight: 32

    Shadow {
        target: frame
        radius: 9
        offset_y: button.primary ? 3 : 0
        blur: button.primary ? (area.containsMouse ? 14 : 8) : 0
        color: button.primary ? "#404F46E5" : "transparent"
        Behavior on blur { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
    }
    Rectangle {
        id: frame
        objectName: "prefill_button_frame"
        anchors.fill: parent
        radius: 9
        // How far the face has gone towards its hover and pressed colours:
        // the pointer's changes fade, the theme's colours apply at once.
        property real hover_level: area.containsMouse ? 1 : 0
        property real press_level: area.pressed ? 1 : 0
        Behavior on hover_level { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
        Behavior on press_level { NumberAnimation { duration: 120; easing.type: Easing.Linear } }
        readonly property color hover_color: button.primary ? Theme.primary_deep : Theme.surface_muted
        readonly property color lit_color: Theme.mix(button.primary ? Theme.primary : Theme.surface_raised,
                                                     hover_color, hover_level)
        // Only the filled one has a pressed colour; the other is lit only
        // while the pointer is over it, held down or not.
        color: button.primary ? Theme.mix(lit_color, Theme.primary_deeper, press_level) : lit_color
        border.width: button.primary ? 0 : 1
        border.color: Theme.border_strong
        Icon {
            x: button.label_text === "" ? (button.width - 15) / 2 : 12
            y: 8.5
            width: 15
            height: 15
            source: button.icon
            color: button.primary ? Theme.white : Theme.text_primary
        }
        TextLabel {
            id: label
            objectName: "prefill_button_label"
            visible: text !== ""
            x: 35
            height: 32
            text: button.label_text
            px: 12.5
            font.weight: Font.DemiBold
            color: button.primary ? Theme.white : Theme.text_primary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
