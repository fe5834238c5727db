import QtQuick
import QtQuick.Layouts
import Pivomark

// The chosen tab's criteria: one card per block, 12 px apart, each as high
// as its content. It asks the header for the width of its widest-minded
// card: the largest of the cards' minimums, and of their wishes.
Column {
    id: column
    objectName: "seo_detail_column"
    // The blocks: the state's list model (a plain array in tests).
    property var blocks: UiState.seo_blocks
    spacing: 12
    readonly property real minimum_width: {
        let widest = 0
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card)
                widest = Math.max(widest, card.Layout.minimumWidth)
        }
        return widest
    }
    Layout.minimumWidth: minimum_width
    Layout.preferredWidth: {
        let widest = minimum_width
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card)
                widest = Math.max(widest, card.implicitWidth)
        }
        return widest
    }
    Layout.fillWidth: true
    Repeater {
        id: cards
        model: column.blocks
        delegate: SeoDetailBlock {
            required property var model
            block: model.modelData !== undefined ? model.modelData : model
            width: column.width
        }
    }
}
