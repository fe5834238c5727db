import QtQuick
import Pivomark

// The user's sites as shortcuts: one line of tiles, as many as the content
// width holds (6 above 1100 px, 4 above 820 px, else 3); the others stay in
// the model with no size. A click adds the site's address to the URLs to
// ping, unless a start request is under way.
PageCard {
    id: card
    property var sites: []
    property real content_width: 0
    readonly property int columns: content_width > 1100 ? 6 : content_width > 820 ? 4 : 3

    implicitHeight: heading.implicitHeight + 128 + 40

    SectionHeading {
        id: heading
        x: 16
        y: 14
        width: card.width - 32
        wrap: true
        title: Tr.t("Vos sites")
        subtitle: Tr.t("Cliquez sur un site pour ajouter son adresse aux URLs à pinger.")
    }
    Row {
        objectName: "ping_site_row"
        x: 16
        y: heading.y + heading.implicitHeight + 12
        spacing: 12
        Repeater {
            model: card.sites
            PingSiteTile {
                required property var modelData
                required property int index
                site: modelData
                shown: index < card.columns
            }
        }
    }

    component PingSiteTile: Item {
        id: tile
        property var site: ({})
        property bool shown: true
        readonly property bool hovered: pointer.containsMouse && pointer.enabled
        objectName: "ping_site_tile"
        width: shown ? 150 : 0
        height: shown ? 128 : 0
        visible: shown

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
            bar_address: tile.site.name || tile.site.url || ""
            bar_pill_min_width: 0
            logo_size: 36
            corner_color: tile.hovered ? Theme.surface_subtle : Theme.surface_raised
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
                text: tile.site.name || tile.site.url || ""
                px: 12
                font.weight: Font.DemiBold
                color: Theme.text_primary
                elide: Text.ElideRight
                horizontalAlignment: Theme.align_start
            }
        }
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
