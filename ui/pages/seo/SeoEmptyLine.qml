import QtQuick
import Pivomark

// The muted one-line text of a detail block without rows; set as wide as
// the block so that it starts at the reading side.
TextLabel {
    objectName: "seo_block_empty"
    px: 13
    color: Theme.text_tertiary
    horizontalAlignment: Theme.align_start
}
