import QtQuick
import QtQuick.Layouts
import Pivomark

// The column of a detail block drawn row by row: one `row_delegate` per
// row of the block, `spacing` apart, made while the page shows it, or,
// when it has none, the muted line of its kind (none for a kind without
// one). It asks its card for the widest natural width of its line or of
// its rows, and no less than the largest of their least widths, over every
// row, those not made included, so that its card keeps its width while the
// page scrolls.
Column {
    id: column
    // A SeoBlock.
    property var block: ({})
    // How its rows are drawn (`SeoRowWidths`).
    property string kind: ""
    readonly property var items: block.items || []
    // The measures its card's column shares (`SeoRowWidths`); without
    // them, its own.
    property var shared_widths: null
    readonly property var row_widths: shared_widths ? shared_widths : own_widths.item
    readonly property string empty_text: row_widths ? row_widths.empty_text(kind) : ""
    property Component row_delegate
    Layout.minimumWidth: row_widths ? row_widths.widest(kind, items, true) : 0
    Layout.preferredWidth: row_widths ? row_widths.widest(kind, items, false) : 0

    Loader {
        id: own_widths
        active: column.shared_widths === null
        sourceComponent: SeoRowWidths {}
    }
    Loader {
        id: empty
        active: column.items.length === 0 && column.empty_text !== ""
        visible: active
        width: column.width
        sourceComponent: SeoEmptyLine { text: column.empty_text }
    }
    InViewList {
        id: rows
        width: column.width
        spacing: column.spacing
        model: column.items
        delegate: column.row_delegate
    }
}
