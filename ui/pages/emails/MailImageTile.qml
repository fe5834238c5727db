import QtQuick
import Pivomark

// One picture of the open e-mail, from the program's picture store (never
// loaded from the network here): at most 520 px wide and never wider than
// the page allows, its aspect kept; on a white rounded backdrop, 8 px round
// it, while the dark theme is chosen, where a picture drawn for a white page
// would be lost.
Rectangle {
    id: holder
    property string address: ""
    property real limit: 520
    readonly property real padding: Theme.dark_mode ? 16 : 0
    readonly property real display_width: Math.min(picture.implicitWidth, limit)
    readonly property real picture_height: picture.implicitHeight * display_width / Math.max(picture.implicitWidth, 1)
    width: display_width + padding
    height: picture_height + padding
    radius: Theme.dark_mode ? 8 : 0
    color: Theme.dark_mode ? Theme.white : "transparent"

    Image {
        id: picture
        objectName: "mail_body_image"
        x: (holder.width - holder.display_width) / 2
        y: (holder.height - holder.picture_height) / 2
        width: holder.display_width
        height: holder.picture_height
        source: holder.address === "" ? "" : "image://picture/" + encodeURIComponent(holder.address)
        cache: false
        smooth: true
        Accessible.role: Accessible.Graphic
    }
}
