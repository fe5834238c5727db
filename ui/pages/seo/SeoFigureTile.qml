import QtQuick
import Pivomark

// One key figure of the audit, 52 px high: its name small and muted over
// its value, bold and coloured by the row's tone; the wider line keeps 12 px
// before it and 24 px after it.
Rectangle {
    id: tile
    objectName: "seo_figure"
    // The key figure: a SeoRow (label, value, tone).
    property var row: ({})
    width: Math.max(name.implicitWidth, figure.implicitWidth) + 36
    height: 52
    radius: 10
    color: Theme.surface_subtle

    Column {
        x: 12
        width: tile.width - 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        TextLabel {
            id: name
            objectName: "seo_figure_name"
            width: parent.width
            text: tile.row.label
            px: Theme.type_xs
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: figure
            objectName: "seo_figure_value"
            width: parent.width
            text: tile.row.value
            px: 15
            font.weight: Font.ExtraBold
            color: tile.row.tone === "success" || tile.row.tone === "warning" || tile.row.tone === "danger"
                   ? Theme.kind_text_color(tile.row.tone) : Theme.text_primary
            horizontalAlignment: Theme.align_start
        }
    }
}
