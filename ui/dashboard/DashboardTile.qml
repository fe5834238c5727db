import QtQuick
import QtQuick.Layouts
import Pivomark

// One step of the guided tour: the gradient badge with the feature's icon,
// "<number>. <title>" beside it, the arrow, and the description under it;
// the card and its border glide to their hover colours over 120 ms. The
// row gives the tile its width, no less than its title's longest word
// beside the badge and the arrow; a title longer than its room goes on to
// more lines rather than lose its end, and the description wraps onto
// more lines. The tile is 92 px high: a third line runs into the bottom
// padding, and a description that would pass the tile's edge (where the
// next row would cover it) makes the tile as tall as its text.
Rectangle {
    id: tile
    property int number: 0
    property string title: ""
    property string subtitle: ""
    property string icon: ""
    readonly property bool hovered: touch.containsMouse
    signal clicked()
    readonly property real min_width: 24 + 28 + 8 + Math.ceil(title_word.advanceWidth) + 8 + 14
    // Its natural width: the badge, the whole title line and the arrow, or
    // the description on one line when that is wider, within the paddings.
    implicitWidth: 24 + Math.max(28 + 8 + Math.ceil(title_line.advanceWidth) + 8 + 14,
                                 Math.ceil(description_line.advanceWidth))
    // The height its description needs to end inside the tile, 92 at least;
    // the row reads it to size all its tiles alike.
    readonly property real content_height: Math.max(92, description.y + description.implicitHeight)
    implicitHeight: 92
    radius: 12
    color: hovered ? Theme.surface_subtle : Theme.surface_raised
    border.width: 1
    // The hovered border follows the user's dark choice itself.
    border.color: hovered ? (Theme.dark_mode ? "#6366F1" : "#A5B4FC") : Theme.border
    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
    Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }

    TextMetrics { id: title_word; font: title_text.font; text: Graphemes.longest_unbreakable(title_text.text) }
    TextMetrics { id: title_line; font: title_text.font; text: title_text.text }
    TextMetrics { id: description_line; font: description.font; text: description.text }
    MouseArea {
        id: touch
        objectName: "tile_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
    RowLayout {
        id: head
        x: 12
        y: 12
        width: tile.width - 24
        // 28 px, or the title's lines.
        height: Math.max(28, title_text.implicitHeight)
        spacing: 8
        // The badge and the arrow keep their sizes; the title gives way.
        RoundedBox {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 28
            Layout.minimumWidth: 28
            Layout.maximumWidth: 28
            Layout.preferredHeight: 28
            radius: 8
            gradient: Theme.brand_gradient
            Icon { x: 6.5; y: 6.5; width: 15; height: 15; source: tile.icon; color: Theme.white }
        }
        TextLabel {
            id: title_text
            objectName: "tile_title"
            Layout.fillWidth: true
            // The whole height of the row, its lines centred in it.
            Layout.fillHeight: true
            Layout.preferredWidth: 0
            text: tile.number + ". " + tile.title
            px: 13
            font.weight: Font.Bold
            color: Theme.text_primary
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        Icon {
            objectName: "tile_arrow"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            source: Icons.arrow_up_right
            color: tile.hovered ? Theme.primary : Theme.text_tertiary
        }
    }
    TextLabel {
        id: description
        objectName: "tile_subtitle"
        x: 12
        y: 12 + head.height + 6
        width: tile.width - 24
        height: Math.max(tile.height - 12 - y, implicitHeight)
        text: tile.subtitle
        px: 11.5
        color: Theme.text_secondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
