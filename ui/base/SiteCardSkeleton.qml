import QtQuick
import QtQuick.Layouts
import Pivomark

// The stand-in of a site card while the sites load: the page makes it as
// wide as a card and 14 px taller (0.52 × width + 210); it holds a
// screenshot block and five bars of set widths, without text, pulsing in
// step. A layout that sizes it gets at least its paddings' 32 px across,
// and exactly the screenshot block and the bars' block high
// (0.48 × width + 179).
Rectangle {
    id: tile
    readonly property real inner_width: width - 32
    implicitWidth: 32
    implicitHeight: 0.48 * width + 179
    Layout.minimumWidth: 32
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    radius: 14
    color: Theme.surface_raised
    border.width: 1
    border.color: Theme.border

    LoadingBlock {
        objectName: "skeleton_shot"
        x: 10
        y: 10
        width: Math.max(0, tile.width - 20)
        height: 0.48 * tile.width
        radius: 12
    }
    Item {
        objectName: "skeleton_lines"
        x: 10
        y: 0.48 * tile.width + 22
        width: Math.max(0, tile.width - 20)
        height: 147
        Repeater {
            // Top and share of the inner width of each bar.
            model: [[6, 0.6, 14], [30, 0.4, 11], [51, 1, 11], [72, 0.8, 11], [111, 1, 30]]
            LoadingBlock {
                required property var modelData
                objectName: "skeleton_bar"
                x: 6
                y: modelData[0]
                width: tile.inner_width * modelData[1]
                height: modelData[2]
                radius: 8
            }
        }
    }
}
