import QtQuick
import Pivomark

// One column of a help article's comparison: its icon and bold title in
// `accent`, the text under it 10 px lower; implicitHeight is its content's.
Column {
    id: side
    property string title: ""
    property string text: ""
    property string icon: ""
    property color accent: Theme.text_tertiary
    property color body_color: Theme.text_secondary
    spacing: 10
    Item {
        width: side.width
        height: Math.max(16, heading.implicitHeight)
        Icon {
            objectName: "help_compare_icon"
            width: 16
            height: 16
            source: side.icon
            color: side.accent
        }
        TextLabel {
            id: heading
            objectName: "help_compare_title"
            x: 24
            width: Math.max(0, side.width - 24)
            text: side.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            px: 13
            font.weight: Font.ExtraBold
            color: side.accent
            horizontalAlignment: Theme.align_start
        }
    }
    TextLabel {
        objectName: "help_compare_text"
        width: side.width
        text: side.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        px: 13.5
        color: side.body_color
        horizontalAlignment: Theme.align_start
    }
}
