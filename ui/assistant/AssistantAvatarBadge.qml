import QtQuick
import Pivomark

// The assistant's picture: its two sparkles in a white disc with a light
// indigo border, the same in both themes and never tinted. Disc and
// sparkles scale together with the badge (28 px by default, the sparkles
// 19.04 px at 4.48 px in).
Rectangle {
    id: badge
    objectName: "assistant_avatar"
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
        width: badge.width * 0.68
        height: badge.height * 0.68
        sourceSize: Qt.size(width * 2, height * 2)
        source: Icons.ai_sparkle
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
