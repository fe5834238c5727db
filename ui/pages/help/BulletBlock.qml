import QtQuick
import QtQuick.Layouts
import Pivomark

// One list item: a 6 px dot beside the first line, then the text, 10 px
// further; the dot stays at the left in every language.
Item {
    id: bullet_row
    property var block: ({})
    implicitWidth: 16 + bullet_text.implicitWidth
    Layout.minimumWidth: 16
    height: bullet_text.implicitHeight
    Rectangle {
        objectName: "help_block_mark"
        y: 8
        width: 6
        height: 6
        radius: 3
        color: Theme.primary
    }
    BlockText {
        id: bullet_text
        x: 16
        width: Math.max(0, bullet_row.width - 16)
        block: bullet_row.block
    }
}
