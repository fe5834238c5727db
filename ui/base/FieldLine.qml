import QtQuick
import Pivomark

// A text line of a form field: its caption above the box, or its error or
// help text below it; present only while it has a text.
Loader {
    id: line
    property string text: ""
    property color color: Theme.text_primary
    property bool bold: false
    property bool single_line: false
    active: text !== ""
    visible: active
    // The widths the line asks of its field, measured apart from the shown
    // text so that no layout of it feeds back: its whole text on one line,
    // and the least it may take (the whole line when it keeps one line, else
    // its longest unbreakable piece). Measured by the shown line itself, so
    // a line with no text measures nothing.
    readonly property real natural_width: item ? item.natural_width : 0
    readonly property real least_width: item ? item.least_width : 0
    sourceComponent: TextLabel {
        readonly property real natural_width: Math.ceil(measure.advanceWidth)
        readonly property real least_width: line.single_line ? natural_width : Math.ceil(piece.advanceWidth)
        text: line.text
        px: 12.5
        font.weight: line.bold ? Font.DemiBold : Font.Normal
        color: line.color
        // A single line is never shortened: its field asks for its width.
        wrapMode: line.single_line ? Text.NoWrap : Text.WordWrap
        horizontalAlignment: Theme.align_start
        TextMetrics {
            id: measure
            font.pointSize: 12.5 * 72 / 96
            font.weight: line.bold ? Font.DemiBold : Font.Normal
            text: line.text
        }
        TextMetrics {
            id: piece
            font: measure.font
            text: line.single_line ? "" : Graphemes.longest_unbreakable(line.text)
        }
    }
}
