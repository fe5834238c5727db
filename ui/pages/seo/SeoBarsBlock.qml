import QtQuick
import Pivomark

// The ranked weight bars of a block, 8 px apart, or a muted line when it
// has none.
SeoRowsColumn {
    id: bars
    kind: "bars"
    spacing: 8
    row_delegate: Component {
        SeoBarRow {
            required property var modelData
            required property int index
            row: modelData
            rank: index + 1
            width: bars.width
        }
    }
}
