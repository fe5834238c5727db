import QtQuick
import Pivomark

// The amber notice of the tool pages (why a ping or a sitemap cannot start
// now): the warning triangle at the top of a 14 px margin, the message
// wrapping beside it, 10 px away. The box hugs its text: max(18, text
// height) + 14 above and below.
Rectangle {
    id: banner
    property string text: ""

    implicitHeight: Math.max(18, Math.ceil(message.implicitHeight)) + 28
    radius: 12
    color: Theme.warning_soft
    border.width: 1
    border.color: "#44F59E0B"

    Icon {
        objectName: "banner_icon"
        x: 14
        y: 14
        width: 18
        height: 18
        source: Icons.triangle_alert
        color: Theme.warning_text
    }
    TextLabel {
        id: message
        objectName: "banner_text"
        x: 14 + 18 + 10
        y: 14
        width: Math.max(0, banner.width - x - 14)
        text: banner.text
        px: 13
        color: Theme.warning_text
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
