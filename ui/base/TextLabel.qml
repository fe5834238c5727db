import QtQuick
import Pivomark

// The base text of the UI: `px` is the size in logical pixels (fractions
// allowed, as 11.5), set as a point size at 96 dpi; plain text unless a
// component asks for more, so data from the service or the user is never
// read as markup. A label kept hidden (a copy that only measures a text)
// is never announced.
Text {
    property real px: Theme.type_base
    font.pointSize: px * 72 / 96
    textFormat: Text.PlainText
    color: Theme.text_primary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible
    // Qt works out a text's natural size in its first layout only if
    // something has asked for it by then; a parent layout asking for it
    // later makes Qt lay the whole text out once more. So the label asks
    // while it is being made, unless `early_natural_size` is false: a text
    // whose own line height follows its line count keeps Qt's lazier way,
    // where an elided text given no width yet is not laid out at all.
    property bool early_natural_size: true
    readonly property real natural_text_width: early_natural_size ? implicitWidth : 0
}
