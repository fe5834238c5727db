import QtQuick
import QtQuick.Layouts
import Pivomark

// The blue-to-indigo banner that opens the help pages, its shadow in its
// own colour: a soft glow near the upper right corner, a pill badge with an
// icon, a large title and a subtitle, all centred; a page adds its own
// items under them. Element names start with `name` ("help_badge",
// "help_title"...). Its least width holds the badge on its one line and the
// longest word of the title and of the subtitle, with the 34 px paddings.
Item {
    id: banner
    property string name: ""
    property real text_width: width - 2 * 34
    property string badge_icon: ""
    property string badge_text: ""
    property string title: ""
    property string subtitle: ""
    default property alias extra: banner_column.data
    // The badge's whole width on one line; a page keeps its column at
    // least this wide.
    readonly property real badge_width: 14 + 15 + 8 + badge_label.implicitWidth + 16

    // What the page's own rows under the texts ask for across: the least
    // width of the ones that keep one line, and the natural width of all.
    property real rows_min_width: 0
    property real rows_natural_width: 0

    objectName: name + "_banner"
    height: banner_column.implicitHeight + 34 + 30
    Layout.minimumWidth: 68 + Math.max(14 + 15 + 8 + Math.ceil(badge_label.implicitWidth) + 16,
                                       Math.ceil(title_word.implicitWidth), Math.ceil(subtitle_word.implicitWidth),
                                       rows_min_width)
    // Across, the card asks for its widest line unwrapped, and never less
    // than its least width.
    implicitWidth: Math.max(Layout.minimumWidth, 68 + Math.max(badge_width, title_label.implicitWidth,
                                                               subtitle_label.implicitWidth, rows_natural_width))

    // The card's own colour, a quarter opaque, spread under it.
    Shadow {
        target: face
        radius: Theme.radius_xl
        offset_y: 12
        blur: 30
        color: "#404B47C2"
    }
    RoundedBox {
        id: face
        anchors.fill: parent
        radius: Theme.radius_xl
        gradient: ({ angle: 135, stops: [[0, "#4B76D8"], [1, "#4B47C2"]] })
    }
    // A white light fading out from the centre of a tall rounded patch that
    // hangs over the banner's top and right edges: 19 % at the middle, none
    // from 70 % of the way to the patch's corners; it shows only within the
    // banner's rounded outline.
    Item {
        id: glow
        objectName: banner.name + "_banner_glow"
        x: banner.width * 0.62
        y: -banner.height * 0.6
        width: banner.width * 0.6
        height: banner.height * 1.6
        readonly property real radius: banner.height * 0.8
    }
    RoundedLight {
        width: banner.width
        height: banner.height
        radius: Theme.radius_xl
        center_x: glow.x + glow.width / 2
        center_y: glow.y + glow.height / 2
        reach: Math.sqrt(glow.width * glow.width + glow.height * glow.height) / 2
        color: "#30FFFFFF"
        hold: 0
        fade_end: 0.7
    }
    Item {
        anchors.fill: parent
        clip: true

        Column {
            id: banner_column
            x: 34
            y: 34
            width: banner.text_width
            spacing: 12

            // The pill: 14 px before its icon, 8 px to the text, 16 px after
            // it; never wider than the column.
            Rectangle {
                id: badge
                objectName: banner.name + "_badge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, banner.badge_width)
                height: 32
                radius: 14
                color: "#2EFFFFFF"
                border.width: 1
                border.color: "#4DFFFFFF"
                Icon {
                    x: 14
                    y: 8.5
                    width: 15
                    height: 15
                    source: banner.badge_icon
                    color: Theme.white
                }
                TextLabel {
                    id: badge_label
                    objectName: banner.name + "_badge_text"
                    x: 14 + 15 + 8
                    width: Math.max(0, badge.width - x - 16)
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                    text: banner.badge_text
                    px: Theme.type_sm
                    font.weight: Font.Bold
                    color: Theme.white
                }
            }
            TextLabel {
                id: title_label
                objectName: banner.name + "_title"
                width: parent.width
                text: banner.title
                px: 30
                font.weight: Font.ExtraBold
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            TextLabel {
                id: subtitle_label
                objectName: banner.name + "_subtitle"
                width: parent.width
                text: banner.subtitle
                px: 14.5
                color: "#E6FFFFFF"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
    Text { id: title_word; visible: false; textFormat: Text.PlainText; font: title_label.font; text: Graphemes.longest_unbreakable(banner.title) }
    Text { id: subtitle_word; visible: false; textFormat: Text.PlainText; font: subtitle_label.font; text: Graphemes.longest_unbreakable(banner.subtitle) }
}
