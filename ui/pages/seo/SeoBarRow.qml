import QtQuick
import QtQuick.Layouts
import Pivomark

// One ranked line of a bars block: its rank, the label (cut with "…"), a
// track filled by the row's ratio (2 % at the least) and the value at the
// end; the cells keep their order right to left.
RowLayout {
    id: line
    objectName: "seo_bar_row"
    // A SeoRow: label, value and ratio.
    property var row: ({})
    property int rank: 1
    spacing: SeoRowSizes.bar_spacing
    // Its fixed cells and gaps: the track alone gives way.
    Layout.minimumWidth: SeoRowSizes.bar_row

    TextLabel {
        objectName: "seo_bar_rank"
        Layout.preferredWidth: SeoRowSizes.bar_rank
        Layout.fillHeight: true
        text: line.rank + "."
        px: 12
        color: Theme.text_tertiary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        objectName: "seo_bar_label"
        Layout.preferredWidth: SeoRowSizes.bar_label
        Layout.fillHeight: true
        text: line.row.label || ""
        px: 13
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Rectangle {
        id: track
        objectName: "seo_bar_track"
        Layout.fillWidth: true
        Layout.preferredHeight: 8
        Layout.alignment: Qt.AlignVCenter
        radius: 4
        color: Theme.surface_muted
        RoundedBox {
            objectName: "seo_bar_fill"
            width: track.width * Math.max(line.row.ratio !== undefined ? line.row.ratio : -1, 0.02)
            height: 8
            radius: 4
            gradient: ({ angle: 90, stops: [[0, "#818CF8"], [1, "#6366F1"]] })
        }
    }
    TextLabel {
        objectName: "seo_bar_value"
        Layout.preferredWidth: SeoRowSizes.bar_value
        Layout.fillHeight: true
        text: line.row.value || ""
        px: Theme.type_sm
        font.weight: Font.DemiBold
        color: Theme.text_secondary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
    }
}
