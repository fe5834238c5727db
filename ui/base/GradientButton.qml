import QtQuick
import Pivomark

// The brand's gradient button (the wizard's start, the update form's
// launch, the confirmation's "OK"): an optional white icon and the label,
// centred in 22 px of side padding; half faded and inert while `enabled` is
// false. While `busy` a white spinner takes the icon's place and clicks are
// ignored, at full opacity. Under the pointer the base deepens, the face
// lets it show through and the shadow spreads, over 120 ms. It is worked
// with the pointer only: it takes no keyboard focus and no keys, and screen
// readers meet its label as text and its icon as a picture.
Item {
    id: button
    property string label: ""
    property string icon: ""
    property real px: Theme.type_md
    property real side_padding: 22
    property bool busy: false
    // Whether a busy button keeps its pointing hand (its clicks still pass
    // unanswered); without it a busy button takes no pointer at all.
    property bool busy_pointer: true
    signal clicked()

    readonly property bool hovered: pointer.containsMouse && enabled && !busy
    implicitHeight: 48
    readonly property real min_width: content.implicitWidth + 2 * side_padding
    implicitWidth: min_width
    opacity: enabled ? 1 : 0.5

    // Faded, the button is one picture, its shadow included: nothing under
    // the face shows through it. The picture reaches as far as the shadow.
    Item {
        x: -shadow.reach
        y: -shadow.reach
        width: button.width + 2 * shadow.reach
        height: button.height + 2 * shadow.reach
        layer.enabled: !button.enabled
        Shadow {
            id: shadow
            target: base
            radius: 10
            offset_y: 3
            blur: button.hovered ? 14 : 8
            color: "#404F46E5"
            Behavior on blur { NumberAnimation { duration: 120 } }
        }
        Rectangle {
            id: base
            objectName: "gradient_base"
            x: shadow.reach
            y: shadow.reach
            width: button.width
            height: button.height
            radius: 10
            color: button.hovered ? Theme.primary_deep : Theme.primary
            Behavior on color { ColorAnimation { duration: 120 } }
            RoundedBox {
                objectName: "gradient_face"
                anchors.fill: parent
                radius: 10
                opacity: button.hovered ? 0.92 : 1
                gradient: Theme.brand_gradient
            }
        }
        // Centred on the exact half pixel, as the icon's 11.5 px in a 40 px
        // button asks, never rounded to a whole one.
        Row {
            id: content
            anchors.centerIn: base
            anchors.alignWhenCentered: false
            spacing: 8
            Loader {
                objectName: "gradient_icon"
                active: button.icon !== "" && !button.busy
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                anchors.alignWhenCentered: false
                sourceComponent: Icon { width: 17; height: 17; source: button.icon; color: Theme.white }
            }
            Loader {
                objectName: "gradient_spinner"
                active: button.busy
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                anchors.alignWhenCentered: false
                sourceComponent: LoadingSpinner { width: 16; height: 16; color: Theme.white }
            }
            Loader {
                objectName: "gradient_label"
                active: button.label !== ""
                visible: active
                sourceComponent: TextLabel {
                    height: button.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                    px: button.px
                    font.weight: Font.DemiBold
                    color: Theme.white
                    text: button.label
                }
            }
        }
    }
    // Busy, the button keeps its pointing hand unless told otherwise (a
    // disabled area would show no cursor of its own) but lets clicks pass
    // unanswered.
    MouseArea {
        id: pointer
        objectName: "gradient_touch"
        readonly property bool live: button.enabled && (button.busy_pointer || !button.busy)
        anchors.fill: parent
        enabled: live
        hoverEnabled: true
        cursorShape: live ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (!button.busy) button.clicked()
    }
}
