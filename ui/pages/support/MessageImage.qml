import QtQuick
import Pivomark

// A picture of a message, from the program's picture store (never loaded
// from the network here): scaled down to the room the bubble gives it, at
// most 420 px wide and never enlarged, its aspect kept whatever its height.
// In the dark theme it sits on a white plate with an 8 px margin, so that a
// picture drawn for a light page stays readable.
Rectangle {
    id: plate
    property string address: ""
    property real room: 0
    readonly property real margin: Theme.dark ? 16 : 0
    readonly property real shown_width: Math.max(0, Math.min(room, 420, picture.implicitWidth))
    readonly property real shown_height: shown_width * picture.implicitHeight / Math.max(picture.implicitWidth, 1)
    width: shown_width + margin
    height: shown_height + margin
    radius: Theme.dark ? 8 : 0
    color: Theme.dark ? Theme.white : "transparent"

    Image {
        id: picture
        objectName: "message_image"
        x: (plate.width - width) / 2
        y: (plate.height - height) / 2
        width: plate.shown_width
        height: plate.shown_height
        source: plate.address === "" ? "" : "image://picture/" + encodeURIComponent(plate.address)
        fillMode: Image.PreserveAspectFit
        cache: false
        asynchronous: false
        smooth: true
        Accessible.role: Accessible.Graphic
    }
}
