import QtQuick
import Pivomark

// A statistics list while its figures load: five 28 px bars, 12 apart,
// pulsing in step across the list's width.
Column {
    spacing: 12
    Repeater {
        model: 5
        LoadingBlock {
            objectName: "skeleton_bar"
            width: parent.width
            height: 28
        }
    }
}
