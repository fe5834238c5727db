import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pivomark

// A ring chart with a figure in its hole: a muted track, one arc per row of
// `segments` {path, color} (SVG path data in a 100 × 100 box, later rows
// over earlier ones), the value (26 px below five characters, else 21 px)
// and its caption. The whole drawing scales with the widget's size and is
// cut at the widget's edges; the widget asks for at least the room of its
// two texts.
Item {
    id: donut
    property var segments: []
    property string center_value: ""
    property string center_label: ""
    width: 156
    height: 156
    Layout.minimumWidth: Math.ceil(Math.max(value_text.implicitWidth, caption_text.implicitWidth))
    Layout.minimumHeight: Math.ceil(value_text.implicitHeight + caption_text.implicitHeight)

    Shape {
        objectName: "donut_track"
        anchors.fill: parent
        clip: true
        ShapePath {
            fillRule: ShapePath.OddEvenFill
            fillColor: Theme.surface_muted
            strokeWidth: -1
            scale: Qt.size(donut.width / 100, donut.height / 100)
            PathSvg { path: "M 50 4 A 46 46 0 1 1 49.99 4 Z M 50 22 A 28 28 0 1 0 50.01 22 Z" }
        }
    }
    Repeater {
        objectName: "donut_arcs"
        model: donut.segments
        Shape {
            id: arc
            objectName: "donut_arc"
            required property var model
            readonly property var row: model.modelData !== undefined ? model.modelData : model
            anchors.fill: parent
            clip: true
            ShapePath {
                fillColor: arc.row.color
                strokeWidth: -1
                scale: Qt.size(donut.width / 100, donut.height / 100)
                PathSvg { path: arc.row.path }
            }
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: donut.width
        TextLabel {
            id: value_text
            objectName: "donut_value"
            width: donut.width
            text: donut.center_value
            px: Graphemes.count(donut.center_value) < 5 ? 26 : 21
            font.weight: Font.Bold
            color: Theme.text_primary
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: caption_text
            objectName: "donut_caption"
            width: donut.width
            text: donut.center_label
            px: 11
            color: Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
