import QtQuick
import Pivomark

// A one-line text whose colour runs from `from` at its left edge to `to` at
// its right edge, glyph by glyph. Right-to-left text would be torn apart
// glyph by glyph, so it is drawn whole in the colour halfway along.
Row {
    id: gradient_text
    property string text: ""
    property color from: "black"
    property color to: "black"
    property real px: Theme.type_base
    property int weight: Font.Normal

    readonly property int count: text.length
    // Read as one text, not glyph by glyph.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    function mix(a, b, t) { return a + (b - a) * t }
    function colour_at(t) { return Qt.rgba(mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), 1) }

    TextLabel {
        visible: Theme.rtl
        text: Theme.rtl ? gradient_text.text : ""
        px: gradient_text.px
        font.weight: gradient_text.weight
        color: gradient_text.colour_at(0.5)
        Accessible.ignored: true
    }
    Repeater {
        model: Theme.rtl ? 0 : gradient_text.count
        TextLabel {
            readonly property real t: gradient_text.count > 1 ? index / (gradient_text.count - 1) : 0
            text: gradient_text.text.charAt(index)
            px: gradient_text.px
            font.weight: gradient_text.weight
            color: gradient_text.colour_at(t)
            Accessible.ignored: true
        }
    }
}
