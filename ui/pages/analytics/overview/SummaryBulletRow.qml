import QtQuick
import QtQuick.Layouts
import Pivomark

// One sentence of the summary after a red bullet, wrapped at word
// boundaries; the bullet stays level with the first line. The row is never
// mirrored: the bullet stays at its left end and in right to left only the
// texts' alignment changes.
RowLayout {
    id: bullet_row
    property string sentence: ""
    spacing: 8

    TextLabel {
        objectName: "summary_bullet"
        Layout.alignment: Qt.AlignTop
        text: "•"
        px: 13
        font.weight: Font.Bold
        color: Theme.primary
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        objectName: "summary_sentence"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        text: bullet_row.sentence
        px: 13
        color: Theme.text_primary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
