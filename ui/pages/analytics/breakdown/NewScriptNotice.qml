import QtQuick
import Pivomark

// What a block shows over its hidden list while the site's statistics come
// from the old tracking pixel: four grey bars, shorter and shorter, and under
// them a padlock with `note`. The bars and the note sit at the top; the box
// may be taller and stays empty below them. The row is never mirrored: in
// right to left only the note's alignment changes.
Item {
    id: notice
    property string note: ""
    readonly property var bar_fractions: [0.92, 0.70, 0.50, 0.34]

    Column {
        width: notice.width
        spacing: 12

        Repeater {
            model: notice.bar_fractions
            Rectangle {
                objectName: "notice_bar"
                required property real modelData
                width: notice.width
                height: 8
                radius: 4
                color: Theme.surface_muted
                Rectangle {
                    objectName: "notice_bar_fill"
                    width: notice.width * parent.modelData
                    height: 8
                    radius: 4
                    color: Theme.border_strong
                }
            }
        }
        Item {
            objectName: "notice_row"
            width: notice.width
            height: Math.max(13, note_text.implicitHeight)

            Icon {
                objectName: "notice_padlock"
                y: (parent.height - 13) / 2
                width: 13
                height: 13
                source: Icons.lock
                color: Theme.text_tertiary
            }
            TextLabel {
                id: note_text
                objectName: "notice_text"
                x: 19
                width: Math.max(0, parent.width - 19)
                height: parent.height
                text: notice.note
                px: 12
                color: Theme.text_tertiary
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
