import QtQuick
import QtQuick.Layouts
import Pivomark

// The head of a help section or of a release-notes section: a 50 px
// gradient badge whose colours follow `tone` (0 grey, 1 purple, 2 green,
// 3 coral, any other blue), then the title over its subtitle, the pair
// centred against the badge; 14 px above, 20 px below.
Item {
    id: header
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property int tone: 0
    readonly property var tones: [["#2D3436", "#636E72"], ["#6C5CE7", "#A55EEA"], ["#00B894", "#55EFC4"],
                                  ["#E17055", "#FAB1A0"]]
    readonly property var tone_colours: tone >= 0 && tone < tones.length ? tones[tone] : ["#0984E3", "#74B9FF"]
    implicitHeight: Math.max(50, texts.implicitHeight) + 34
    // Natural width: the longer of the two lines unwrapped, beside the badge.
    implicitWidth: Math.max(title_label.implicitWidth, subtitle_label.implicitWidth) + 94
    // Least width: the wrapping texts can narrow to nothing beside the badge.
    Layout.minimumWidth: 94

    Shadow {
        target: badge
        radius: 13
        offset_y: 6
        blur: 14
        color: "#26000000"
    }
    RoundedBox {
        id: badge
        objectName: "help_header_badge"
        x: 16
        y: 14
        width: 50
        height: 50
        radius: 13
        gradient: ({ angle: 135, stops: [[0, header.tone_colours[0]], [1, header.tone_colours[1]]] })
        // The artwork as drawn, in its own colours, not tinted.
        Image {
            objectName: "help_header_icon"
            x: 13
            y: 13
            width: 24
            height: 24
            fillMode: Image.PreserveAspectFit
            smooth: true
            sourceSize: Qt.size(Math.ceil(24 * Screen.devicePixelRatio), Math.ceil(24 * Screen.devicePixelRatio))
            source: Icons.icon_by_name(header.icon)
            Accessible.role: Accessible.Graphic
        }
    }
    Column {
        id: texts
        x: 16 + 50 + 12
        y: 14 + (header.height - 34 - height) / 2
        width: header.width - 94
        spacing: 3
        TextLabel {
            id: title_label
            objectName: "help_header_title"
            width: parent.width
            text: header.title
            px: 19
            font.weight: Font.ExtraBold
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        TextLabel {
            id: subtitle_label
            objectName: "help_header_subtitle"
            width: parent.width
            text: header.subtitle
            px: 13.5
            color: Theme.text_secondary
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
    }
}
