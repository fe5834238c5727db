import QtQuick
import Pivomark

// The page's heading outline: one SeoHnRow per heading, 4 px apart, or a
// muted line when the page has none.
SeoRowsColumn {
    id: outline
    spacing: 4
    empty_text: Tr.t("Aucun titre Hn détecté.")
    row_delegate: Component {
        SeoHnRow {
            required property var modelData
            row: modelData
            width: outline.width
        }
    }
}
