import QtQuick
import QtQuick.Layouts
import Pivomark

// A notice of a formatted message: a tinted, bordered box with the emoji of
// its tone at the left and its text wrapped beside it. The tone word
// ("warning", "danger", "success", anything else information) sets the
// emoji and the three colours, the same in both themes; the box keeps its
// left-to-right order in every language, only the texts align to the
// reading direction.
Item {
    id: note_block
    property var block: ({})
    readonly property var tone: note_tone(block && block.color ? block.color : "")
    // Across it asks for the emoji at its own width and the 30 px of
    // paddings and spacing, the text wrapping into whatever is left; it
    // would rather have the text on its one line.
    implicitWidth: icon.implicitWidth + note.implicitWidth + 30
    Layout.minimumWidth: icon.implicitWidth + 30
    implicitHeight: box.height

    // The emoji, background, border and text colour of a tone word, compared
    // whole and case-sensitively.
    function note_tone(word) {
        switch (word) {
        case "warning": return { icon: "\u26A0\uFE0F", background: "#FEF3C7", border: "#FCD34D", ink: "#92400E" }
        case "danger": return { icon: "\u26D4", background: "#FEE2E2", border: "#FCA5A5", ink: "#991B1B" }
        case "success": return { icon: "\u2705", background: "#DCFCE7", border: "#86EFAC", ink: "#166534" }
        default: return { icon: "\u2139\uFE0F", background: "#E0F2FE", border: "#7DD3FC", ink: "#075985" }
        }
    }

    Rectangle {
        id: box
        objectName: "note_box"
        width: note_block.width
        height: Math.max(icon.implicitHeight, note.implicitHeight) + 20
        radius: 8
        color: note_block.tone.background
        border.width: 1
        border.color: note_block.tone.border
        TextLabel {
            id: icon
            objectName: "note_icon"
            x: 12
            y: 10
            width: implicitWidth
            // Both texts stand as high as the box less its 10 px above and below.
            height: box.height - 20
            text: note_block.tone.icon
            px: 14
            color: Theme.text_primary
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: note
            objectName: "note_text"
            x: 12 + icon.width + 8
            y: 10
            width: Math.max(0, box.width - x - 10)
            height: box.height - 20
            text: note_block.block.label || ""
            px: 14
            font.weight: Font.DemiBold
            color: note_block.tone.ink
            // Between words; a word longer than the line is broken rather
            // than left to run past the border.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Theme.align_start
        }
    }
}
