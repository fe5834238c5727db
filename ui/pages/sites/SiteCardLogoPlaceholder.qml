import QtQuick
import Pivomark

// What a site card's image area shows while no screenshot of the site is
// held: the product logo in a square of min(0.45 × frame height, 64) px,
// centred in the area, with no background of its own and no role for a
// screen reader.
Item {
    id: placeholder
    property real frame_height: 0
    property real bar_height: 0
    readonly property real side: Math.min(0.45 * frame_height, 64)
    Image {
        objectName: "card_logo_picture"
        x: Math.max(placeholder.width - placeholder.side, 0) / 2
        y: (placeholder.frame_height - placeholder.bar_height - placeholder.side) / 2
        width: placeholder.side
        height: placeholder.side
        sourceSize: Qt.size(195, 195)
        source: Icons.app_logo
        Accessible.ignored: true
    }
}
