import QtQuick
import QtQuick.Layouts
import Pivomark

// The gradient notice card: a light disc, an icon in its frame and the
// `title` on one line, never shortened; as tall as its icon frame or its
// title, 16 px above and below, and never narrower than its title. The
// page's colour in the corners keeps the disc inside the rounded outline.
Item {
    id: card
    property string title: ""
    implicitHeight: Math.max(icon_frame.height, title_label.implicitHeight) + 32
    Layout.minimumWidth: title_label.x + Math.ceil(title_label.implicitWidth) + 18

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
            id: title_label
            objectName: "demo_run_title"
            x: icon_frame.x + icon_frame.width + 14
            width: card.width - x - 18
            height: card.height
            text: card.title
            px: 15
            font.weight: Font.Bold
            color: Theme.white
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
    FrameCorners { radius: 14; color: Theme.bg_app }
}
