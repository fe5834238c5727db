import QtQuick
import QtQuick.Layouts
import Pivomark

// One step of the guided tour: the gradient badge with the feature's icon,
// "<number>. <title>" on one line, the arrow, and the description under it;
// the card and its border glide to their hover colours over 120 ms. The
// tile asks its row for its content's one-line width; given less, the
// title elides and the description wraps onto more lines. The tile is
// 92 px high: a third line runs into the bottom padding, and a description
// that would pass the tile's edge (where the next row would cover it)
// makes the tile as tall as its text.
Rectangle {
    id: tile
    property int number: 0
    property string title: ""
    property string subtitle: ""
    property string icon: ""
    readonly property bool hovered: touch.containsMouse
    signal clicked()
    // The width the tile asks of its row: its title on one line beside the
    // badge and the arrow, or its description on one line, whichever is wider.
    implicitWidth: 24 + Math.max(28 + 8 + Math.ceil(title_text.implicitWidth) + 8 + 14,
                                 Math.ceil(description.implicitWidth))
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

    MouseArea {
        id: touch
        objectName: "tile_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
    TextMetrics { id: ellipsis; font: title_text.font; text: "…" }
    RowLayout {
        id: head
        x: 12
        y: 12
        width: tile.width - 24
        height: 28
        spacing: 8
        // The badge and the arrow keep their sizes; the title gives way.
        RoundedBox {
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
            // The whole height of the row, its line centred in it; in a
            // tile too narrow for it the title keeps room for its "…".
            Layout.fillHeight: true
            Layout.minimumWidth: Math.min(implicitWidth, Math.ceil(ellipsis.advanceWidth))
            text: tile.number + ". " + tile.title
            px: 13
            font.weight: Font.Bold
            color: Theme.text_primary
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
        Icon {
            objectName: "tile_arrow"
            Layout.preferredWidth: 14
            Layout.minimumWidth: 14
            Layout.maximumWidth: 14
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
