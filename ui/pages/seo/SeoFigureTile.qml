import QtQuick
import Pivomark

// One key figure of the audit, 52 px high: its name small and muted over
// its value, bold and coloured by the row's kind.
Rectangle {
    id: tile
    objectName: "seo_figure"
    // The key figure: a SeoRow (label, value, kind).
    property var row: ({})
    width: Math.ceil(Math.max(name.implicitWidth, figure.implicitWidth)) + 24
    height: 52
    radius: 10
    color: Theme.surface_subtle

    Column {
        x: 12
        width: tile.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        TextLabel {
            id: name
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
            color: tile.row.kind === "success" || tile.row.kind === "warning" || tile.row.kind === "danger"
                   ? Theme.kind_text_color(tile.row.kind) : Theme.text_primary
            horizontalAlignment: Theme.align_start
        }
    }
}
