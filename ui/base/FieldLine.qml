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
    // The widths the line asks of its field: its whole text on one line, and
    // the least it may take (the whole line when it keeps one line, else its
    // longest unbreakable piece).
    readonly property real natural_width: item ? Math.ceil(item.implicitWidth) : 0
    readonly property real least_width: !item ? 0 : single_line ? natural_width : Math.ceil(piece.advanceWidth)
    TextMetrics {
        id: piece
        font: line.item ? line.item.font : Qt.font({})
        text: line.single_line ? "" : Graphemes.longest_unbreakable(line.text)
    }
    sourceComponent: TextLabel {
        text: line.text
        px: 12.5
        font.weight: line.bold ? Font.DemiBold : Font.Normal
        color: line.color
        wrapMode: line.single_line ? Text.NoWrap : Text.WordWrap
        elide: line.single_line ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: Theme.align_start
    }
}
