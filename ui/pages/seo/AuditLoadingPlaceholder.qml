import QtQuick
import Pivomark

// Where the audit's tabs and content will stand while it runs: a 48 px and
// a 220 px placeholder bar, 12 px apart, pulsing together.
Column {
    id: block
    objectName: "seo_loading_block"
    spacing: 12
    Repeater {
        model: [48, 220]
        delegate: LoadingBlock {
            required property int modelData
            objectName: "seo_loading_bar"
            width: block.width
            height: modelData
        }
    }
}
