import QtQuick
import QtQuick.Layouts
import Pivomark

// One 38 px link of a links block: the link icon and the anchor text (cut
// with "…"); the row lights up under the pointer and a click opens the
// row's address.
Rectangle {
    id: line
    objectName: "seo_link_row"
    // A SeoRow: label (the anchor text) and note (the address).
    property var row: ({})
    // The icon and its gaps (40 px), then the text, which gives way down to
    // "…" (or its whole text when shorter).
    implicitWidth: SeoRowSizes.link_natural(link_text.implicitWidth)
    Layout.minimumWidth: SeoRowSizes.link_least(link_text.implicitWidth, dots.advanceWidth)
    Layout.preferredWidth: implicitWidth
    height: 38
    radius: 8
    // The hover background comes and goes at once.
    color: touch.containsMouse ? Theme.surface_subtle : "transparent"

    // The artwork as it is drawn, untinted: its strokes stay black in both
    // themes.
    Image {
        objectName: "seo_link_icon"
        x: 8
        y: 12
        width: 14
        height: 14
        fillMode: Image.PreserveAspectFit
        smooth: true
        sourceSize: Qt.size(Math.ceil(14 * Screen.devicePixelRatio), Math.ceil(14 * Screen.devicePixelRatio))
        source: Icons.external_link
        Accessible.role: Accessible.Graphic
    }
    TextLabel {
        id: link_text
        objectName: "seo_link_text"
        x: 32
        width: Math.max(0, line.width - 40)
        height: line.height
        text: line.row.label || ""
        px: 13
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    TextMetrics { id: dots; font: link_text.font; text: "…" }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: UiState.open_url(line.row.note || "")
    }
}
