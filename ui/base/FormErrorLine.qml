import QtQuick
import Pivomark

// One problem of a form error box: a bullet at its natural width, then the
// problem's text wrapped over the rest of the line, 8 px after the bullet,
// both in the box's red. The line is as tall as its wrapped text.
Row {
    id: line
    property string problem: ""
    objectName: "error_line"
    spacing: 8
    TextLabel {
        id: bullet
        text: "•"
        px: 13
        color: Theme.danger_text
        horizontalAlignment: Theme.align_start
    }
    // Between words only: the box's least width holds the longest word,
    // and the forms widen for it.
    TextLabel {
        width: line.width - bullet.width - line.spacing
        px: 13
        color: Theme.danger_text
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
        text: line.problem
    }
}
