import QtQuick
import QtQuick.Layouts
import Pivomark

// The column of a detail block drawn row by row: one `row_delegate` per
// row of the block, `spacing` apart, made while the page shows it, or,
// when it has none, a muted line (none when `empty_text` is empty). It asks
// its card for the widest natural width of its line or of the rows made,
// and no less than the largest of their least widths.
Column {
    id: column
    // A SeoBlock.
    property var block: ({})
    readonly property var items: block.items || []
    property string empty_text: ""
    property Component row_delegate
    Layout.minimumWidth: widest(true)
    Layout.preferredWidth: widest(false)

    function widest(least) {
        if (empty.item) return empty.item.implicitWidth
        var w = 0
        for (var i = 0; i < rows.made.length; ++i) {
            var r = rows.made[i]
            w = Math.max(w, least ? r.Layout.minimumWidth : r.implicitWidth)
        }
        return w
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
