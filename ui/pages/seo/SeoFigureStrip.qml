import QtQuick
import Pivomark

// The audit's key figures as tiles 10 px apart on one row from the start
// edge; the header asks for the whole row as its least width.
Row {
    id: strip
    // The figures: the state's list model or a plain array of rows.
    property var figures
    spacing: 10
    Repeater {
        model: strip.figures
        delegate: SeoFigureTile {
            required property var model
            row: model.modelData !== undefined ? model.modelData : model
        }
    }
}
