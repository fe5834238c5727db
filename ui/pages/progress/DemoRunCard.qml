import QtQuick
import Pivomark

// Under the finish card of a discovery-mode job: the gradient notice that
// the job ran on sample data and is complete. The page's colour in the
// corners keeps the disc inside the rounded outline.
Item {
    id: card
    implicitHeight: 76

    RoundedBox {
        anchors.fill: parent
        radius: 14
        gradient: Theme.brand_gradient
        clip: true
        Rectangle {
            x: card.width - 150
            y: -70
            width: 260
            height: 260
            radius: 130
            color: "#14FFFFFF"
        }
        Rectangle {
            id: icon_frame
            x: 18
            y: (card.height - 44) / 2
            width: 44
            height: 44
            radius: 12
            color: "#26FFFFFF"
            Icon {
                x: 11
                y: 11
                width: 22
                height: 22
                source: Icons.sparkles
                color: Theme.white
            }
        }
        TextLabel {
            objectName: "demo_run_title"
            x: icon_frame.x + icon_frame.width + 14
            width: card.width - x - 18
            height: card.height
            text: Tr.t("Traitement d'exemple terminé.")
            px: 15
            font.weight: Font.Bold
            color: Theme.white
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    FrameCorners { radius: 14; color: Theme.bg_app }
}
