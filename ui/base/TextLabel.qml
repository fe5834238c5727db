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
}
