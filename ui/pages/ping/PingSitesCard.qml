import QtQuick
import QtQuick.Layouts
import Pivomark

// The user's first sites as shortcuts: 150 x 128 tiles 12 px apart in one
// row, six of them while the page's content (`content_width`, the view less
// its side paddings) is wider than 1100 px, four above 820 px, else three;
// the later sites keep a tile of no size that takes no click. A click
// adds the site's address to the URLs to ping, unless a start request is
// under way.
PageCard {
    id: card
    property var sites: []
    property real content_width: width
    readonly property int shown_count: content_width > 1100 ? 6 : content_width > 820 ? 4 : 3

    implicitHeight: heading.implicitHeight + tiles.implicitHeight + 40
    // Across, what its title row and its shown tiles ask for, 16 px in on
    // either side.
    Layout.minimumWidth: 32 + Math.max(heading.Layout.minimumWidth, tiles.implicitWidth)
    Layout.preferredWidth: 32 + Math.max(heading.implicitWidth, tiles.implicitWidth)

    SectionHeading {
        id: heading
        x: 16
        y: 14
        width: card.width - 32
        title: Tr.t("Vos sites")
        subtitle: Tr.t("Cliquez sur un site pour ajouter son adresse aux URLs à pinger.")
    }
    Row {
        id: tiles
        objectName: "ping_site_row"
        x: 16
        y: heading.y + heading.implicitHeight + 12
        width: card.width - 32
        spacing: 12
        Repeater {
            model: card.sites
            PingSiteTile {
                required property var modelData
                required property int index
                site: modelData
                in_first_line: index < card.shown_count
            }
        }
    }

    component PingSiteTile: Item {
        id: tile
        property var site: ({})
        // Only the first `shown_count` tiles show; the rest keep a place of
        // no size and make no address bar.
        property bool in_first_line: true
        visible: in_first_line
        // The tint follows the pointer even while a start request holds the clicks.
        readonly property bool hovered: hover.hovered
        objectName: "ping_site_tile"
        width: in_first_line ? 150 : 0
        height: in_first_line ? 128 : 0
        // A hidden tile draws nothing; a shown one lets its preview's shadow
        // spread past its edges.
        clip: !in_first_line

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: tile.hovered ? Theme.surface_subtle : "transparent"
        }
        SiteThumbnail {
            objectName: "ping_site_preview"
            x: 6
            y: 6
            width: 138
            height: 80
            address: tile.site.screenshot_url || ""
            bar_address: tile.in_first_line ? tile.site.name || tile.site.url || "" : ""
            bar_pill_min_width: 0
            logo_size: 36
            fallback: Icons.screenshot_placeholder
            // The site's record says whether its screenshot is held.
            shot_shown: tile.site.has_screenshot === true
            logo_shown: !shot_shown
            logo_announced: true
            corner_radius: 9
        }
        Row {
            x: 6
            y: 92
            width: 138
            height: 30
            spacing: 4
            Icon {
                width: 13
                height: 13
                anchors.verticalCenter: parent.verticalCenter
                source: Icons.circle_plus
                color: Theme.primary_text
            }
            TextLabel {
                objectName: "ping_site_name"
                width: 138 - 13 - 4
                anchors.verticalCenter: parent.verticalCenter
                text: tile.site.name || ""
                px: 12
                font.weight: Font.DemiBold
                color: Theme.text_primary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
        HoverHandler { id: hover }
        MouseArea {
            id: pointer
            anchors.fill: parent
            enabled: !UiState.ping_busy
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.add_site_urls_to_ping(tile.site.url || "")
        }
    }
}
