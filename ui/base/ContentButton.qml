import QtQuick
import Pivomark

// The one button base: a face that holds an optional icon and an optional
// label in one centred row, `padding` at both ends, `spacing` between the
// parts, the icon before the label (after it with `icon_after`); the label
// is semi-bold unless `label_weight` says otherwise. The face takes
// `hover_color` under the pointer and `pressed_color` while pressed (by
// default the face it has held down or not: lit only while the pointer is
// over it), over 120 ms (at once without `face_fades`), and so does a theme
// switch unless `theme_fades` is false; with a
// `shadow_color` a soft shadow, 3 px down, spreads from `shadow_blur` (8 px)
// to `shadow_hover_blur` (14 px) while hovered.
// While `busy` the turning indicator (`busy_size`) stands in the icon's
// place. The button asks for its content's width; given less, it elides
// its label inside its padding. A button that is not enabled
// ignores the pointer, keeps its resting look and shows the arrow cursor,
// or still the hand with `hand_while_disabled` (a busy button whose screen
// keeps the hand over it). Screen readers meet its label as text and its
// icon as a picture (unless `icon_announced` is false); the face and the touch area carry no role of their own.
// The looks (AccentButton, PageButton's kinds, ...) are styles of it.
Item {
    id: button
    property string text: ""
    property string icon: ""
    // False leaves the icon out of what screen readers meet.
    property bool icon_announced: true
    property bool icon_after: false
    property real icon_size: 17
    property bool busy: false
    property real busy_size: 16
    property real padding: 16
    property real spacing: 8
    property real label_px: Theme.type_base
    property int label_weight: Font.DemiBold
    property real radius: 10
    property color content_color: Theme.text_primary
    // The icon and busy indicator colour, the label's unless a look says otherwise.
    property color icon_color: content_color
    property color face_color: "transparent"
    property color hover_color: face_color
    // The face the pointer's hover alone gives, fading as the hover does.
    readonly property color hover_face: Theme.mix(face_color, hover_color, face.hover_level)
    property color pressed_color: hover_face
    property real border_width: 0
    property color border_color: Theme.border_strong
    property color shadow_color: "transparent"
    property real shadow_blur: 8
    property real shadow_hover_blur: 14
    // Centres the row and its parts on whole pixels rather than half ones.
    property bool snap_to_pixels: false
    property bool hand_while_disabled: false
    // The label asks for its text's width rounded up to a whole pixel.
    property bool whole_pixel_label: false
    // A theme switch fades the face over the same 120 ms as the pointer's
    // changes; false gives the new theme's face at once while the pointer's
    // changes still fade.
    property bool theme_fades: true
    // False changes the face at once, under the pointer and on a theme
    // switch alike.
    property bool face_fades: true
    // With `fades_as_one`, a button whose opacity is below 1 is drawn as
    // one picture, its glow included: nothing under its face shows through.
    property bool fades_as_one: false
    readonly property real glow_reach: shadow_slot.item ? shadow_slot.item.reach : 0
    readonly property bool hovered: touch.containsMouse && enabled
    // False holds the face at rest under the pointer (a button that takes
    // no click for now); the face fades to it as it does when the pointer
    // leaves.
    property bool lights_up: true
    readonly property bool lit: hovered && lights_up
    readonly property bool pressed: touch.pressed && enabled
    // The room the icon or busy indicator takes before the label.
    readonly property real icon_room: !(icon !== "" || busy) ? 0
                                      : (busy ? busy_size : icon_size) + (text === "" ? 0 : spacing)
    // What the icon and the whole label need, the padding left out.
    readonly property real content_width: icon_room + (!label.item ? 0 : whole_pixel_label ? Math.ceil(label.item.implicitWidth)
                                                                                            : label.item.implicitWidth)
    signal clicked()

    implicitWidth: content_width + 2 * padding
    implicitHeight: 40

    // What the button draws, larger than the button by its glow's reach so
    // that a layer of it holds the glow.
    Item {
        x: -button.glow_reach
        y: -button.glow_reach
        width: button.width + 2 * button.glow_reach
        height: button.height + 2 * button.glow_reach
        layer.enabled: button.fades_as_one && button.opacity < 1
        Item {
            x: button.glow_reach
            y: button.glow_reach
            width: button.width
            height: button.height
            // Fills the button as the face does, so the shadow can follow it.
            Loader {
                id: shadow_slot
                active: button.shadow_color.a > 0
                visible: active
                anchors.fill: parent
                sourceComponent: Shadow {
                    objectName: "button_glow"
                    target: shadow_slot
                    radius: button.radius
                    offset_y: 3
                    blur: button.hovered ? button.shadow_hover_blur : button.shadow_blur
                    color: button.shadow_color
                    Behavior on blur { NumberAnimation { duration: 120 } }
                }
            }
            Rectangle {
                id: face
                objectName: "button_face"
                anchors.fill: parent
                radius: button.radius
                // How far the face has gone towards its hover and pressed colours,
                // faded in their place while a theme switch must not fade.
                property real hover_level: button.lit ? 1 : 0
                property real press_level: button.pressed ? 1 : 0
                Behavior on hover_level { enabled: button.face_fades && !button.theme_fades; NumberAnimation { duration: 120 } }
                Behavior on press_level { enabled: button.face_fades && !button.theme_fades; NumberAnimation { duration: 120 } }
                color: button.theme_fades
                       ? (button.pressed ? button.pressed_color : button.lit ? button.hover_color : button.face_color)
                       : Theme.mix(Theme.mix(button.face_color, button.hover_color, hover_level), button.pressed_color, press_level)
                border.width: button.border_width
                border.color: button.border_color
                Behavior on color { enabled: button.face_fades && button.theme_fades; ColorAnimation { duration: 120 } }
            }
            // The row is centred in a frame rather than in the button itself, so
            // that `snap_to_pixels` rounds (or keeps) the centre on both sides.
            Item {
                anchors.fill: parent
                anchors.alignWhenCentered: button.snap_to_pixels
                Row {
                    anchors.centerIn: parent
                    anchors.alignWhenCentered: button.snap_to_pixels
                    spacing: button.spacing
                    layoutDirection: button.icon_after ? Qt.RightToLeft : Qt.LeftToRight
                    Loader {
                        objectName: "button_busy"
                        active: button.busy
                        visible: active
                        width: button.busy_size
                        height: button.busy_size
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.alignWhenCentered: button.snap_to_pixels
                        sourceComponent: LoadingSpinner { color: button.icon_color }
                    }
                    Loader {
                        objectName: "button_icon"
                        active: button.icon !== "" && !button.busy
                        visible: active
                        width: button.icon_size
                        height: button.icon_size
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.alignWhenCentered: button.snap_to_pixels
                        sourceComponent: Icon {
                            source: button.icon
                            color: button.icon_color
                            announced: button.icon_announced
                        }
                    }
                    // The label spans the button's height, its text centred in it.
                    Loader {
                        id: label
                        objectName: "button_label"
                        active: button.text !== ""
                        visible: active
                        sourceComponent: TextLabel {
                            width: Math.min(button.whole_pixel_label ? Math.ceil(implicitWidth) : implicitWidth,
                                            Math.max(0, button.width - 2 * button.padding - button.icon_room))
                            height: button.height
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: button.text
                            px: button.label_px
                            font.weight: button.label_weight
                            color: button.content_color
                            horizontalAlignment: Theme.align_start
                        }
                    }
                }
            }
        }
    }
    MouseArea {
        id: touch
        objectName: "button_touch"
        anchors.fill: parent
        enabled: button.enabled
        hoverEnabled: true
        // A disabled touch area keeps showing its cursor shape: the hand
        // only over a button that takes the click, unless asked.
        cursorShape: button.enabled || button.hand_while_disabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
