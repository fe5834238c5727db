import QtQuick
import Pivomark

// One entry of a ring's legend: a square in the slice's colour, its label
// and its count in bold at the end. With `shortens_label` a label too long
// for the row is cut with "…" and shows whole in a tooltip under the
// pointer; without it the label keeps its whole width and the count follows
// 8 px after it, past the row's end if need be. `whole_width` is the width
// at which the label shows whole.
// With a block key and a slice key the row lights up under the pointer and
// a click filters the statistics by the slice.
Rectangle {
    id: row
    // {key, label, color, value}
    property var slice: ({})
    property string block_key: ""
    property real text_px: 12
    property bool shortens_label: true
    readonly property string slice_key: slice && slice.key ? String(slice.key) : ""
    readonly property bool clickable: block_key !== "" && slice_key !== ""

    implicitHeight: Math.max(10, label.implicitHeight, count.implicitHeight)
    implicitWidth: 10 + 8 + label.implicitWidth + 8 + count.implicitWidth
    readonly property real whole_width: whole_for(Math.ceil(label.implicitWidth), count.width)
    // The width a row asks for whose label is `label_width` px long and
    // whose count `count_width` px, in whole pixels: both whole.
    function whole_for(label_width, count_width) {
        return 10 + 8 + label_width + 8 + count_width
    }
    // The least width of a row whose label is `label_width` px long and
    // whose count `count_width` px: the label down to its "…", the rest
    // whole.
    function least_for(label_width, count_width) {
        return 10 + 8 + Math.min(label_width, Math.ceil(ellipsis.advanceWidth)) + 8 + count_width
    }
    // The label's and the count's fonts, for a list that measures rows not
    // made.
    readonly property font label_font: label.font
    readonly property font count_font: count.font
    radius: 4
    color: clickable && touch.containsMouse ? Theme.surface_subtle : "transparent"

    Rectangle {
        objectName: "legend_swatch"
        y: (row.height - 10) / 2
        width: 10
        height: 10
        radius: 3
        color: row.slice && row.slice.color ? row.slice.color : "transparent"
    }
    TextLabel {
        id: label
        objectName: "legend_label"
        x: 18
        width: row.shortens_label ? Math.max(0, row.width - 18 - 8 - count.width)
                                  : Math.max(Math.ceil(implicitWidth), row.width - 18 - 8 - count.width)
        height: row.height
        text: row.slice && row.slice.label !== undefined ? String(row.slice.label) : ""
        px: row.text_px
        color: Theme.text_secondary
        elide: row.shortens_label ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: Theme.align_start
        Loader {
            objectName: "legend_label_tooltip"
            anchors.fill: parent
            active: label.truncated
            sourceComponent: TooltipArea { text: label.text }
        }
    }
    TextLabel {
        id: count
        objectName: "legend_count"
        x: row.shortens_label ? row.width - width : label.x + label.width + 8
        width: Math.ceil(implicitWidth)
        height: row.height
        // The slice's total as a number in plain digits; a slice without one
        // counts 0.
        text: row.slice && row.slice.value !== undefined ? String(Number(row.slice.value)) : "0"
        px: row.text_px
        font.weight: Font.Bold
        color: Theme.text_primary
        horizontalAlignment: Theme.align_start
    }
    TextMetrics { id: ellipsis; text: "…"; font: label.font }
    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: row.clickable
        hoverEnabled: true
        cursorShape: row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: UiState.analytics_click_filter(row.block_key, row.slice_key)
    }
}
