import QtQuick
import Pivomark

// The activity feed while the dashboard loads: four rows 12 px apart, each
// a 64 × 44 thumbnail block and two bars, pulsing in step.
Column {
    spacing: 12
    Repeater {
        model: 4
        Item {
            objectName: "activity_skeleton_row"
            width: 256
            height: 44
            LoadingBlock { width: 64; height: 44; radius: 8 }
            LoadingBlock { x: 76; y: 7; width: 180; height: 12; radius: 8 }
            LoadingBlock { x: 76; y: 27; width: 120; height: 10; radius: 8 }
        }
    }
}
