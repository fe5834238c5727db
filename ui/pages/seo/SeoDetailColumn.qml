import QtQuick
import Pivomark

// The chosen tab's criteria: one card per block, 12 px apart, each as high
// as its content.
Column {
    id: column
    objectName: "seo_detail_column"
    // The blocks: the state's list model (a plain array in tests).
    property var blocks: UiState.seo_blocks
    spacing: 12
    Repeater {
        model: column.blocks
        delegate: SeoDetailBlock {
            required property var model
            block: model.modelData !== undefined ? model.modelData : model
            width: column.width
        }
    }
}
