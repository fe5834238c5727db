import QtQuick
import QtQuick.Controls
import Pivomark

// The question mark beside a heading: indigo under the pointer; a click
// makes a fresh bubble and opens it (closing the one it opened before),
// which closes again on a press outside it and is then dropped. The bubble
// opens below the icon, towards the left (`open_leftward`) or the right.
Item {
    id: tip
    property string text: ""
    property bool open_leftward: true
    // Room round the 15 px icon that still takes the pointer (the key-figure
    // cards' tip is 16 px square).
    property real inset: 0
    // The bubble this tip opened last, while it is shown.
    property HelpTipPopup bubble: null
    readonly property bool bubble_open: bubble !== null && bubble.opened
    implicitWidth: 15 + 2 * inset
    implicitHeight: 15 + 2 * inset

    // The 15 px image sits in the middle of the box its row gives the tip
    // (half a pixel in from each edge of a 16 px box, not rounded to a whole
    // pixel as a centring anchor would); the whole box takes the click.
    Icon {
        objectName: "help_tip_icon"
        x: (tip.width - width) / 2
        y: (tip.height - height) / 2
        width: 15
        height: 15
        source: Icons.circle_help
        color: touch.containsMouse ? Theme.primary : Theme.text_tertiary
    }
    MouseArea {
        id: touch
        objectName: "help_tip_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tip.open_bubble()
    }
    function open_bubble() {
        if (bubble) bubble.close()
        bubble = bubble_component.createObject(tip)
        bubble.open()
    }
    Component {
        id: bubble_component
        HelpTipPopup {
            text: tip.text
            x: tip.open_leftward ? -256 : -8
            y: 22
            onClosed: destroy()
        }
    }
}
