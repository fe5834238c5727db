import QtQuick
import QtQuick.Layouts
import Pivomark

// A numbered step: a 24 px disc with the step's number, then the text 12 px
// further, centred against the disc while it takes a single line; the disc
// stays at the left in every language.
Item {
    id: step_row
    property var block: ({})
    implicitWidth: 36 + step_text.implicitWidth
    Layout.minimumWidth: 36
    height: step_text.height
    Rectangle {
        objectName: "help_block_mark"
        width: 24
        height: 24
        radius: 12
        color: Theme.primary
        TextLabel {
            objectName: "help_step_number"
            // At the disc's exact centre, half pixels kept.
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            text: String(step_row.block.number || 0)
            px: 12
            font.weight: Font.Bold
            color: Theme.white
        }
    }
    BlockText {
        id: step_text
        x: 36
        width: Math.max(0, step_row.width - 36)
        height: Math.max(24, implicitHeight)
        verticalAlignment: Text.AlignVCenter
        block: step_row.block
    }
}
