import QtQuick
import QtQuick.Layouts
import Pivomark

// One sentence of the summary after a red bullet, wrapped at word
// boundaries; the bullet stays level with the first line. The row is never
// mirrored: the bullet stays at its left end and in right to left only the
// texts' alignment changes. It needs at least the bullet and the sentence's
// longest word; what would still pass the row's end is cut, never elided.
RowLayout {
    id: bullet_row
    property string sentence: ""
    readonly property real minimum_width: Math.ceil(bullet.implicitWidth) + spacing + words.Layout.minimumWidth
    spacing: 8

    TextLabel {
        id: bullet
        objectName: "summary_bullet"
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: Math.ceil(implicitWidth)
        text: "•"
        px: 13
        font.weight: Font.Bold
        color: Theme.primary
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        id: words
        objectName: "summary_sentence"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.minimumWidth: Math.ceil(longest_word.advanceWidth)
        text: bullet_row.sentence
        px: 13
        color: Theme.text_primary
        wrapMode: Text.WordWrap
        clip: true
        horizontalAlignment: Theme.align_start
        TextMetrics { id: longest_word; font: words.font; text: Graphemes.longest_unbreakable(words.text) }
    }
}
