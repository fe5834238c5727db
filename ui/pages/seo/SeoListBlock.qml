import QtQuick
import Pivomark

// A plain list of 46 px rows (the page's links or images), or a muted line
// when it has none.
SeoRowsColumn {
    id: list
    kind: "list"
    row_delegate: Component {
        SeoListRow {
            required property var modelData
            required property int index
            row: modelData
            last: index === list.items.length - 1
            width: list.width
        }
    }
}
