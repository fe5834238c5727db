import QtQuick
import Pivomark

// One column of a help article's comparison: a title over a text on a
// muted surface; implicitHeight is its content's.
Rectangle {
    id: side
    property string title: ""
    property string text: ""
    implicitHeight: column.implicitHeight
    radius: Theme.radius_sm
    color: Theme.surface_muted
    Column {
        id: column
        x: 12
        y: 10
        width: parent.width - 24
        spacing: 4
        TextLabel {
            width: parent.width
            text: side.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            px: Theme.type_sm
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            width: parent.width
            text: side.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            px: Theme.type_sm
            color: Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }
    }
}
