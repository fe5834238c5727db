import QtQuick
import QtQuick.Layouts
import Pivomark

// The busy indicator: the open circle turning clockwise once every 900 ms.
// The angle comes from the shared animation clock, so every spinner on
// screen turns in step. It is taken within one turn: the rotation is built
// in single precision, where an angle growing with the clock would lose its
// fraction after a day or so and the spinner would turn in jumps. A screen
// reader meets it as a picture, unless `announced` is false (a drawing's
// decoration). It is 18 × 18 unless set; in a layout its size is given as
// its preferred one, and held there as its least and largest size.
Item {
    id: spinner
    property color color: Theme.primary
    property bool announced: true
    readonly property real angle: (AnimationClock.elapsed_ms % 900) / 900 * 360
    implicitWidth: 18
    implicitHeight: 18
    Layout.preferredWidth: implicitWidth
    Layout.preferredHeight: implicitHeight
    Layout.minimumWidth: Layout.preferredWidth
    Layout.maximumWidth: Layout.preferredWidth
    Layout.minimumHeight: Layout.preferredHeight
    Layout.maximumHeight: Layout.preferredHeight

    Icon {
        anchors.fill: parent
        source: Icons.loader_circle
        color: spinner.color
        announced: spinner.announced
        transform: Rotation {
            origin.x: spinner.width / 2
            origin.y: spinner.height / 2
            angle: spinner.angle
        }
    }
}
