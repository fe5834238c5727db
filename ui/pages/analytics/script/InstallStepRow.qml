import QtQuick
import Pivomark

// One numbered step of the install card: the number in an indigo disc and
// the step's instruction beside it, wrapped at word boundaries, in a
// rounded box at least 56 px high. It asks for its instruction on one line
// beside the disc, and needs at least the instruction's longest word.
Rectangle {
    id: step
    property string number: ""
    property string text: ""
    readonly property real preferred_width: Math.ceil(one_line.advanceWidth) + 54
    readonly property real minimum_width: Math.ceil(longest_word.advanceWidth) + 54
    TextMetrics { id: one_line; font: instruction.font; text: step.text }
    TextMetrics { id: longest_word; font: instruction.font; text: Graphemes.longest_unbreakable(step.text) }
    // The height the row asks of the card: its instruction (at least the
    // disc) and 10 px above and below. The box itself is never drawn lower
    // than 56 px, so a one-line step reaches into the space under its row.
    readonly property real reported_height: Math.max(24, instruction.implicitHeight) + 20
    implicitHeight: Math.max(56, reported_height)
    radius: 10
    color: Theme.surface_subtle
    border.width: 1
    border.color: Theme.border

    Rectangle {
        objectName: "step_disc"
        x: 10
        y: 10
        width: 24
        height: 24
        radius: 12
        color: Theme.primary
        // In the disc's exact middle, never rounded to a whole pixel.
        TextLabel {
            objectName: "step_number"
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            text: step.number
            horizontalAlignment: Theme.align_start
            px: 12
            font.weight: Font.Bold
            color: Theme.white
        }
    }
    TextLabel {
        id: instruction
        objectName: "step_text"
        x: 44
        y: 10
        width: Math.max(0, step.width - 54)
        height: step.height - 20
        text: step.text
        px: Theme.type_sm
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
}
