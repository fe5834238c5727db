import QtQuick
import Pivomark

// The tracking snippet of the chosen site in a rounded box: in Consolas
// (where it is missing, the monospace face the system puts in its place),
// wrapped at any character, selectable but not editable, `extra` px taller
// than its text, which starts at the box's top, 12 px in from its left edge.
// Shown as plain text, whatever it holds.
Rectangle {
    id: box
    property string code: ""
    property real extra: 22
    readonly property alias field: field
    implicitHeight: field.contentHeight + extra
    radius: 10
    color: Theme.surface_subtle
    border.width: 1
    border.color: Theme.border

    TextEdit {
        id: field
        objectName: "script_code"
        x: 12
        width: Math.max(0, box.width - 24)
        height: box.height
        text: box.code
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        wrapMode: TextEdit.WrapAnywhere
        font.family: "Consolas"
        font.pointSize: 12.5 * 72 / 96
        color: Theme.text_primary
        selectionColor: Theme.primary_soft
        selectedTextColor: Theme.text_primary
        Accessible.role: Accessible.EditableText
        Accessible.name: text
        Accessible.readOnly: true
    }
}
