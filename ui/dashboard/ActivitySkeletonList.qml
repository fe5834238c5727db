import QtQuick
import QtQuick.Layouts
import Pivomark

// The activity feed while the dashboard loads: four rows 12 px apart, each
// as wide as the list and holding a 64 × 44 thumbnail block and two bars,
// pulsing in step. The list asks for exactly the blocks' 256 px across
// and its four rows' 212 px down.
Item {
    id: list
    implicitWidth: 256
    implicitHeight: rows.height
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    Column {
        id: rows
        objectName: "activity_skeleton_rows"
        width: list.width
        spacing: 12
        Repeater {
            model: 4
            Item {
                objectName: "activity_skeleton_row"
                width: rows.width
                height: 44
                LoadingBlock { width: 64; height: 44; radius: 8 }
                LoadingBlock { x: 76; y: 7; width: 180; height: 12; radius: 8 }
                LoadingBlock { x: 76; y: 27; width: 120; height: 10; radius: 8 }
            }
        }
    }
}
