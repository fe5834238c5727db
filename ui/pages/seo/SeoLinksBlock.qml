import QtQuick
import Pivomark

// The clickable links of a block, 38 px rows 2 px apart; nothing at all
// without rows.
SeoRowsColumn {
    id: links
    kind: "links"
    spacing: 2
    row_delegate: Component {
        SeoLinkRow {
            required property var modelData
            row: modelData
            width: links.width
        }
    }
}
