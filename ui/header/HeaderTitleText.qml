import QtQuick
import Pivomark

// One line of the header's title column: a title in large bold type, or a
// page's second line in small muted type; one line, cut with an ellipsis.
TextLabel {
    property bool large: true
    px: large ? 22 : 12.5
    font.weight: large ? Font.Bold : Font.Normal
    color: large ? Theme.text_primary : Theme.text_tertiary
    horizontalAlignment: Theme.align_start
    elide: Text.ElideRight
    maximumLineCount: 1
}
