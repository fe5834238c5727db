import QtQuick
import Pivomark

// The brand at the top of the side menu, in a 44 px row: the brand's
// wordmark while the menu is expanded, the rocket mark alone while it is
// collapsed; a brand without a wordmark of its own shows the mark, then its
// name above its web suffix.
Item {
    id: header
    readonly property bool collapsed: UiState.sidebar_collapsed
    readonly property string brand: UiState.brand_short_name
    readonly property bool known_brand: brand === "Pivomark" || brand === "Quillstone"

    implicitHeight: 44

    Loader {
        id: mark
        objectName: "header_mark"
        active: header.collapsed || !header.known_brand
        visible: active
        x: header.collapsed ? (header.width - 36) / 2 : 0
        y: 4
        sourceComponent: Rectangle {
            width: 36
            height: 36
            radius: 10
            color: Theme.white
            border.width: 1
            border.color: Theme.border
            // The rocket mark of the brand.
            Icon {
                x: 5
                y: 5
                width: 26
                height: 26
                source: Icons.rocket
                color: Theme.primary
            }
        }
    }
    Loader {
        objectName: "header_name"
        active: !header.collapsed && !header.known_brand
        visible: active
        x: 36 + 10
        width: header.width - x
        height: 44
        sourceComponent: Column {
            anchors.verticalCenter: parent.verticalCenter
            TextLabel {
                width: parent.width
                text: header.brand
                px: 13.5
                font.weight: Font.Bold
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
            TextLabel {
                width: parent.width
                text: ".fr"
                px: 11.5
                font.weight: Font.DemiBold
                color: Theme.primary_text
                horizontalAlignment: Theme.align_start
            }
        }
    }
    Loader {
        objectName: "header_wordmark"
        active: !header.collapsed && header.known_brand
        visible: active
        y: 12.5
        sourceComponent: Wordmark {
            readonly property bool pivomark: header.brand === "Pivomark"
            width: pivomark ? 212 : 171
            height: 19
            first: pivomark ? "Pivo" : "Quill"
            second: pivomark ? "mark" : "stone"
        }
    }
}
