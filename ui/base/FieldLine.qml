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
    // The width the line asks of its field: its whole text on one line,
    // measured apart from the shown text so that no layout of it feeds back.
    readonly property real natural_width: active ? Math.ceil(measure.advanceWidth) : 0
    // The least width it takes: a single line its whole text, a wrapping
    // one its longest unbreakable piece.
    readonly property real least_width: !active ? 0 : single_line ? natural_width : Math.ceil(least.advanceWidth)
    TextMetrics {
        id: least
        font: measure.font
        text: line.single_line ? "" : Graphemes.longest_unbreakable(line.text)
    }
    TextMetrics {
        id: measure
        font.pointSize: 12.5 * 72 / 96
        font.weight: line.bold ? Font.DemiBold : Font.Normal
        text: line.text
    }
    sourceComponent: TextLabel {
        text: line.text
        px: 12.5
        font.weight: line.bold ? Font.DemiBold : Font.Normal
        color: line.color
        // A single line is never shortened: its field asks for its width.
        wrapMode: line.single_line ? Text.NoWrap : Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
