import QtQuick
import Pivomark

// A read-only plain text whose every part can be selected with the pointer
// or the keyboard, and copied with the usual shortcut.
TextEdit {
    property real px: Theme.type_base
    font.pointSize: px * 72 / 96
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    persistentSelection: true
    wrapMode: TextEdit.Wrap
    color: Theme.text_primary
    selectionColor: Theme.primary
    selectedTextColor: Theme.white
    horizontalAlignment: Theme.align_start
    Accessible.role: Accessible.EditableText
    Accessible.name: text
}
