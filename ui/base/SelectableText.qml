import QtQuick
import Pivomark

// A read-only plain text whose every part can be selected with the pointer
// or the keyboard, and copied with the usual shortcut.
TextEdit {
    property real font_size: 14
    font.pointSize: font_size * 72 / 96
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    wrapMode: TextEdit.Wrap
    color: Theme.text_primary
    // The indigo at 40 %: the selected words stay readable through it.
    selectionColor: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.4)
    selectedTextColor: palette.highlightedText
    Accessible.role: Accessible.EditableText
    Accessible.readOnly: true
    Accessible.name: text
}
