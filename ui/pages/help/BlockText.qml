import QtQuick
import Pivomark

// The wrapped text of an article block: `block` is the block's record, its
// main text shown unless a caller names another; body size and colour.
TextLabel {
    property var block: ({})
    objectName: "help_block_text"
    text: block.text || ""
    wrapMode: Text.Wrap
    px: 14
    color: Theme.text_secondary
    horizontalAlignment: Theme.align_start
}
