import QtQuick
import QtQuick.Layouts
import Pivomark

// One step of a short how-to: the number on a 28 px brand-tinted disc, then
// the bold title over its description, both wrapping at the width left; in
// right to left the disc stands at the right, before its texts. Never lower
// than the disc; a longer text grows the step downwards.
Item {
    id: step
    property int number: 1
    property string title: ""
    property string description: ""
    readonly property real column_width: Math.max(0, width - 40)
    // The unwrapped width, for a row of steps sharing the room, and the
    // narrowest the step goes: its longest word on a line.
    readonly property real natural_width: 40 + Math.max(title_probe.implicitWidth, text_probe.implicitWidth)
    readonly property real minimum_width: 40 + Math.ceil(Math.max(title_word.advanceWidth, text_word.advanceWidth))

    implicitWidth: natural_width
    Layout.minimumWidth: minimum_width
    // The description keeps its line even when empty.
    implicitHeight: Math.max(28, title_text.implicitHeight + 2 + description_text.implicitHeight)

    Rectangle {
        objectName: "step_disc"
        x: Theme.rtl ? step.width - width : 0
        width: 28
        height: 28
        radius: 14
        color: Theme.primary_soft
        TextLabel {
            objectName: "step_number"
            anchors.centerIn: parent
            text: String(step.number)
            px: 13
            font.weight: Font.ExtraBold
            color: Theme.primary_text
        }
    }
    TextLabel {
        id: title_text
        objectName: "step_title"
        x: Theme.rtl ? 0 : 40
        width: step.column_width
        text: step.title
        px: Theme.type_base
        font.weight: Font.Bold
        color: Theme.text_primary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        id: description_text
        objectName: "step_description"
        x: title_text.x
        y: title_text.implicitHeight + 2
        width: step.column_width
        text: step.description
        px: Theme.type_sm
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    TextLabel { id: title_probe; visible: false; text: step.title; px: Theme.type_base; font.weight: Font.Bold }
    TextLabel { id: text_probe; visible: false; text: step.description; px: Theme.type_sm }
    TextMetrics { id: title_word; font: title_probe.font; text: Graphemes.longest_unbreakable(step.title) }
    TextMetrics { id: text_word; font: text_probe.font; text: Graphemes.longest_unbreakable(step.description) }
}
