import QtQuick
import QtQuick.Layouts
import Pivomark

// The chosen tab's criteria: one card per block, 12 px apart, each as high
// as its content, made while the page shows it. It reports the widths of
// the cards made merged as one stack: the largest of their least widths and
// of their wishes, the smallest of their largest widths.
Column {
    id: column
    objectName: "seo_detail_column"
    // The blocks: the state's list model (a plain array in tests).
    property var blocks: UiState.seo_blocks
    // The largest finite length, which stands for "no largest width".
    readonly property real largest_length: 3.4028235e38
    // Widths { minimum, preferred, maximum } of cells stacked one under the
    // other. A negative least width or wish counts as 0, a largest width
    // past the largest finite length as that length, and a value that is no
    // number as its bound (0, or the largest finite length).
    function merged_widths(cells) {
        const floor = v => isNaN(v) ? 0 : Math.max(v, 0)
        const ceiling = v => isNaN(v) ? largest_length : Math.min(v, largest_length)
        let least = 0, most = largest_length, wish = 0
        for (const cell of cells) {
            least = Math.max(least, floor(cell.minimum))
            most = Math.min(most, ceiling(cell.maximum))
            wish = Math.max(wish, floor(cell.preferred))
        }
        const maximum = Math.max(most, least)
        return { minimum: least, preferred: Math.min(Math.max(wish, least), maximum), maximum: maximum }
    }
    readonly property var widths: {
        const cells = []
        for (let i = 0; i < cards.made.length; ++i) {
            const card = cards.made[i]
            cells.push({ minimum: card.Layout.minimumWidth, preferred: card.implicitWidth,
                         maximum: card.Layout.maximumWidth })
        }
        return merged_widths(cells)
    }
    Layout.minimumWidth: widths.minimum
    Layout.preferredWidth: widths.preferred
    Layout.maximumWidth: widths.maximum
    Layout.fillWidth: true
    InViewList {
        id: cards
        width: column.width
        spacing: 12
        model: column.blocks
        delegate: SeoDetailBlock {
            required property var model
            block: model.modelData !== undefined ? model.modelData : model
            width: column.width
        }
    }
}
