import QtQuick
import Pivomark

// The assistant's picture: its two sparkles in a white disc with a light
// indigo border, the same in both themes and never tinted. Disc and
// sparkles scale together with the badge (28 px by default, the sparkles
// 19.04 px at 4.48 px in). The picture keeps its own proportions: its
// height follows `picture_width` by its natural size, and a picture that
// did not load takes no room.
Rectangle {
    id: badge
    objectName: "assistant_avatar"
    property url source: Icons.ai_sparkle
    property real picture_width: width * 0.68
    // The picture's natural size in whole pixels; 0 until it has loaded.
    readonly property real natural_width: natural.implicitWidth > 0 && natural.implicitHeight > 0
                                          ? natural.implicitWidth : 0
    readonly property real aspect_height: natural_width > 0
                                          ? Math.fround(natural.implicitHeight * picture_width / natural_width) : 0
    width: 28
    height: 28
    radius: width / 2
    color: Theme.white
    border.width: 1
    border.color: "#E0E7FF"

    // Read at the picture's own size, never drawn.
    Image {
        id: natural
        visible: false
        source: badge.source
    }
    Image {
        objectName: "assistant_avatar_picture"
        x: badge.width * 0.16
        y: badge.height * 0.16
        width: badge.picture_width
        height: badge.aspect_height
        sourceSize: Qt.size(width * 2, height * 2)
        source: badge.source
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
