import QtQuick
import QtQuick.Layouts
import Pivomark

// The chosen tab's criteria: one card per block, 12 px apart, each as high
// as its content, made while the page shows it. It reports the widths of
// the cards made merged as one stack: the largest of their least widths and
// of their wishes, the smallest of their largest widths; its least width
// counts every card, those not made included (`least_width`), so that the
// page keeps its width while it scrolls.
Column {
    id: column
    objectName: "seo_detail_column"
    // The blocks: the state's list model (a plain array in tests).
    property var blocks: UiState.seo_blocks
    // The largest finite length, which stands for "no largest width".
    readonly property real largest_length: 3.4028235e38
    // Widths { minimum, preferred, maximum } of cells stacked one under the
    // other, merged as a column merges its blocks' widths, with the largest
    // finite length for "no largest width".
    function merged_widths(cells) {
        return StackSizes.across(cells, largest_length)
    }
    // The least width of every card (SeoDetailBlock): its heading's wider
    // line or its rows' least width, plus its 16 px insets; measured once a
    // list of rows, however many cards hold it, once the faces have their
    // fonts.
    property bool faces_set: false
    Component.onCompleted: faces_set = true
    readonly property var block_widths: !faces_set ? [] : RowWidths.widest_rows(column.blocks, [
        { field: "title", font: title_face.font, measure: "advance" },
        { field: "subtitle", font: subtitle_face.font, measure: "advance" },
        { field: "kind", font: title_face.font, measure: "kind" },
        { field: "items", font: title_face.font, measure: "rows" }])
    readonly property real least_width: {
        let w = 0
        for (const b of block_widths)
            w = Math.max(w, SeoRowSizes.card_least(Math.max(b[0], b[1]), measures.widest(b[2], b[3], true)))
        return w
    }
    readonly property var widths: {
        const cells = [{ minimum: least_width, preferred: 0, maximum: largest_length }]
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
    // Never shown: the faces of a card's heading, and its rows' measures.
    TextLabel { id: title_face; visible: false; px: Theme.type_md; font.weight: Font.Bold }
    TextLabel { id: subtitle_face; visible: false; px: Theme.type_sm }
    SeoRowWidths { id: measures }
    InViewList {
        id: cards
        width: column.width
        spacing: 12
        model: column.blocks
        delegate: SeoDetailBlock {
            required property var model
            block: model.modelData !== undefined ? model.modelData : model
            row_widths: measures
            width: column.width
        }
    }
}
