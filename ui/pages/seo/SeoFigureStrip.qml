import QtQuick
import Pivomark

// The audit's key figures as tiles 10 px apart from the start edge; tiles
// that do not fit beside the preview go on to a next row.
Flow {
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
