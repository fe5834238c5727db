import QtQuick
import QtQuick.Layouts
import Pivomark

// The brand at the top of the side menu, in a 44 px row: the built-in
// brand's wordmark while the menu is expanded; the logo tile alone while it
// is collapsed; for any other brand the tile, then its name over ".com".
Item {
    id: header
    readonly property bool collapsed: UiState.sidebar_collapsed
    readonly property string brand: UiState.brand_short_name
    readonly property bool pivomark: brand === "Pivomark"
    readonly property bool quillstone: brand === "Quillstone"

    // The brand mark, the brand's name and the two wordmarks are made and
    // dropped at the next update of whoever brings the header up to date
    // (the side menu, or the header itself), in that order and as their
    // conditions stand then; the header is made with its parts, which then
    // keep the copies below until the next update.
    property NextUpdate parts_update: own_update
    property bool mark_shown: collapsed || !(pivomark || quillstone)
    property bool name_shown: !collapsed && !(pivomark || quillstone)
    property bool pivomark_shown: !collapsed && pivomark
    property bool quillstone_shown: !collapsed && quillstone
    function follow_parts() {
        mark_shown = collapsed || !(pivomark || quillstone)
        name_shown = !collapsed && !(pivomark || quillstone)
        pivomark_shown = !collapsed && pivomark
        quillstone_shown = !collapsed && quillstone
    }
    NextUpdate { id: own_update; onReached: header.follow_parts() }
    onCollapsedChanged: parts_update.request()
    onBrandChanged: parts_update.request()
    Component.onCompleted: follow_parts()

    // Across, the row asks for its left padding (none while collapsed, where
    // the tile stands centred) and the parts it shows, 10 px apart.
    readonly property var part_widths: {
        var widths = []
        if (mark_part.active) widths.push(36)
        if (name_part.active) widths.push(name_part.item ? name_part.item.implicitWidth : 0)
        if (pivomark_part.active) widths.push(pivomark_part.width)
        if (quillstone_part.active) widths.push(quillstone_part.width)
        return widths
    }
    implicitWidth: part_widths.reduce((sum, w) => sum + w, collapsed ? 0 : 6) + 10 * Math.max(0, part_widths.length - 1)
    Layout.minimumWidth: implicitWidth
    implicitHeight: 44
    height: 44

    Loader {
        id: mark_part
        objectName: "brand_mark"
        active: header.mark_shown
        visible: active
        // Centred in the collapsed row, 6 px in from the start when expanded.
        x: header.collapsed ? (header.width - 36) / 2 : 6
        y: 4
        sourceComponent: Rectangle {
            width: 36
            height: 36
            radius: 10
            color: Theme.white
            border.width: 1
            border.color: Theme.border
            Image {
                x: 5
                y: 5
                width: 26
                height: 26
                sourceSize: Qt.size(52, 52)
                source: Icons.app_logo
                // A picture to screen readers, with no name of its own.
                Accessible.role: Accessible.Graphic
            }
        }
    }
    Loader {
        id: name_part
        objectName: "brand_text_wordmark"
        active: header.name_shown
        visible: active
        x: 6 + 36 + 10
        // As wide as the wider of its two texts, within the room the row
        // leaves; right to left, both texts end where the wider one ends.
        width: item ? Math.min(item.implicitWidth, Math.max(0, header.width - x)) : 0
        height: 44
        sourceComponent: Item {
            implicitWidth: Math.ceil(Math.max(brand_name.implicitWidth, brand_suffix.implicitWidth))
            implicitHeight: brand_texts.implicitHeight
            Column {
                id: brand_texts
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                TextLabel {
                    id: brand_name
                    objectName: "brand_text_name"
                    width: parent.width
                    text: header.brand
                    px: 13.5
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    horizontalAlignment: Theme.align_start
                }
                TextLabel {
                    id: brand_suffix
                    objectName: "brand_text_suffix"
                    width: parent.width
                    text: ".com"
                    px: 11.5
                    font.weight: Font.DemiBold
                    color: Theme.primary_text
                    horizontalAlignment: Theme.align_start
                }
            }
        }
    }
    Loader {
        id: pivomark_part
        objectName: "pivomark_wordmark"
        active: header.pivomark_shown
        visible: active
        x: 6
        y: 12.5
        width: 212
        height: 19
        sourceComponent: Wordmark {
            light_source: Icons.logo_pivomark
            dark_source: Icons.logo_pivomark_dark
        }
    }
    Loader {
        id: quillstone_part
        objectName: "quillstone_wordmark"
        active: header.quillstone_shown
        visible: active
        x: 6
        y: 12.5
        width: 171
        height: 19
        sourceComponent: Wordmark {
            light_source: Icons.logo_quillstone
            dark_source: Icons.logo_quillstone_dark
        }
    }
}
