import QtQuick
import Pivomark

// Loading bars of the given heights, 12 px apart and as wide as the block,
// pulsing in step while what they stand for loads.
Column {
    property var heights: []
    spacing: 12
    Repeater {
        model: parent.heights
        LoadingBlock {
            required property var modelData
            objectName: "placeholder_bar"
            width: parent.width
            height: modelData
        }
    }
}
