import QtQuick
import Pivomark

// One line of the client card: a 150 px caption, then the client's value,
// selectable for copying but not editable; an empty value reads "—".
Item {
    id: row
    property string label: ""
    property string value: ""
    implicitHeight: Math.max(caption.implicitHeight, shown.implicitHeight)
    // The fixed caption column, the 10 px gap, then what the value asks for.
    implicitWidth: 160 + shown.implicitWidth

    TextLabel {
        id: caption
        width: 150
        height: row.height
        clip: true
        text: row.label
        px: 12.5
        color: Theme.text_tertiary
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignTop
    }
    SelectableText {
        id: shown
        objectName: "field_value"
        x: 160
        width: row.width - 160
        text: row.value === "" ? "—" : row.value
        font_size: 13
    }
}
