import QtQuick
import Pivomark

// What a window layer shows until its own screen is built: the layer's
// heading on a card, over a dimmed window for the modal ones.
Item {
    id: stand_in
    property string title: ""
    property bool dim: true

    Rectangle {
        anchors.fill: parent
        visible: stand_in.dim
        color: Theme.scrim
    }
    // Pointer input stays with the layer, as it would with its real content.
    MouseArea {
        anchors.fill: parent
        enabled: stand_in.dim
        hoverEnabled: enabled
    }
    Rectangle {
        objectName: "stand_in_card"
        anchors.centerIn: parent
        width: Math.min(460, parent.width - 48)
        height: heading.implicitHeight + 48
        radius: Theme.radius_lg
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        TextLabel {
            id: heading
            x: 24
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            text: stand_in.title
            px: Theme.type_md
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
