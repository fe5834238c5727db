import QtQuick
import Pivomark

// A one-line text whose colour runs from `from` at its left edge to `to` at
// its right edge, painted as one run of text in either direction. It is as
// wide and as high as the same text set plainly, so that it lines up with
// plain texts beside it.
Item {
    id: gradient_text
    property string text: ""
    property color from: "black"
    property color to: "black"
    property real px: Theme.type_base
    property int weight: Font.Normal

    implicitWidth: measure.implicitWidth
    implicitHeight: measure.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // Measures only: the plain text's size, font and baseline.
    TextLabel {
        id: measure
        visible: false
        text: gradient_text.text
        px: gradient_text.px
        font.weight: gradient_text.weight
        Accessible.ignored: true
    }
    GradientTextLine {
        objectName: "gradient_line"
        anchors.fill: parent
        text: gradient_text.text
        font: measure.font
        baseline_y: measure.baselineOffset
        from: gradient_text.from
        to: gradient_text.to
        Accessible.ignored: true
    }
}
