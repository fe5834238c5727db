import QtQuick
import Pivomark

// The key-value lines of a block, one under the other; nothing at all
// without rows.
SeoRowsColumn {
    id: pairs
    kind: "kv"
    row_delegate: Component {
        SeoKvRow {
            required property var modelData
            required property int index
            row: modelData
            last: index === pairs.items.length - 1
            row_width: pairs.width
        }
    }
}
