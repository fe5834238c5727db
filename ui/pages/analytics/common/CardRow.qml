import QtQuick
import Pivomark

// One entry of a ranked statistics list: its rank, label and value on one
// line and, under them, a bar as long as the entry's share (at least 2 % of
// the width) that grows or shrinks over 450 ms when the share changes. A
// cut label reads whole in a tooltip, 500 ms after the pointer enters it.
// With a block key and an entry key the row lights up under the pointer and
// a click filters the statistics by it.
Rectangle {
    id: row
    property int row_index: 0
    // {key, label, value, ratio}: ratio is the share of the width, 0 to 1.
    property var entry: ({})
    property string block_key: ""
    property color bar_color: Theme.primary
    readonly property string entry_key: entry && entry.key ? String(entry.key) : ""
    readonly property bool clickable: block_key !== "" && entry_key !== ""
    readonly property real share: entry && entry.ratio !== undefined ? Number(entry.ratio) : 0
    readonly property real bar_width: Math.max(share, 0.02) * width

    implicitHeight: line.height + 12
    // The rank and the value keep their widths; the label may shrink to
    // nothing and asks for 60 px.
    readonly property real least_width: 26 + 8 + Math.ceil(value.implicitWidth)
    implicitWidth: least_width + 60
    radius: 6
    color: clickable && hover.hovered ? Theme.surface_subtle : "transparent"

    Item {
        id: line
        width: row.width
        height: Math.max(rank.implicitHeight, label.implicitHeight, value.implicitHeight)
        TextLabel {
            id: rank
            objectName: "row_rank"
            width: 18
            text: (row.row_index + 1) + "."
            px: 12.5
            font.weight: Font.Bold
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: label
            objectName: "row_label"
            x: 26
            width: Math.max(0, row.width - 26 - 8 - value.width)
            text: row.entry && row.entry.label !== undefined ? String(row.entry.label) : ""
            px: 13
            font.weight: Font.DemiBold
            color: Theme.text_primary
            elide: Text.ElideRight
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: value
            objectName: "row_value"
            x: row.width - width
            width: implicitWidth
            text: row.entry && row.entry.value !== undefined ? String(row.entry.value) : ""
            px: 12.5
            font.weight: Font.DemiBold
            color: Theme.text_secondary
            horizontalAlignment: Theme.align_start
        }
    }
    Rectangle {
        objectName: "row_track"
        y: line.height + 6
        width: row.width
        height: 6
        radius: 3
        color: Theme.surface_muted
        Rectangle {
            objectName: "row_bar"
            width: row.bar_width
            height: 6
            radius: 3
            color: row.bar_color
            Behavior on width { NumberAnimation { duration: 450; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
        }
    }
    // Handlers rather than a touch area: they see the pointer through the
    // label's tooltip area.
    HoverHandler {
        id: hover
        cursorShape: row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        enabled: row.clickable
        onTapped: UiState.analytics_click_filter(row.block_key, row.entry_key)
    }
    TooltipArea {
        objectName: "row_tooltip"
        anchors.fill: undefined
        x: label.x
        width: label.width
        height: line.height
        text: label.text
        wait_restarts: false
    }
}
