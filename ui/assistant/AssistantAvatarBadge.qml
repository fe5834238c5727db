import QtQuick
import Pivomark

// The assistant's picture: its two sparkles in a white disc with a light
// indigo border, the same in both themes and never tinted. Disc and
// sparkles scale together with the badge (28 px by default, the sparkles
// in a 19.04 px square at 4.48 px in, whatever the picture's own size).
Rectangle {
    id: badge
    objectName: "assistant_avatar"
    property url source: Icons.ai_sparkle
    readonly property real picture_size: width * 0.68
    width: 28
    height: 28
    radius: width / 2
    color: Theme.white
    border.width: 1
    border.color: "#E0E7FF"

    Image {
        objectName: "assistant_avatar_picture"
        x: badge.width * 0.16
        y: badge.height * 0.16
        width: badge.picture_size
        height: badge.picture_size
        sourceSize: Qt.size(width * 2, height * 2)
        source: badge.source
        smooth: true
    }
}
