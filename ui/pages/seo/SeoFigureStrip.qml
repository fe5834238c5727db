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
    // Each tile is its wider line + 36 (see SeoFigureTile).
    implicitWidth: {
        const names = TextWidths.one_line_widths(RowWidths.texts(figures, "label"), name_face.font)
        const values = TextWidths.one_line_widths(RowWidths.texts(figures, "value"), value_face.font)
        let whole = 0
        for (let i = 0; i < names.length; ++i) whole += Math.ceil(Math.max(names[i], values[i])) + 36
        return whole + spacing * Math.max(0, names.length - 1)
    }
    delegate: SeoFigureTile {
        required property var model
        row: model.modelData !== undefined ? model.modelData : model
    }
    TextLabel { id: name_face; visible: false; px: Theme.type_xs }
    TextLabel { id: value_face; visible: false; px: 15; font.weight: Font.ExtraBold }
}
