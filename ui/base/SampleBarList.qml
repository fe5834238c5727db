import QtQuick
import Pivomark

// The stand-in bars of a card that has no data to show yet: always the same
// five rows, shorter and shorter, 12 px apart, whatever the screen holds.
Column {
    id: list
    property color color: "#4F46E5"
    property real row_height: 10
    spacing: 12

    Repeater {
        model: [0.92, 0.74, 0.58, 0.44, 0.30]
        Rectangle {
            objectName: "sample_bar"
            width: list.width * modelData
            height: list.row_height
            radius: height / 2
            color: list.color
            opacity: 0.25
        }
    }
}
