import QtQuick
import Pivomark

// The assistant's picture: two sparkles in the brand gradient in a white
// rounded frame, shown as it is (never tinted).
Image {
    objectName: "assistant_avatar"
    width: 28
    height: 28
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    source: "qrc:/Pivomark/assets/logos/brand/assistant-avatar.svg"
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.role: Accessible.Graphic
}
