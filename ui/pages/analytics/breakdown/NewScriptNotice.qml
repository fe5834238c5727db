import QtQuick
import Pivomark

// What a block shows over its hidden list while the site's statistics come
// from the old tracking pixel: four grey bars, shorter and shorter, and under
// them a padlock with `notice_text`. The bars and the text sit at the top; the
// box may be taller and stays empty below them. The row is never mirrored: in
// right to left only the text's alignment changes. The text wraps at words
// and is never shortened; a word longer than its line is cut at the row's end.
Item {
    id: notice
    property string notice_text: ""
    readonly property var bar_fractions: [0.92, 0.70, 0.50, 0.34]
    // The length of every bar's track, and the width of the padlock's row.
    readonly property real track_width: width

    Column {
        width: notice.track_width
        spacing: 12

        Repeater {
            model: notice.bar_fractions
            Rectangle {
                objectName: "notice_bar"
                required property real modelData
                // The fraction and the fill's length are single-precision
                // numbers; the product is taken in double precision.
                readonly property real fill_fraction: Math.fround(modelData)
                width: notice.track_width
                height: 8
                radius: 4
                color: Theme.surface_muted
                Rectangle {
                    objectName: "notice_bar_fill"
                    width: Math.fround(notice.track_width * parent.fill_fraction)
                    height: 8
                    radius: 4
                    color: Theme.border_strong
                }
            }
        }
        Item {
            objectName: "notice_row"
            width: notice.track_width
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
                text: notice.notice_text
                px: 12
                color: Theme.text_tertiary
                wrapMode: Text.WordWrap
                clip: true
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
