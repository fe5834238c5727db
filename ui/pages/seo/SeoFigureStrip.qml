import QtQuick
import Pivomark

// The audit's key figures as tiles 10 px apart on one row from the start
// edge; the header asks for the whole row as its least width. Only the
// tiles the page shows are made; the row's width is summed over every
// figure's texts, so it stays the same while the page scrolls.
InViewList {
    id: strip
    // The figures: the state's list model or a plain array of rows.
    property var figures
    orientation: ListView.Horizontal
    spacing: 10
    model: strip.figures
    implicitHeight: count > 0 ? 52 : 0
    // Each tile is its wider line + 36, unrounded as SeoFigureTile is, measured once
    // for all the figures that read the same.
    implicitWidth: RowWidths.summed(
        figures,
        [{ field: "label", font: name_face.font, measure: "line" },
         { field: "value", font: value_face.font, measure: "line" }],
        widths => Math.max(widths[0], widths[1]) + 36) + spacing * Math.max(0, count - 1)
    delegate: SeoFigureTile {
        required property var model
        row: model.modelData !== undefined ? model.modelData : model
    }
    TextLabel { id: name_face; visible: false; px: Theme.type_xs }
    TextLabel { id: value_face; visible: false; px: 15; font.weight: Font.ExtraBold }
}
