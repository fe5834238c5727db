import QtQuick
import QtQuick.Layouts
import Pivomark

// One selling point on the welcome panel's gradient: a 40 px icon tile, then
// a bold title and a short explanation centred against it. All white, so it
// does not depend on the theme; the tile stays on the left in every language.
// The row is never narrower than the tile, the gap and the wider of the
// title (which never wraps) and the explanation's longest unbreakable piece.
Item {
    id: feature
    property string icon: ""
    property string title: ""
    property string text: ""

    readonly property real column_width: Math.max(0, width - 54)
    implicitWidth: 54 + Math.max(heading.implicitWidth, explanation.implicitWidth)
    implicitHeight: Math.max(40, heading.implicitHeight + (explanation.visible ? 3 + explanation.height : 0))
    Layout.minimumWidth: 54 + Math.max(heading.implicitWidth, longest_piece.implicitWidth)
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    Rectangle {
        objectName: "feature_tile"
        width: 40
        height: 40
        radius: 12
        color: "#1FFFFFFF"
        Icon {
            x: 10
            y: 10
            width: 20
            height: 20
            source: feature.icon
            color: Theme.white
        }
    }
    Column {
        objectName: "feature_texts"
        x: 54
        width: feature.column_width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        TextLabel {
            id: heading
            width: parent.width
            text: feature.title
            px: 14.5
            font.weight: Font.Bold
            color: Theme.white
            horizontalAlignment: Theme.align_start
        }
        // Without an explanation the title stands alone, centred against the tile.
        TextLabel {
            id: explanation
            visible: feature.text !== ""
            width: parent.width
            text: feature.text
            px: 12.5
            color: "#C0FFFFFF"
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
    // Measures only: the explanation's longest piece on one line.
    TextLabel {
        id: longest_piece
        visible: false
        text: Graphemes.longest_unbreakable(feature.text)
        px: explanation.px
    }
}
