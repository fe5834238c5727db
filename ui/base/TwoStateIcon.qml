import QtQuick
import Pivomark

// A small square control that shows one of two icons (sun or moon, open or
// closed panel), drawn 9 px in from every side.
Item {
    id: control
    property bool on: false
    property string on_source: ""
    property string off_source: ""
    property color color: Theme.text_secondary
    implicitWidth: 36
    implicitHeight: 36

    Icon {
        x: 9
        y: 9
        width: control.width - 18
        height: control.height - 18
        source: control.on ? control.on_source : control.off_source
        color: control.color
    }
}
