import QtQuick
import Pivomark

// The lock badge laid over the dimmed body of every sample card: a round
// padlock badge and, 6 px under it, a pill saying what unlocks the card,
// both centred in the rectangle the card gives, 64 px high of its own. The
// pill is as wide as its message plus 20 px, at most the badge's width less
// 16 px; a message that no longer fits ends with "…". Purely decorative: it
// takes no input.
Item {
    id: badge
    objectName: "locked_block"
    implicitHeight: 64
    readonly property real circle_y: (height - 64) / 2

    Shadow {
        target: circle
        radius: 17
        offset_y: 2
        blur: 8
        color: Theme.shadow
    }
    Rectangle {
        id: circle
        objectName: "locked_circle"
        x: Math.max(badge.width - 34, 0) / 2
        y: badge.circle_y
        width: 34
        height: 34
        radius: 17
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
        Icon {
            objectName: "locked_padlock"
            x: 9.5
            y: 9.5
            width: 15
            height: 15
            source: Icons.lock
            color: Theme.primary_text
        }
    }
    Rectangle {
        id: pill
        objectName: "locked_pill"
        width: Math.min(message.implicitWidth + 20, badge.width - 16)
        x: Math.max(badge.width - width, 0) / 2
        y: badge.circle_y + 40
        height: 24
        radius: 12
        color: Theme.surface_raised
        border.width: 1
        border.color: Theme.border
        TextLabel {
            id: message
            objectName: "locked_message"
            x: 8
            width: pill.width - 16
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("Installez le script pour débloquer")
            px: 12
            font.weight: Font.DemiBold
            color: Theme.text_secondary
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
