import QtQuick
import Pivomark

// The toolbar's "Temps réel" pill: a green dot and the label on a soft
// green ground, 26 px high and 44 px wider than its label, at the start of
// the place it fills, centred vertically. Nothing in it moves.
Item {
    id: badge
    readonly property real label_width: Math.ceil(label.implicitWidth)

    implicitWidth: label_width + 44
    implicitHeight: 26

    Rectangle {
        objectName: "live_badge_pill"
        y: (badge.height - height) / 2
        width: badge.label_width + 44
        height: 26
        radius: 13
        color: Theme.success_soft
        Rectangle {
            objectName: "live_badge_dot"
            x: 10
            y: 9
            width: 8
            height: 8
            radius: 4
            color: Theme.success
        }
        TextLabel {
            id: label
            objectName: "live_badge_label"
            x: 24
            width: badge.label_width
            height: 26
            text: Tr.t("Temps réel")
            px: 12
            font.weight: Font.Bold
            color: Theme.success_text
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
        }
    }
}
