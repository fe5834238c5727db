import QtQuick
import Pivomark

// The assistant's picture: its two sparkles in a white rounded frame with a
// light border, the same in both themes and never tinted. Frame and
// sparkles scale together with the badge (28 px by default).
Rectangle {
    id: badge
    objectName: "assistant_avatar"
    width: 28
    height: 28
    radius: width * 8 / 28
    color: Theme.white
    border.width: 1
    border.color: "#E7EAF1"
    Accessible.role: Accessible.Graphic

    Image {
        x: badge.width / 14
        y: badge.height / 14
        width: badge.width * 12 / 14
        height: badge.height * 12 / 14
        sourceSize: Qt.size(width * 2, height * 2)
        source: Icons.ai_sparkle
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
