import QtQuick
import QtQuick.Layouts

// Two like fields (or groups of fields) side by side, 12 px apart, in the
// same order in every language: each gets its least width and half of what
// the row has left over the two, so the field with the longer caption is
// the wider one. The row asks for the two least widths and the gap, and is
// as high as the taller field. The fields place themselves from
// `first_width`, `second_x` and `second_width`, at the row's top and at its
// height.
Item {
    id: pair
    readonly property Item first: children.length > 0 ? children[0] : null
    readonly property Item second: children.length > 1 ? children[1] : null
    readonly property real first_least: first ? first.Layout.minimumWidth : 0
    readonly property real second_least: second ? second.Layout.minimumWidth : 0
    readonly property real share: Math.max(0, (width - first_least - 12 - second_least) / 2)
    readonly property real first_width: first_least + share
    readonly property real second_x: first_width + 12
    readonly property real second_width: second_least + share

    implicitWidth: first_least + 12 + second_least
    implicitHeight: Math.max(first ? first.implicitHeight : 0, second ? second.implicitHeight : 0)
    Layout.fillWidth: true
    Layout.minimumHeight: implicitHeight
}
