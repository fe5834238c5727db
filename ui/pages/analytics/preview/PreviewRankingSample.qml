import QtQuick
import Pivomark

// The sample body of a ranked list: the five sample rows, each a grey label
// place, a track whose `accent` fill shrinks from row to row and a grey
// value place; 14 px rows 12 px apart. No text, no number. It asks for the
// two grey places and their gaps (116 px) at least.
SampleBarList {
    id: sample
    property color accent: Theme.primary
    readonly property real minimum_width: 70 + 10 + 10 + 26
    readonly property real preferred_width: minimum_width
    implicitWidth: preferred_width
    row_height: 14
    row: Item {
        id: line
        objectName: "ranking_row"
        readonly property real track_width: Math.max(0, sample.width - 116)
        width: sample.width
        height: 14
        Rectangle {
            y: 3
            width: 70
            height: 8
            radius: 4
            color: Theme.surface_muted
        }
        Rectangle {
            objectName: "ranking_track"
            x: 80
            width: line.track_width
            height: 14
            radius: 4
            color: Theme.surface_muted
            Rectangle {
                objectName: "ranking_fill"
                width: line.track_width * line.parent.fraction
                height: 14
                radius: 4
                color: Qt.rgba(sample.accent.r, sample.accent.g, sample.accent.b, 0.28)
            }
        }
        Rectangle {
            x: line.width - 26
            y: 3
            width: 26
            height: 8
            radius: 4
            color: Theme.surface_muted
        }
    }
}
