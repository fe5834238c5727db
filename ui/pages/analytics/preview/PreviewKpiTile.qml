import QtQuick
import Pivomark

// One key-figure tile of the statistics preview, 104 px high: the figure's
// icon in a tinted 40 px box, its label (one line, cut with "…") over two
// grey bars where the number and its trend will stand, and a small padlock
// badge 12 px below the top and 14 px from the right edge. It never shows a
// number. Of its row it asks for its label's width plus 84 px (the paddings
// and the icon box with its gap) and shrinks down to "…" plus 84 px.
PageCard {
    id: tile
    property string label: ""
    property string icon: ""
    property color accent: Theme.primary
    readonly property real column_width: Math.max(0, width - 84)
    readonly property real preferred_width: label_text.implicitWidth + 84
    readonly property real minimum_width: Math.min(label_text.implicitWidth, ellipsis.implicitWidth) + 84

    implicitWidth: preferred_width
    implicitHeight: 104

    PreviewFrameClip {
        Rectangle {
            objectName: "kpi_icon_box"
            x: 16
            y: 16
            width: 40
            height: 40
            radius: 10
            color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.12)
            Icon {
                objectName: "kpi_icon"
                x: 11
                y: 11
                width: 18
                height: 18
                source: tile.icon
                color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.6)
            }
        }
        Column {
            objectName: "kpi_column"
            x: 68
            y: 16 + (72 - implicitHeight) / 2
            width: tile.column_width
            spacing: 8
            // The label takes the column's width; right-aligned, it would
            // end under the padlock badge, which comes 24 px before the
            // column's end, so in right-to-left it stops before the badge.
            TextLabel {
                id: label_text
                objectName: "kpi_label"
                width: Math.max(0, parent.width - (Theme.rtl ? 24 : 0))
                text: tile.label
                px: Theme.type_sm
                color: Theme.text_secondary
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "kpi_value_bar"
                width: Math.min(tile.column_width, 64)
                height: 16
                radius: 5
                color: Theme.surface_muted
            }
            Rectangle {
                objectName: "kpi_trend_bar"
                width: Math.min(tile.column_width, 90)
                height: 8
                radius: 4
                color: Theme.surface_muted
            }
        }
        Rectangle {
            objectName: "kpi_lock_badge"
            x: tile.width - 40
            y: 12
            width: 26
            height: 26
            radius: 13
            color: Theme.surface_raised
            border.width: 1
            border.color: Theme.border
            Icon {
                x: 7
                y: 7
                width: 12
                height: 12
                source: Icons.lock
                color: Theme.primary_text
            }
        }
    }
    TextLabel { id: ellipsis; objectName: "kpi_ellipsis"; visible: false; text: "…"; px: Theme.type_sm }
}
