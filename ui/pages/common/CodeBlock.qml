import QtQuick
import Pivomark

// A code box of a formatted message: the code as plain monospaced text on a
// muted background, its lines kept and wrapped anywhere when too long. A
// table row is drawn in the same box in the UI's own font.
Rectangle {
    id: code_block
    property var block: ({})
    readonly property bool row: block.kind === "row"
    // The assistant's code lines use the UI's font.
    property bool assistant: false
    objectName: "code_block_box"
    implicitHeight: code_text.implicitHeight + 12
    radius: 6
    color: Theme.surface_muted

    TextLabel {
        id: code_text
        objectName: "code_block_text"
        x: 8
        y: (code_block.height - height) / 2
        width: code_block.width - 16
        // In right to left a support row keeps the order of the header's
        // cells; an assistant's row shows its text as written.
        text: code_block.row && Theme.rtl && !code_block.assistant
              ? Tr.right_to_left_cells(code_block.block.text || "", "  \u00B7  ")
              : (code_block.block.text || "")
        px: 12.5
        font.family: code_block.row || code_block.assistant ? Qt.application.font.family : "monospace"
        color: Theme.text_secondary
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Theme.align_start
    }
}
