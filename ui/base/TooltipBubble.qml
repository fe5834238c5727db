import QtQuick
import Pivomark

// The rounded box of a tooltip: its text 9 px in from the sides and 6 px
// from the top and bottom (a bubble given more room hands it all to the
// text), so it asks for the text's natural size plus 18 × 12. Plain text,
// shown in full.
Rectangle {
    id: bubble
    property string text: ""
    implicitWidth: bubble_text.implicitWidth + 18
    implicitHeight: bubble_text.implicitHeight + 12
    radius: 4
    border.width: 1
    border.color: Theme.bubble_border
    color: Theme.bubble_background

    TextLabel {
        id: bubble_text
        objectName: "tooltip_text"
        x: 9
        y: 6
        width: Math.max(0, bubble.width - 18)
        height: Math.max(0, bubble.height - 12)
        text: bubble.text
        px: 12
        color: Theme.bubble_text
        horizontalAlignment: Theme.align_start
    }
}
