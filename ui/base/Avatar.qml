import QtQuick
import Pivomark

// A round avatar showing a person's initials in white on the brand gradient.
Item {
    id: avatar
    property real size: 36
    property string text: ""
    implicitWidth: size
    implicitHeight: size

    RoundedBox {
        width: avatar.size
        height: avatar.size
        radius: avatar.size * 0.5
        gradient: Theme.brand_gradient
    }
    TextLabel {
        objectName: "avatar_initials"
        x: (avatar.size - width) * 0.5
        y: (avatar.size - height) * 0.5
        text: avatar.text
        px: avatar.size * 0.38
        font.weight: Font.Bold
        color: Theme.white
        horizontalAlignment: Theme.align_start
    }
}
