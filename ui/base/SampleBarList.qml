import QtQuick
import Pivomark

// The stand-in rows of a card that has no data to show yet: always the same
// five rows, shorter and shorter, 12 px apart, whatever the screen holds.
// `row` draws one row from its loader's `fraction` (the row's share, 0.92
// down to 0.30); by default a bar as long as that share of the width. It is
// as high as its rows; its width is the one its user gives or asks for.
Item {
    id: list
    property color color: "#4F46E5"
    property real row_height: 10
    property Component row: plain_bar
    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        width: list.width
        spacing: 12
        Repeater {
            model: [0.92, 0.74, 0.58, 0.44, 0.30]
            Loader {
                readonly property real fraction: modelData
                width: list.width
                sourceComponent: list.row
            }
        }
    }
    Component {
        id: plain_bar
        Rectangle {
            objectName: "sample_bar"
            width: list.width * parent.fraction
            height: list.row_height
            radius: height / 2
            color: list.color
            opacity: 0.25
        }
    }
}
