import QtQuick
import Pivomark

// A picture of a message, from the program's picture store (never loaded
// from the network here), as wide as the bubble allows, its aspect kept.
Image {
    property string address: ""
    objectName: "message_image"
    source: address === "" ? "" : "image://picture/" + encodeURIComponent(address)
    fillMode: Image.PreserveAspectFit
    horizontalAlignment: Theme.rtl ? Image.AlignRight : Image.AlignLeft
    height: status === Image.Ready && implicitWidth > 0 ? Math.min(implicitHeight * width / implicitWidth, implicitHeight, 360) : 0
    cache: false
    asynchronous: false
    smooth: true
}
