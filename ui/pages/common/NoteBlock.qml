import QtQuick
import Pivomark

// A notice of a formatted message: its text on the tint of its level
// ("info", "success", "warning" or "danger"), a stripe of the level's
// colour at the start.
Item {
    id: note_block
    property var block: ({})
    readonly property string level: block.color || "info"
    implicitWidth: note.implicitWidth + 28
    implicitHeight: box.height + 8

    Rectangle {
        id: box
        objectName: "note_box"
        y: 4
        width: note_block.width
        height: note.implicitHeight + 16
        radius: Theme.radius_sm
        color: Theme.kind_background_color(note_block.level)
        Rectangle {
            x: Theme.rtl ? box.width - width : 0
            width: 3
            height: box.height
            radius: 1.5
            color: Theme.kind_text_color(note_block.level)
        }
        TextLabel {
            id: note
            objectName: "note_text"
            x: 14
            y: 8
            width: box.width - 28
            text: note_block.block.label || ""
            px: 13
            color: Theme.kind_text_color(note_block.level)
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
    }
}
