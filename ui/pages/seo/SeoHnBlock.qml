import QtQuick
import Pivomark

// The page's heading outline: one SeoHnRow per heading, 4 px apart, or a
// muted line when the page has none.
SeoRowsColumn {
    id: outline
    kind: "hn"
    spacing: 4
    row_delegate: Component {
        SeoHnRow {
            required property var modelData
            row: modelData
            width: outline.width
        }
    }
}
