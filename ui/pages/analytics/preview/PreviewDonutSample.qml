import QtQuick
import Pivomark

// The sample body of a share breakdown: a faint indigo ring, 104 px across,
// and 14 px beside it a legend of four coloured squares, each followed by a
// grey bar to the right end, centred in the body's height. No text, no
// number. It asks for the ring, the gap and a legend square with its gap
// (136 px) at least, and is 104 px high.
Item {
    id: sample
    readonly property real minimum_width: 104 + 14 + 10 + 8
    readonly property real preferred_width: minimum_width
    implicitWidth: preferred_width
    implicitHeight: 104

    Rectangle {
        objectName: "donut_ring"
        width: 104
        height: 104
        radius: 52
        color: "transparent"
        border.width: 18
        border.color: "#384F46E5"
    }
    Column {
        objectName: "donut_legend"
        x: 118
        y: (sample.height - implicitHeight) / 2
        width: Math.max(0, sample.width - 118)
        spacing: 10
        Repeater {
            // The four legend colours at 35 % opacity.
            model: ["#594F46E5", "#5910B981", "#59F59E0B", "#590EA5E9"]
            Item {
                objectName: "donut_legend_row"
                width: parent.width
                height: 10
                Rectangle {
                    width: 10
                    height: 10
                    radius: 3
                    color: modelData
                }
                Rectangle {
                    x: 18
                    y: 1
                    width: Math.max(0, parent.width - 18)
                    height: 8
                    radius: 4
                    color: Theme.surface_muted
                }
            }
        }
    }
}
