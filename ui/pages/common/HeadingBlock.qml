import QtQuick
import Pivomark

// A heading of a formatted message: its text (styled in the support chat),
// bold and a step larger than the paragraphs around it.
TextBlock {
    objectName: "heading_block_text"
    px: assistant ? 14 : 15.5
    font.weight: Font.Bold
}
